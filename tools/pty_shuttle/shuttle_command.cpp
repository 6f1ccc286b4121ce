/*
 * Turns the program's arguments into a ShuttleArguments, quotes its values into one client command
 * line, and reads the commands file and frames it as typed text. Failures come back as an empty
 * optional and nothing is printed here, so the caller chooses the message and status. The
 * functions share no state. The quoting matters where the client is started from a single string;
 * the forkpty back-end hands execvp separate values and needs none.
 */
#include "shuttle_command.h"

#include <cstdio>

namespace velto::pty {

namespace {

// A backslash alone does not call for quotes: with no double quote after it, the parser takes it
// literally.
template <typename Char> bool needsQuotes(std::basic_string_view<Char> value)
{
    if (value.empty())
        return true;
    for (const Char c : value) {
        if (c == Char(' ') || c == Char('\t') || c == Char('"'))
            return true;
    }
    return false;
}

} // namespace

template <typename Char>
std::optional<ShuttleArguments<Char>> parseArguments(int argc, const Char *const *argv)
{
    if (argc != 5)
        return std::nullopt;
    // Aggregate initialization goes by position, so the order of the fields in ShuttleArguments
    // must match the order on the command line.
    return ShuttleArguments<Char>{argv[1], argv[2], argv[3], argv[4]};
}

template <typename Char> std::basic_string<Char> quoteArgument(std::basic_string_view<Char> value)
{
    if (!needsQuotes(value))
        return std::basic_string<Char>(value);

    std::basic_string<Char> quoted;
    quoted.reserve(value.size() + 2);
    quoted.push_back(Char('"'));
    // Length of the current backslash run, held back until the next character shows whether it
    // must be doubled. For a\"b the run is 1 at the quote, so 1 * 2 + 1 = 3 backslashes precede
    // it.
    std::size_t pendingBackslashes = 0;
    for (const Char c : value) {
        if (c == Char('\\')) {
            ++pendingBackslashes;
            continue;
        }
        if (c == Char('"')) {
            // Backslashes in front of a quote are escapes to the parser: double them, then
            // escape the quote itself.
            quoted.append(pendingBackslashes * 2 + 1, Char('\\'));
        } else {
            quoted.append(pendingBackslashes, Char('\\'));
        }
        quoted.push_back(c);
        pendingBackslashes = 0;
    }
    // Trailing backslashes would otherwise escape the closing quote.
    quoted.append(pendingBackslashes * 2, Char('\\'));
    quoted.push_back(Char('"'));
    return quoted;
}

template <typename Char>
std::basic_string<Char> buildClientCommandLine(const ShuttleArguments<Char> &arguments)
{
    using View = std::basic_string_view<Char>;
    // Spelled out by character because a string literal would fix the character type; the final 0
    // ends the string for +=.
    constexpr Char udidFlag[] = {' ', '-', '-', 'u', 'd', 'i', 'd', ' ', 0};
    constexpr Char documentsFlag[] = {' ', '-', '-', 'd', 'o', 'c', 'u',
                                      'm', 'e', 'n', 't', 's', ' ', 0};
    std::basic_string<Char> line = quoteArgument(View(arguments.clientPath));
    line += udidFlag;
    line += quoteArgument(View(arguments.udid));
    line += documentsFlag;
    line += quoteArgument(View(arguments.appId));
    return line;
}

std::string buildTypedText(std::string_view commands)
{
    std::string typed;
    // The 8 covers the appended CR LF, "exit" and CR LF: 2 + 4 + 2.
    typed.reserve(commands.size() + 8);
    typed.append(commands);
    typed.append("\r\nexit\r\n");
    return typed;
}

std::optional<std::string> readCommandsFile(const NativeString &path)
{
#ifdef _WIN32
    std::FILE *file = _wfopen(path.c_str(), L"rb");
#else
    std::FILE *file = std::fopen(path.c_str(), "rb");
#endif
    if (!file)
        return std::nullopt;
    std::string content;
    char buffer[65536];
    std::size_t got = 0;
    // fread returns 0 both at the end and on an error, so ferror has to tell them apart before the
    // file is closed.
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        content.append(buffer, got);
    // A folder opens fine on POSIX and only fails here.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed || content.empty())
        return std::nullopt;
    return content;
}

// The template bodies are visible only here, so a further character type needs its own
// instantiations or its callers will not link.
template std::optional<ShuttleArguments<char>> parseArguments(int, const char *const *);
template std::optional<ShuttleArguments<wchar_t>> parseArguments(int, const wchar_t *const *);
template std::string quoteArgument(std::string_view);
template std::wstring quoteArgument(std::wstring_view);
template std::string buildClientCommandLine(const ShuttleArguments<char> &);
template std::wstring buildClientCommandLine(const ShuttleArguments<wchar_t> &);

} // namespace velto::pty
