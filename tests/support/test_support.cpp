#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velto::test {

QString fakesDir()
{
    return QStringLiteral(VELTO_TEST_FAKES_DIR);
}

QString fakePath(const QString &name)
{
    return fakesDir() + QLatin1Char('/') + name;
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
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::ExeGroup);
    return path;
}

QString FakeBin::installScript(const QString &name, const QString &fakeScript,
                               const QStringList &exports)
{
    QString body;
    for (const QString &assignment : exports)
        body += QStringLiteral("export ") + assignment + QLatin1Char('\n');
    body += QStringLiteral("exec '") + fakePath(fakeScript) + QStringLiteral("' \"$@\"");
    return installShell(name, body);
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
