#pragma once

// Running the courier's command logic over the in-memory container.

#include "core/console.h"
#include "core/courier_cli.h"
#include "fake/fake_container.h"

#include <QString>

#include <string>
#include <vector>

namespace velto::afccourier::test {

class CapturingConsole : public Console {
public:
    std::string out;
    std::string err;

    using Console::writeOutput;
    bool writeOutput(const char *data, std::size_t size) override
    {
        out.append(data, size);
        return true;
    }
    void writeError(std::string_view text) override { err.append(text); }
};

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;

    QString outText() const { return QString::fromStdString(out); }
    // Both streams, as the transport reads them.
    QString allText() const { return QString::fromStdString(out + "\n" + err); }
};

inline constexpr const char *kAppId = "com.dji.golite";
inline constexpr const char *kUdid = "00008030-001A2B3C4D5E802E";

// The transport's shape: "--udid UDID --documents APPID -- <words>".
inline RunResult runCommand(fake::FakeContainerBackend &backend,
                            const std::vector<std::string> &words)
{
    std::vector<std::string> arguments{"--udid", kUdid, "--documents", kAppId, "--"};
    arguments.insert(arguments.end(), words.begin(), words.end());
    CapturingConsole console;
    RunResult result;
    result.status = runCourier(arguments, backend, console);
    result.out = console.out;
    result.err = console.err;
    return result;
}

} // namespace velto::afccourier::test
