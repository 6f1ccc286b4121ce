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
#include <string>
#include <string_view>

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

// A part of a parameterised test's name from free text: letters and digits stay, every run
// of anything else becomes one '_' (none at the ends); empty text gives "empty". Names
// must stay stable across builds so that `ctest -R` and --rerun-failed keep working.
std::string testNameOf(std::string_view text);

// Name generator for INSTANTIATE_TEST_SUITE_P over cases that carry a `name`.
struct CaseName {
    template <typename ParamInfo> std::string operator()(const ParamInfo &info) const
    {
        return testNameOf(info.param.name);
    }
};

// The folder holding the fake programs (tests/support/fakes).
QString fakesDir();
// Path of one fake program in that folder, e.g. fakePath("fake_adb.py").
QString fakePath(const QString &name);

// The Python interpreter the fakes run with (found once at configure time, an absolute path).
QString pythonPath();
// Writes an executable shell launcher at `path` that runs `fakeScript` (a file in fakesDir())
// with pythonPath(), exporting `exports` ("NAME=value") first; returns `path`.
QString writeFakeLauncher(const QString &path, const QString &fakeScript,
                          const QStringList &exports = {});

// The real-world mission corpus, or nullopt when it is not on this machine (skip then).
std::optional<QString> corpusDir();

// The id of a process that has just ended (started, waited for and reaped here): what
// temporary files of a killed run are named after.
qint64 endedProcessId();

// Writes a file, creating parent folders; returns its path.
QString writeFile(const QString &path, const QByteArray &content);
QByteArray readFile(const QString &path);

// What one run of the built veltolink-cli gave.
struct CliRun {
    int status = -1; // -1 when it did not start or finish in time
    QByteArray out;
    QByteArray err;
};

// The built veltolink-cli (every test target depends on it).
QString cliPath();
// Runs the built veltolink-cli with `arguments` in `home` (its working folder), with HOME
// set to `home` and XDG_DATA_HOME to `home`/data, so its diagnostics log stays out of the
// user's folders; `extra` is set on top of this process's environment.
CliRun runBuiltCli(const QStringList &arguments, const QString &home,
                   const QProcessEnvironment &extra = {});

// A folder of executables put in front of PATH for as long as the object lives:
// programs started by name (adb, pwsh, afcclient, ...) resolve here first.
class FakeBin {
public:
    FakeBin();
    ~FakeBin();
    FakeBin(const FakeBin &) = delete;
    FakeBin &operator=(const FakeBin &) = delete;

    QString dir() const { return m_dir.path(); }
    // An executable `name` that runs `fakeScript` (a file in fakesDir()), with extra
    // environment settings exported before it (see writeFakeLauncher).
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
