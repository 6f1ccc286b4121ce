// The forkpty back-end (Linux, macOS).

#include "pseudo_console.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <sys/time.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#if defined(__APPLE__)
#include <util.h>
#elif defined(__FreeBSD__)
#include <libutil.h>
#else
#include <pty.h>
#endif

namespace velto::pty {

namespace {

// How often a client that prints nothing is checked for having ended.
constexpr int kExitCheckIntervalMs = 50;
// Once the client has ended, output is relayed until none has arrived for this long. A
// descendant of the client may keep the terminal open, so its end is not awaited alone.
constexpr int kDrainQuietMs = 200;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return m_fd; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

std::string errnoText(const char *what, int error)
{
    return std::string(what) + " failed: " + std::to_string(error) + " (" + std::strerror(error) +
           ")";
}

void setCloseOnExec(int fd)
{
    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
}

// In the child: becomes the client, or reports errno through `errorPipe` and ends.
[[noreturn]] void execClient(const ShuttleArguments<char> &arguments, int errorPipe)
{
    const char *argv[] = {arguments.clientPath.c_str(), "--udid",
                          arguments.udid.c_str(),       "--documents",
                          arguments.appId.c_str(),      nullptr};
    ::execvp(argv[0], const_cast<char *const *>(argv));
    const int error = errno;
    [[maybe_unused]] const ssize_t ignored = ::write(errorPipe, &error, sizeof error);
    ::_exit(127);
}

// 0 once the client is running (the pipe closed on exec), else the child's errno.
int awaitExec(int errorPipe)
{
    int error = 0;
    ssize_t got = 0;
    do {
        got = ::read(errorPipe, &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

int exitStatusOf(int waitStatus)
{
    if (WIFEXITED(waitStatus))
        return WEXITSTATUS(waitStatus);
    // The shell's convention, so a crash is not mistaken for a plain failure.
    if (WIFSIGNALED(waitStatus))
        return 128 + WTERMSIG(waitStatus);
    return kFailureStatus;
}

std::optional<int> pollExit(pid_t pid)
{
    int waitStatus = 0;
    const pid_t done = ::waitpid(pid, &waitStatus, WNOHANG);
    if (done == pid)
        return exitStatusOf(waitStatus);
    if (done < 0 && errno != EINTR)
        return kFailureStatus;
    return std::nullopt;
}

int waitForExit(pid_t pid)
{
    int waitStatus = 0;
    while (::waitpid(pid, &waitStatus, 0) < 0) {
        if (errno != EINTR)
            return kFailureStatus;
    }
    return exitStatusOf(waitStatus);
}

// Types the text and relays the output side by side, so that a long command list cannot
// wedge against a client blocked on its own full output. Returns the exit status.
class Relay {
public:
    Relay(int master, pid_t client, std::string_view typed, const OutputSink &sink)
        : m_master(master)
        , m_client(client)
        , m_typed(typed)
        , m_sink(sink)
    {
    }

    int run()
    {
        bool outputOpen = true;
        while (outputOpen) {
            // select rather than poll: macOS's poll does not take terminal devices.
            fd_set readable;
            fd_set writable;
            FD_ZERO(&readable);
            FD_ZERO(&writable);
            FD_SET(m_master, &readable);
            if (typing())
                FD_SET(m_master, &writable);
            const int waitMs = m_exit ? kDrainQuietMs : kExitCheckIntervalMs;
            timeval timeout{waitMs / 1000, static_cast<suseconds_t>(waitMs % 1000) * 1000};
            const int ready = ::select(m_master + 1, &readable, &writable, nullptr, &timeout);
            if (ready < 0 && errno != EINTR)
                break;
            if (ready == 0 && m_exit)
                break; // ended, and nothing more came
            if (ready > 0) {
                if (FD_ISSET(m_master, &writable))
                    typeMore();
                // Readable also when the terminal has closed: the read then tells the end.
                if (FD_ISSET(m_master, &readable))
                    outputOpen = relayChunk();
            }
            if (!m_exit)
                m_exit = pollExit(m_client);
        }
        return m_exit ? *m_exit : waitForExit(m_client);
    }

private:
    bool typing() const { return !m_exit && m_typedSoFar < m_typed.size(); }

    void typeMore()
    {
        const ssize_t put =
            ::write(m_master, m_typed.data() + m_typedSoFar, m_typed.size() - m_typedSoFar);
        if (put > 0)
            m_typedSoFar += static_cast<std::size_t>(put);
        else if (put < 0 && errno != EAGAIN && errno != EINTR)
            m_typedSoFar = m_typed.size(); // the terminal is gone: nobody left to type to
    }

    // False at the end of the output. Linux reports the end (every holder of the terminal
    // closed it) as EIO rather than as end of file.
    bool relayChunk()
    {
        const ssize_t got = ::read(m_master, m_buffer, sizeof m_buffer);
        if (got > 0) {
            m_sink(std::string_view(m_buffer, static_cast<std::size_t>(got)));
            return true;
        }
        return got < 0 && (errno == EAGAIN || errno == EINTR);
    }

    int m_master;
    pid_t m_client;
    std::string_view m_typed;
    const OutputSink &m_sink;
    std::size_t m_typedSoFar = 0;
    std::optional<int> m_exit;
    char m_buffer[kRelayChunkSize];
};

} // namespace

void reportError(std::string_view message)
{
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
}

int runInPseudoConsole(const ShuttleArguments<char> &arguments, std::string_view typed,
                       const OutputSink &sink)
{
    int errorPipe[2];
    if (::pipe(errorPipe) != 0)
        return kFailureStatus;
    FileDescriptor errorRead(errorPipe[0]);
    FileDescriptor errorWrite(errorPipe[1]);
    setCloseOnExec(errorRead.get());
    setCloseOnExec(errorWrite.get());

    winsize size{};
    size.ws_col = kConsoleColumns;
    size.ws_row = kConsoleRows;
    int masterFd = -1;
    const pid_t client = ::forkpty(&masterFd, nullptr, nullptr, &size);
    if (client < 0) {
        reportError(errnoText("forkpty", errno));
        return kFailureStatus;
    }
    if (client == 0)
        execClient(arguments, errorWrite.get());

    FileDescriptor master(masterFd);
    errorWrite.reset();
    if (const int error = awaitExec(errorRead.get())) {
        waitForExit(client);
        reportError(errnoText("execvp", error));
        return kFailureStatus;
    }
    ::fcntl(master.get(), F_SETFL, ::fcntl(master.get(), F_GETFL) | O_NONBLOCK);
    return Relay(master.get(), client, typed, sink).run();
}

} // namespace velto::pty
