// The ConPTY back-end (Windows 10 1809 and later).

#include "pseudo_console.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace velto::pty {

namespace {

// How often a client that prints nothing is checked for having ended.
constexpr DWORD kExitCheckIntervalMs = 20;
// The pseudo console keeps its output pipe open after the client has gone and may still
// be painting the client's last screen: once the client has ended, output is relayed until
// the pipe breaks or none has arrived for this long.
constexpr ULONGLONG kDrainQuietMs = 300;
constexpr DWORD kDrainPollMs = 10;

class Handle {
public:
    Handle() = default;
    ~Handle() { reset(); }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;

    HANDLE get() const { return m_handle; }
    void reset(HANDLE handle = nullptr)
    {
        if (m_handle && m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
        m_handle = handle;
    }

private:
    HANDLE m_handle = nullptr;
};

class PseudoConsole {
public:
    PseudoConsole() = default;
    ~PseudoConsole() { reset(); }
    PseudoConsole(const PseudoConsole &) = delete;
    PseudoConsole &operator=(const PseudoConsole &) = delete;

    HPCON get() const { return m_console; }
    void reset(HPCON console = nullptr)
    {
        if (m_console)
            ClosePseudoConsole(m_console);
        m_console = console;
    }

private:
    HPCON m_console = nullptr;
};

// A process attribute list with the one attribute that puts the client into the console.
class AttributeList {
public:
    AttributeList() = default;
    ~AttributeList()
    {
        if (m_list)
            DeleteProcThreadAttributeList(m_list);
    }
    AttributeList(const AttributeList &) = delete;
    AttributeList &operator=(const AttributeList &) = delete;

    bool prepare(HPCON console)
    {
        SIZE_T size = 0;
        // Asks for the size only, so it "fails" with ERROR_INSUFFICIENT_BUFFER.
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        if (size == 0)
            return false;
        m_storage.resize(size);
        auto *list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(m_storage.data());
        if (!InitializeProcThreadAttributeList(list, 1, 0, &size))
            return false;
        m_list = list;
        return UpdateProcThreadAttribute(m_list, 0, PROC_THREAD_ATTRIBUTE_PSEUDOCONSOLE, console,
                                         sizeof(console), nullptr, nullptr);
    }
    LPPROC_THREAD_ATTRIBUTE_LIST get() const { return m_list; }

private:
    std::vector<unsigned char> m_storage;
    LPPROC_THREAD_ATTRIBUTE_LIST m_list = nullptr;
};

// Takes both ends only when the pipe was made: a failed call promises nothing about them.
bool createPipe(Handle &readEnd, Handle &writeEnd, DWORD bufferSize)
{
    HANDLE readHandle = nullptr;
    HANDLE writeHandle = nullptr;
    if (!CreatePipe(&readHandle, &writeHandle, nullptr, bufferSize))
        return false;
    readEnd.reset(readHandle);
    writeEnd.reset(writeHandle);
    return true;
}

// Lets relayed control sequences take effect when our own output is a console; the
// previous mode comes back when the run is over.
class VirtualTerminalOutput {
public:
    VirtualTerminalOutput()
        : m_output(GetStdHandle(STD_OUTPUT_HANDLE))
    {
        if (m_output && m_output != INVALID_HANDLE_VALUE && GetConsoleMode(m_output, &m_mode))
            m_switched =
                SetConsoleMode(m_output, m_mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != FALSE;
    }
    ~VirtualTerminalOutput()
    {
        if (m_switched)
            SetConsoleMode(m_output, m_mode);
    }
    VirtualTerminalOutput(const VirtualTerminalOutput &) = delete;
    VirtualTerminalOutput &operator=(const VirtualTerminalOutput &) = delete;

private:
    HANDLE m_output;
    DWORD m_mode = 0;
    bool m_switched = false;
};

bool writeAll(HANDLE pipe, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), MAXDWORD));
        DWORD written = 0;
        if (!WriteFile(pipe, bytes.data(), piece, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// Relays the console's output until the client has ended and its output is drained.
void relayOutput(HANDLE output, HANDLE client, const OutputSink &sink)
{
    char buffer[kRelayChunkSize];
    bool ended = false;
    ULONGLONG quietSince = 0;
    for (;;) {
        DWORD available = 0;
        if (!PeekNamedPipe(output, nullptr, 0, nullptr, &available, nullptr))
            return; // the console has gone and taken its end of the pipe
        if (available > 0) {
            DWORD got = 0;
            const DWORD want = std::min<DWORD>(available, sizeof buffer);
            if (!ReadFile(output, buffer, want, &got, nullptr))
                return;
            sink(std::string_view(buffer, got));
            quietSince = GetTickCount64();
            continue;
        }
        if (!ended) {
            ended = WaitForSingleObject(client, kExitCheckIntervalMs) != WAIT_TIMEOUT;
            quietSince = GetTickCount64();
            continue;
        }
        if (GetTickCount64() - quietSince >= kDrainQuietMs)
            return;
        Sleep(kDrainPollMs);
    }
}

} // namespace

void reportError(std::string_view message)
{
    // Our messages are plain ASCII.
    const std::wstring wide(message.begin(), message.end());
    std::fputws(wide.c_str(), stderr);
    std::fputwc(L'\n', stderr);
    std::fflush(stderr);
}

int runInPseudoConsole(const ShuttleArguments<wchar_t> &arguments, std::string_view typed,
                       const OutputSink &sink)
{
    // Declared so that, on every way out, the pipes are closed before the console: closing
    // a console whose output nobody reads can wait for that output on older Windows.
    PseudoConsole console;
    AttributeList attributes;
    Handle client;
    Handle inputRead, inputWrite, outputRead, outputWrite;

    // The input pipe holds the whole text, so the single write below never waits for the
    // console, which stops taking input while its own output is not being read.
    const DWORD inputBufferSize = static_cast<DWORD>(std::min<std::size_t>(typed.size(), MAXDWORD));
    if (!createPipe(inputRead, inputWrite, inputBufferSize) ||
        !createPipe(outputRead, outputWrite, 0))
        return kFailureStatus;

    HPCON createdConsole = nullptr;
    const HRESULT created =
        CreatePseudoConsole(COORD{kConsoleColumns, kConsoleRows}, inputRead.get(),
                            outputWrite.get(), 0, &createdConsole);
    // The console holds its own duplicates of these ends.
    inputRead.reset();
    outputWrite.reset();
    if (FAILED(created)) {
        char code[16];
        std::snprintf(code, sizeof code, "%lx", static_cast<unsigned long>(created));
        reportError(std::string("CreatePseudoConsole failed: 0x") + code);
        return kFailureStatus;
    }
    console.reset(createdConsole);

    if (!attributes.prepare(console.get()))
        return kFailureStatus;

    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    // Null standard handles make the client open the pseudo console's. Without this flag a
    // client started from a redirected pty_shuttle is handed our pipes instead and neither
    // gets the typed commands nor prints into the console.
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.lpAttributeList = attributes.get();
    PROCESS_INFORMATION started{};
    std::wstring commandLine = buildClientCommandLine(arguments);
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE,
                        EXTENDED_STARTUPINFO_PRESENT, nullptr, nullptr, &startup.StartupInfo,
                        &started)) {
        const DWORD error = GetLastError();
        reportError("CreateProcessW failed: " + std::to_string(error));
        return kFailureStatus;
    }
    client.reset(started.hProcess);
    CloseHandle(started.hThread);

    const VirtualTerminalOutput virtualTerminal;
    writeAll(inputWrite.get(), typed);
    inputWrite.reset();

    relayOutput(outputRead.get(), client.get(), sink);
    outputRead.reset();

    WaitForSingleObject(client.get(), INFINITE);
    DWORD exitCode = 0;
    const int status =
        GetExitCodeProcess(client.get(), &exitCode) ? static_cast<int>(exitCode) : kFailureStatus;
    client.reset();
    console.reset();
    return status;
}

} // namespace velto::pty
