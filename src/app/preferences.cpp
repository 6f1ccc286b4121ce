#include "app/preferences.h"

#include "platform/app_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace velto::app {

namespace {

// Each file holds one short word; anything longer is not ours and counts as unknown.
constexpr qint64 kMaxPreferenceBytes = 4096;

QString normalisedWord(const QByteArray &content)
{
    return QString::fromUtf8(content).trimmed().toLower();
}

} // namespace

std::optional<bool> parseUiMode(const QByteArray &content)
{
    const QString word = normalisedWord(content);
    if (word == QLatin1String("smart"))
        return true;
    if (word == QLatin1String("nerd"))
        return false;
    return std::nullopt;
}

std::optional<bool> parseOnOffSwitch(const QByteArray &content)
{
    const QString word = normalisedWord(content);
    if (word == QLatin1String("on") || word == QLatin1String("true") || word == QLatin1String("1"))
        return true;
    if (word == QLatin1String("off") || word == QLatin1String("false") ||
        word == QLatin1String("0"))
        return false;
    return std::nullopt;
}

Preferences::Preferences(LogSink log, FolderSource folder, QObject *parent)
    : QObject(parent)
    , m_log(std::move(log))
    , m_folder(folder ? std::move(folder) : FolderSource(&appSupportFolder))
{
}

std::optional<QString> Preferences::resolveFile(const QString &fileName) const
{
    const QString base = m_folder();
    if (base.isEmpty()) {
        if (m_log) {
            m_log(QStringLiteral("[PREFS] application support directory request failed: "
                                 "no writable application data location"));
            m_log(QStringLiteral("[PREFS] no base directory for ") + fileName);
        }
        return std::nullopt;
    }
    return base + QLatin1Char('/') + fileName;
}

std::optional<QByteArray> Preferences::readWord(const char *fileName) const
{
    const auto path = resolveFile(QString::fromLatin1(fileName));
    if (!path)
        return std::nullopt;
    const QFileInfo info(*path);
    if (!info.isFile() || info.size() > kMaxPreferenceBytes)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(kMaxPreferenceBytes);
}

void Preferences::writeWord(const char *fileName, const QString &word) const
{
    const auto path = resolveFile(QString::fromLatin1(fileName));
    if (!path)
        return;
    QDir().mkpath(QFileInfo(*path).absolutePath());
    // A replacement written beside the file and renamed over it: a crash mid-write leaves
    // the previous value, never half a word.
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(word.toUtf8());
    file.commit();
}

std::optional<bool> Preferences::loadPersistedUiModePreference() const
{
    const auto word = readWord(kUiModeFile);
    return word ? parseUiMode(*word) : std::nullopt;
}

std::optional<bool> Preferences::loadPersistedAutoUsbRefreshPreference() const
{
    const auto word = readWord(kAutoUsbRefreshFile);
    return word ? parseOnOffSwitch(*word) : std::nullopt;
}

std::optional<bool> Preferences::loadPersistedUsageStatisticsPreference() const
{
    const auto word = readWord(kUsageStatisticsFile);
    return word ? parseOnOffSwitch(*word) : std::nullopt;
}

void Preferences::persistUiModePreference() const
{
    writeWord(kUiModeFile, m_smartMode ? QStringLiteral("smart") : QStringLiteral("nerd"));
}

void Preferences::persistAutoUsbRefreshPreference() const
{
    writeWord(kAutoUsbRefreshFile,
              m_autoUsbRefreshEnabled ? QStringLiteral("on") : QStringLiteral("off"));
}

void Preferences::persistUsageStatisticsPreference() const
{
    writeWord(kUsageStatisticsFile,
              m_sendUsageStatistics ? QStringLiteral("on") : QStringLiteral("off"));
}

void Preferences::load()
{
    if (const auto smart = loadPersistedUiModePreference(); smart && *smart != m_smartMode) {
        m_smartMode = *smart;
        emit smartModeChanged(m_smartMode);
    }
    if (const auto on = loadPersistedAutoUsbRefreshPreference();
        on && *on != m_autoUsbRefreshEnabled) {
        m_autoUsbRefreshEnabled = *on;
        emit autoUsbRefreshEnabledChanged(m_autoUsbRefreshEnabled);
    }
    if (const auto on = loadPersistedUsageStatisticsPreference();
        on && *on != m_sendUsageStatistics) {
        m_sendUsageStatistics = *on;
        emit sendUsageStatisticsChanged(m_sendUsageStatistics);
    }
}

void Preferences::setSmartMode(bool smart)
{
    if (smart == m_smartMode)
        return;
    m_smartMode = smart;
    emit smartModeChanged(smart);
    persistUiModePreference();
}

void Preferences::setAutoUsbRefreshEnabled(bool enabled)
{
    if (enabled == m_autoUsbRefreshEnabled)
        return;
    m_autoUsbRefreshEnabled = enabled;
    emit autoUsbRefreshEnabledChanged(enabled);
    persistAutoUsbRefreshPreference();
}

void Preferences::setSendUsageStatistics(bool enabled)
{
    if (enabled == m_sendUsageStatistics)
        return;
    m_sendUsageStatistics = enabled;
    emit sendUsageStatisticsChanged(enabled);
    persistUsageStatisticsPreference();
}

} // namespace velto::app
