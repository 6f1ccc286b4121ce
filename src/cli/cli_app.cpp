#include "cli/cli_command.h"

#include "core/command_result.h"
#include "core/errors.h"
#include "core/work_interruption.h"
#include "platform/startup_diagnostics.h"

namespace velto::cli {

CliContext::CliContext(QTextStream &outStream, QTextStream &errStream)
    : out(outStream)
    , err(errStream)
{
}

CliContext::~CliContext() = default;

TransportRegistry &CliContext::registry()
{
    if (!m_registry) {
        m_registry = createDefaultTransportRegistry();
        // The ADB server may be serving the window or another veltolink-cli right now;
        // like adb's own client, this tool leaves it running.
        for (ConnectionType kind : m_registry->kinds())
            m_registry->transportFor(kind)->setReleaseWhenIdle(false);
    }
    return *m_registry;
}

void CliContext::setRegistry(std::unique_ptr<TransportRegistry> registry)
{
    m_registry = std::move(registry);
}

bool wantsHelp(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--"))
            return false;
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return true;
    }
    return false;
}

SplitArguments splitCommandArguments(const CliCommand &command, const QStringList &arguments)
{
    SplitArguments split;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // "-" alone is a name (standard input by convention), never an option.
        const bool looksLikeOption =
            !optionsEnded && argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
        if (!looksLikeOption) {
            split.arguments.positional << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (command.flags.contains(argument)) {
            split.arguments.flags << argument;
        } else if (command.valueOptions.contains(argument)) {
            if (i + 1 >= arguments.size()) {
                split.problem = argument + QStringLiteral(" needs a value");
                return split;
            }
            split.arguments.values.insert(argument, arguments.at(++i));
        } else {
            split.problem = QStringLiteral("unknown option ") + argument;
            return split;
        }
    }
    return split;
}

QString tsvField(QString text)
{
    for (QChar &c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return text;
}

int usageError(CliContext &context, const CliCommand &command, const QString &problem)
{
    context.err << "veltolink-cli " << command.name << ": " << problem << " (usage: veltolink-cli "
                << command.synopsis << ")\n";
    context.err.flush();
    return 2;
}

namespace {

const CliCommand *findCommand(const QString &name)
{
    for (const CliCommand &command : cliCommands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

void printOverview(QTextStream &stream)
{
    stream << "Usage: veltolink-cli COMMAND [ARGS...]\n\n"
           << "Moves DJI waypoint missions between this PC and devices running DJI Fly.\n\n"
           << "Commands:\n";
    for (const CliCommand &command : cliCommands())
        stream << "  " << command.synopsis.leftJustified(40) << " " << command.summary << "\n";
    stream << "\nRun \"veltolink-cli COMMAND --help\" for the details of one command;\n"
           << "\"veltolink-cli --version\" prints the version.\n";
    stream.flush();
}

void printCommandHelp(QTextStream &stream, const CliCommand &command)
{
    stream << "Usage: veltolink-cli " << command.synopsis << "\n\n" << command.summary << "\n";
    if (!command.help.isEmpty())
        stream << "\n" << command.help << "\n";
    stream.flush();
}

} // namespace

QCoro::Task<int> runCli(CliContext &context, QStringList arguments)
{
    if (arguments.isEmpty()) {
        printOverview(context.err);
        co_return 2;
    }
    const QString name = arguments.takeFirst();
    if (name == QLatin1String("--version")) {
        context.out << "veltolink-cli " << VELTO_VERSION_TEXT << "\n";
        co_return 0;
    }
    if (name == QLatin1String("--help") || name == QLatin1String("-h") ||
        name == QLatin1String("help")) {
        if (!arguments.isEmpty()) {
            if (const CliCommand *command = findCommand(arguments.first())) {
                printCommandHelp(context.out, *command);
                co_return 0;
            }
        }
        printOverview(context.out);
        co_return 0;
    }
    const CliCommand *command = findCommand(name);
    if (!command) {
        context.err << "veltolink-cli: unknown command \"" << name
                    << "\" (see veltolink-cli --help)\n";
        context.err.flush();
        co_return 2;
    }
    if (wantsHelp(arguments)) {
        printCommandHelp(context.out, *command);
        co_return 0;
    }
    const SplitArguments split = splitCommandArguments(*command, arguments);
    if (!split.problem.isEmpty())
        co_return usageError(context, *command, split.problem);
    int status = 1;
    try {
        status = co_await command->run(context, split.arguments);
    } catch (const WorkInterrupted &) {
        context.err << "veltolink-cli " << name << ": interrupted\n";
        status = kExitCancelled;
    } catch (const std::exception &error) {
        const QString text = errorText(error);
        StartupDiagnostics::instance().logError(
            QStringLiteral("[CLI] ") + name + QStringLiteral(" failed"), text);
        context.err << "veltolink-cli " << name << ": "
                    << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')) << "\n";
        status = 1;
    }
    context.out.flush();
    context.err.flush();
    co_return status;
}

} // namespace velto::cli
