#pragma once

// Helpers shared by every test area: running coroutines, temporary folders, fake
// programs on a private PATH, and the real-world corpus.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <qcoro/qcorotask.h>

#include <optional>

namespace velto::test {

// Runs a task to completion on the test's event loop and returns its value.
template <typename T> T runTask(QCoro::Task<T> &&task)
{
    return QCoro::waitFor(std::move(task));
}
inline void runTask(QCoro::Task<void> &&task)
{
    QCoro::waitFor(std::move(task));
}

// The folder holding the fake programs (tests/support/fakes).
QString fakesDir();
// Path of one fake program in that folder, e.g. fakePath("fake_adb.py").
QString fakePath(const QString &name);

// The real-world mission corpus, or nullopt when it is not on this machine (skip then).
std::optional<QString> corpusDir();

// Writes a file, creating parent folders; returns its path.
QString writeFile(const QString &path, const QByteArray &content);
QByteArray readFile(const QString &path);

// A folder of executables put in front of PATH for as long as the object lives:
// programs started by name (adb, pwsh, afcclient, ...) resolve here first.
class FakeBin {
public:
    FakeBin();
    ~FakeBin();
    FakeBin(const FakeBin &) = delete;
    FakeBin &operator=(const FakeBin &) = delete;

    QString dir() const { return m_dir.path(); }
    // An executable `name` that runs `fakeScript` (a file in fakesDir()) through exec,
    // with extra environment settings exported before it.
    QString installScript(const QString &name, const QString &fakeScript,
                          const QStringList &exports = {});
    // An executable `name` with the given shell script body.
    QString installShell(const QString &name, const QString &body);

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

// Sets an environment variable for the lifetime of the object, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const QByteArray &value);
    ~ScopedEnv();

private:
    QByteArray m_name;
    QByteArray m_old;
    bool m_hadOld;
};

} // namespace velto::test
