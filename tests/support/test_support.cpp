#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace velto::test {

std::string testNameOf(std::string_view text)
{
    std::string name;
    bool gap = false;
    for (const char c : text) {
        const bool alnum =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum) {
            gap = !name.empty();
            continue;
        }
        if (gap)
            name += '_';
        gap = false;
        name += c;
    }
    return name.empty() ? std::string("empty") : name;
}

QString fakesDir()
{
    return QStringLiteral(VELTO_TEST_FAKES_DIR);
}

QString fakePath(const QString &name)
{
    return fakesDir() + QLatin1Char('/') + name;
}

QString pythonPath()
{
    return QStringLiteral(VELTO_PYTHON_EXECUTABLE);
}

namespace {
QString shellQuoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

void makeExecutable(const QString &path)
{
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::ExeGroup);
}
} // namespace

QString writeFakeLauncher(const QString &path, const QString &fakeScript,
                          const QStringList &exports)
{
    // The interpreter is named, not taken from the fake's shebang: a PATH lookup of python3
    // can cost seconds per start. -S: the fakes need the standard library only, and the
    // site set-up of an interpreter with packages installed costs more than a fake's run.
    QString body = QStringLiteral("#!/bin/sh\n");
    for (const QString &assignment : exports)
        body += QStringLiteral("export ") + assignment + QLatin1Char('\n');
    body += QStringLiteral("exec ") + shellQuoted(pythonPath()) + QStringLiteral(" -S ") +
            shellQuoted(fakePath(fakeScript)) + QStringLiteral(" \"$@\"\n");
    writeFile(path, body.toUtf8());
    makeExecutable(path);
    return path;
}

std::optional<QString> corpusDir()
{
    QString dir = qEnvironmentVariable("VELTO_CORPUS_DIR");
    if (dir.isEmpty())
        dir = QStringLiteral(VELTO_DEFAULT_CORPUS_DIR);
    if (!QFileInfo(dir).isDir())
        return std::nullopt;
    return QDir(dir).absolutePath();
}

qint64 endedProcessId()
{
    QProcess process;
    process.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")});
    process.waitForStarted();
    const qint64 id = process.processId();
    process.waitForFinished();
    return id;
}

QString writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(content);
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString cliPath()
{
    return QStringLiteral(VELTO_BINARY_DIR "/apps/veltolink-cli");
}

CliRun runBuiltCli(const QStringList &arguments, const QString &home,
                   const QProcessEnvironment &extra)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(extra);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home);
    process.start(cliPath(), arguments);
    CliRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

FakeBin::FakeBin()
    : m_oldPath(qgetenv("PATH"))
{
    qputenv("PATH", m_dir.path().toUtf8() + ':' + m_oldPath);
}

FakeBin::~FakeBin()
{
    qputenv("PATH", m_oldPath);
}

QString FakeBin::installShell(const QString &name, const QString &body)
{
    const QString path = m_dir.path() + QLatin1Char('/') + name;
    writeFile(path, (QStringLiteral("#!/bin/sh\n") + body + QLatin1Char('\n')).toUtf8());
    makeExecutable(path);
    return path;
}

QString FakeBin::installScript(const QString &name, const QString &fakeScript,
                               const QStringList &exports)
{
    return writeFakeLauncher(m_dir.path() + QLatin1Char('/') + name, fakeScript, exports);
}

ScopedEnv::ScopedEnv(const char *name, const QByteArray &value)
    : m_name(name)
    , m_old(qgetenv(name))
    , m_hadOld(qEnvironmentVariableIsSet(name))
{
    qputenv(name, value);
}

ScopedEnv::~ScopedEnv()
{
    if (m_hadOld)
        qputenv(m_name.constData(), m_old);
    else
        qunsetenv(m_name.constData());
}

} // namespace velto::test
