#pragma once

// Helpers shared by every test area: running coroutines, temporary folders, fake
// programs on a private PATH, and the real-world corpus.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>

namespace velto::test {

namespace run_task_detail {
// QCoro 0.8's waitFor never leaves its loop when the task throws; catch inside the task.
template <typename T>
QCoro::Task<std::optional<T>> captureOutcome(QCoro::Task<T> task, std::exception_ptr *error)
{
    try {
        co_return co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
    co_return std::nullopt;
}
inline QCoro::Task<bool> captureOutcome(QCoro::Task<void> task, std::exception_ptr *error)
{
    try {
        co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
    co_return true;
}
} // namespace run_task_detail

// Runs a task to completion on the test's event loop and returns its value; an exception
// the task raises is raised here.
template <typename T> T runTask(QCoro::Task<T> &&task)
{
    std::exception_ptr error;
    std::optional<T> result =
        QCoro::waitFor(run_task_detail::captureOutcome(std::move(task), &error));
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}
inline void runTask(QCoro::Task<void> &&task)
{
    std::exception_ptr error;
    QCoro::waitFor(run_task_detail::captureOutcome(std::move(task), &error));
    if (error)
        std::rethrow_exception(error);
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
