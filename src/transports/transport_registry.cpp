#include "transports/transport_registry.h"

#include "platform/app_paths.h"
#include "transports/adb/adb_transport.h"
#include "transports/ios/ios_afc_transport.h"
#include "transports/mtp/mtp_transport.h"

namespace velto {

void TransportRegistry::add(ConnectionType type, std::unique_ptr<DeviceTransport> transport)
{
    m_transports[type] = std::move(transport);
}

DeviceTransport *TransportRegistry::transportFor(ConnectionType type) const
{
    const auto it = m_transports.find(type);
    return it == m_transports.end() ? nullptr : it->second.get();
}

QList<ConnectionType> TransportRegistry::kinds() const
{
    QList<ConnectionType> result;
    for (const auto &[type, transport] : m_transports)
        result << type;
    return result;
}

std::unique_ptr<TransportRegistry> createDefaultTransportRegistry()
{
    auto registry = std::make_unique<TransportRegistry>();
    // Each transport adds its line here as it lands (adb, mtp, iosAfc).
    registry->add(ConnectionType::adb,
                  std::make_unique<AdbTransport>(QStringLiteral("adb"), adb::AdbSession::create()));
    registry->add(ConnectionType::mtp, std::make_unique<MtpTransport>());
    {
        IosAfcTransportOptions ios;
        ios.ideviceIdTool = QStringLiteral("idevice_id");
        ios.ideviceNameTool = QStringLiteral("idevicename");
        ios.afcclientTool = QStringLiteral("afcclient");
        ios.appId = QStringLiteral("com.dji.golite");
        ios.useWhereCommand = isWindowsHost();
        registry->add(ConnectionType::iosAfc, std::make_unique<IosAfcTransport>(ios));
    }
    return registry;
}

} // namespace velto
