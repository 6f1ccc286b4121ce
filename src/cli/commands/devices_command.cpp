#include "cli/commands/commands.h"

#include "core/errors.h"
#include "platform/startup_diagnostics.h"

namespace velto::cli {

namespace {

QCoro::Task<int> runDevices(CliContext &context, CommandArguments commandArguments)
{
    const QStringList arguments = commandArguments.positional;
    if (!arguments.isEmpty())
        co_return usageError(context, devicesCommand(), QStringLiteral("takes no arguments"));
    TransportRegistry &registry = context.registry();
    bool anyFailed = false;
    for (ConnectionType kind : registry.kinds()) {
        DeviceTransport *transport = registry.transportFor(kind);
        try {
            const QList<Device> devices = co_await transport->getConnectedDevices();
            for (const Device &device : devices) {
                context.out << connectionTypeName(device.connectionType) << '\t'
                            << tsvField(device.id) << '\t' << tsvField(device.name) << '\n';
            }
            context.out.flush();
        } catch (const std::exception &error) {
            // One transport failing must not hide the devices of the others.
            anyFailed = true;
            const QString text = errorText(error);
            diagLog(QStringLiteral("[CLI] devices on %1 failed: %2")
                        .arg(connectionTypeName(kind), text));
            context.err << connectionTypeName(kind) << ": " << text << '\n';
            context.err.flush();
        }
    }
    co_return anyFailed ? 1 : 0;
}

} // namespace

CliCommand devicesCommand()
{
    return {
        QStringLiteral("devices"),
        QStringLiteral("devices"),
        QStringLiteral("List attached devices on every connection kind."),
        QStringLiteral("One line per device, tab-separated: kind (adb, mtp, iosAfc), id, name.\n"
                       "A kind that fails prints its error on standard error; the others still "
                       "list, and the exit status is 1."),
        &runDevices,
    };
}

} // namespace velto::cli
