#include "cli/cli_command.h"

#include "core/errors.h"
#include "platform/startup_diagnostics.h"
#include "transports/adb/adb_transport.h"

namespace velto::cli {

CliContext::CliContext(QTextStream &outStream, QTextStream &errStream)
    : out(outStream)
    , err(errStream)
{
}

CliContext::~CliContext() = default;

TransportRegistry &CliContext::registry()
{
    if (!m_registry)
        m_registry = createDefaultTransportRegistry();
    return *m_registry;
}

void CliContext::setRegistry(std::unique_ptr<TransportRegistry> registry)
{
    m_registry = std::move(registry);
}

QCoro::Task<void> CliContext::releaseTools()
{
    if (!m_registry)
        co_return;
    if (auto *adb = m_registry->transportAs<AdbTransport>(ConnectionType::adb))
        co_await adb->shutdownServerIfRunning();
}

bool wantsHelp(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"));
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
    stream << "\nRun \"veltolink-cli COMMAND --help\" for the details of one command.\n";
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
    int status = 1;
    try {
        status = co_await command->run(context, arguments);
    } catch (const std::exception &error) {
        const QString text = errorText(error);
        StartupDiagnostics::instance().logError(
            QStringLiteral("[CLI] ") + name + QStringLiteral(" failed"), text);
        context.err << "veltolink-cli " << name << ": "
                    << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')) << "\n";
        status = 1;
    }
    co_await context.releaseTools();
    context.out.flush();
    context.err.flush();
    co_return status;
}

} // namespace velto::cli
