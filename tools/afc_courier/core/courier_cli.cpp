#include "core/courier_cli.h"

#include "core/connect_failure_text.h"
#include "core/file_commands.h"
#include "core/mission_stream.h"

#include <exception>
#include <new>
#include <optional>

namespace velto::afccourier {

namespace {

struct Invocation {
    std::string udid;
    std::string appId;
    std::string command;
    // The command's words after its name, flags ("-l", "-rf") taken out.
    std::vector<std::string> operands;
    bool longListing = false;
};

// The number of operands each command takes: {least, most}.
std::optional<std::pair<std::size_t, std::size_t>> operandRange(const std::string &command)
{
    if (command == "ls")
        return std::pair<std::size_t, std::size_t>{0, 1};
    if (command == "info" || command == "mkdir" || command == "rm")
        return std::pair<std::size_t, std::size_t>{1, 1};
    if (command == "get" || command == "put" || command == "mv" || command == "rename")
        return std::pair<std::size_t, std::size_t>{2, 2};
    if (command == "missions")
        return std::pair<std::size_t, std::size_t>{0, 1};
    return std::nullopt;
}

std::optional<Invocation> parse(const std::vector<std::string> &arguments)
{
    Invocation invocation;
    std::size_t i = 0;
    for (; i < arguments.size(); ++i) {
        const std::string &word = arguments[i];
        if ((word == "-u" || word == "--udid" || word == "--documents") &&
            i + 1 < arguments.size()) {
            (word == "--documents" ? invocation.appId : invocation.udid) = arguments[++i];
        } else if (word == "--") {
            ++i;
            break;
        } else if (!word.empty() && word[0] == '-') {
            return std::nullopt;
        } else {
            break;
        }
    }
    if (i >= arguments.size() || invocation.appId.empty())
        return std::nullopt;
    invocation.command = arguments[i++];
    const auto range = operandRange(invocation.command);
    if (!range)
        return std::nullopt;
    for (; i < arguments.size(); ++i) {
        const std::string &word = arguments[i];
        // Flags come before the operands, as the transport writes them; a later word
        // starting with "-" is a name.
        if (invocation.operands.empty() && word.size() > 1 && word[0] == '-') {
            if (word == "-l" && invocation.command == "ls")
                invocation.longListing = true;
            else if (word != "-r" && word != "-f" && word != "-rf" && word != "-fr")
                return std::nullopt;
            continue;
        }
        invocation.operands.push_back(word);
    }
    if (invocation.operands.size() < range->first || invocation.operands.size() > range->second)
        return std::nullopt;
    return invocation;
}

int dispatch(const Invocation &call, AfcContainer &container, Console &console)
{
    const std::vector<std::string> &args = call.operands;
    if (call.command == "ls")
        return listCommand(container, console, args.empty() ? "." : args[0], call.longListing);
    if (call.command == "info")
        return infoCommand(container, console, args[0]);
    if (call.command == "mkdir")
        return mkdirCommand(container, console, args[0]);
    if (call.command == "get")
        return getCommand(container, console, args[0], args[1]);
    if (call.command == "put")
        return putCommand(container, console, args[0], args[1]);
    if (call.command == "rm")
        return removeCommand(container, console, args[0]);
    if (call.command == "mv" || call.command == "rename")
        return renameCommand(container, console, args[0], args[1]);
    return missionsCommand(container, console, args.empty() ? kDefaultMissionFolder : args[0]);
}

} // namespace

std::string_view usageText()
{
    return "usage: afc_courier [--udid UDID] --documents APPID [--] COMMAND [ARGS...]\n"
           "commands:\n"
           "  ls [-l] PATH\n"
           "  info PATH\n"
           "  mkdir PATH\n"
           "  get [-rf] REMOTE LOCAL\n"
           "  put [-rf] LOCAL REMOTE\n"
           "  rm PATH\n"
           "  mv OLD NEW\n"
           "  missions [FOLDER]\n";
}

int runCourier(const std::vector<std::string> &arguments, ContainerBackend &backend,
               Console &console)
{
    const std::optional<Invocation> call = parse(arguments);
    if (!call) {
        console.writeError(usageText());
        return kExitUsage;
    }
    try {
        std::unique_ptr<AfcContainer> container;
        ConnectFailure failure;
        if (!backend.open(call->udid, call->appId, container, failure) || !container) {
            console.writeError("Error: " + connectFailureText(failure, call->udid, call->appId) +
                               "\n");
            return kExitCannotConnect;
        }
        return dispatch(*call, *container, console);
    } catch (const std::bad_alloc &) {
        console.writeError("Error: out of memory\n");
    } catch (const std::exception &error) {
        console.writeError(std::string("Error: ") + error.what() + "\n");
    }
    return kExitFailure;
}

} // namespace velto::afccourier
