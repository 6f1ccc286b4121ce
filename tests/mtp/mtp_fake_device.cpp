/*
 * Builds the fake phone that the MTP tests talk to. A temporary folder plays "This PC", its
 * subfolders are devices, and a script installed as pwsh answers in place of PowerShell. The fakes
 * are steered through environment variables and report back through two log files, which
 * shellLog(), courierLog() and startedActions() turn into lists. options() ties a transport to
 * this world, so it is called after installCourier() when a courier is wanted.
 */
#include "mtp_fake_device.h"

#include "platform/startup_diagnostics.h"
#include "transports/mtp/mtp_device_id.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velto::test {

// Has to stay equal to the path the fake shell reports for the same folder, because tests compare
// it with decoded device ids.
QString fakeShellPath(const QString &name)
{
    return QStringLiteral("::{20D04FE0-3AEA-1069-A2D8-08002B30309D}\\\\?\\usb#vid_2ca3&pid_001f#") +
           name;
}

DiagnosticsTail::DiagnosticsTail()
{
    // The log is initialized before its path is asked for. Its present size then marks where the
    // new text begins, so lines from earlier tests are left out.
    StartupDiagnostics::instance().initialize();
    m_path = StartupDiagnostics::instance().logFilePath();
    m_start = QFileInfo(m_path).size();
}

QString DiagnosticsTail::appended() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    file.seek(m_start);
    return QString::fromUtf8(file.readAll());
}

FakeWpdWorld::FakeWpdWorld()
{
    m_bin.installScript(QStringLiteral("pwsh"), QStringLiteral("fake_wpd_shell.py"));
    QDir(m_temp.path()).mkpath(QStringLiteral("thispc"));
    setEnv("FAKE_WPD_ROOT", (m_temp.path() + QStringLiteral("/thispc")).toUtf8());
    setEnv("FAKE_WPD_LOG", (m_temp.path() + QStringLiteral("/shell.log")).toUtf8());
    setEnv("FAKE_COURIER_LOG", (m_temp.path() + QStringLiteral("/courier.log")).toUtf8());
    // An empty value unsets the variable, so settings inherited from the surrounding environment
    // cannot change how the fakes behave.
    for (const char *name : {"FAKE_WPD_MODE", "FAKE_WPD_MODE_ACTION", "FAKE_WPD_PROBE",
                             "FAKE_COURIER_READ", "FAKE_COURIER_OVERWRITE", "FAKE_COURIER_SCAN"})
        setEnv(name, QByteArray());
}

QString FakeWpdWorld::addDevice(const QString &name)
{
    const QString path = m_temp.path() + QStringLiteral("/thispc/") + name;
    QDir().mkpath(path);
    return path;
}

// Built from the name alone, without looking at the disk, so it also works for a device that has
// no Android folder or was never added.
Device FakeWpdWorld::deviceRecord(const QString &name) const
{
    return Device{mtp::encodeWindowsWpdId(fakeShellPath(name)), QStringLiteral("MTP ") + name,
                  ConnectionType::mtp};
}

QString FakeWpdWorld::devicePath(const QString &device, const QString &relative) const
{
    return m_temp.path() + QStringLiteral("/thispc/") + device + QLatin1Char('/') + relative;
}

QString FakeWpdWorld::file(const QString &device, const QString &relative,
                           const QByteArray &content)
{
    return writeFile(devicePath(device, relative), content);
}

void FakeWpdWorld::setEnv(const std::string &name, const QByteArray &value)
{
    // The previous guard is destroyed first. If it were replaced by assignment, its destructor
    // would run after the new value had been set.
    m_env.erase(name);
    if (value.isEmpty()) {
        qunsetenv(name.c_str());
        return;
    }
    m_env[name] = std::make_unique<ScopedEnv>(name.c_str(), value);
}

QString FakeWpdWorld::installCourier()
{
    m_courier =
        m_bin.installScript(QStringLiteral("mtp_courier"), QStringLiteral("fake_mtp_courier.py"));
    return m_courier;
}

static QStringList readLines(const QString &path)
{
    // Skipping empty parts removes the entry that the final newline would add, so the size of the
    // list is the number of logged lines.
    return QString::fromUtf8(readFile(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList FakeWpdWorld::shellLog() const
{
    return readLines(m_temp.path() + QStringLiteral("/shell.log"));
}

QStringList FakeWpdWorld::courierLog() const
{
    return readLines(m_temp.path() + QStringLiteral("/courier.log"));
}

QStringList FakeWpdWorld::startedActions() const
{
    QStringList actions;
    for (const QString &line : shellLog()) {
        if (line.startsWith(QLatin1String("start ")))
            actions << line.section(QLatin1Char(' '), 1, 1);
    }
    return actions;
}

MtpTransportOptions FakeWpdWorld::options() const
{
    MtpTransportOptions options;
    // Never pick up a real mtp_courier from the build tree; an absent candidate means
    // "not installed".
    options.courier.candidates =
        QStringList{m_courier.isEmpty() ? m_temp.path() + QStringLiteral("/no-courier/mtp_courier")
                                        : m_courier};
    // No mounted storage unless a test asks for it.
    options.mountSearchFolders = QStringList{m_temp.path() + QStringLiteral("/no-mounts")};
    options.session = session;
    return options;
}

} // namespace velto::test
