#pragma once

// The parts of pty_shuttle that do not touch a console: its own command line, the
// client's command line, the text typed into the client and the commands file.

#include <optional>
#include <string>
#include <string_view>

namespace velto::pty {

// Windows hands us (and CreateProcessW takes) UTF-16; POSIX works in bytes.
#ifdef _WIN32
using NativeChar = wchar_t;
#else
using NativeChar = char;
#endif
using NativeString = std::basic_string<NativeChar>;

inline constexpr short kConsoleColumns = 160;
inline constexpr short kConsoleRows = 900;
inline constexpr std::size_t kRelayChunkSize = 8192;

inline constexpr std::string_view kUsageLines[] = {
    "usage:", "  pty_shuttle <afcclient_path> <udid> <app_id> <commands_file>"};
inline constexpr std::string_view kEmptyCommandsMessage = "commands file is empty or unreadable";
inline constexpr int kUsageStatus = 2;
inline constexpr int kFailureStatus = 1;

template <typename Char> struct ShuttleArguments {
    std::basic_string<Char> clientPath;
    std::basic_string<Char> udid;
    std::basic_string<Char> appId;
    std::basic_string<Char> commandsFile;
};

// argv as main() receives it (program name first). Nothing when the count is not exactly
// four arguments.
template <typename Char>
std::optional<ShuttleArguments<Char>> parseArguments(int argc, const Char *const *argv);

// Quotes one value for a Windows command line so that the client's argument parser gives
// back exactly that value. A value without blank, tab or double quote stays bare; anything
// else is wrapped in double quotes with inner quotes escaped. Backslashes stay single except
// where the parser would read them as escapes: right before a quote or the closing quote.
// An empty value becomes "" so that it still counts as an argument.
template <typename Char> std::basic_string<Char> quoteArgument(std::basic_string_view<Char> value);

// `<client> --udid <udid> --documents <appId>`, each value quoted as above.
template <typename Char>
std::basic_string<Char> buildClientCommandLine(const ShuttleArguments<Char> &arguments);

// The commands, as they are, then CR LF "exit" CR LF: a last command without its own line
// end is still entered, and the client always gets told to leave.
std::string buildTypedText(std::string_view commands);

// The whole file as bytes; nothing when it cannot be read or holds no byte.
std::optional<std::string> readCommandsFile(const NativeString &path);

} // namespace velto::pty
