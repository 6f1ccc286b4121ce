#include "core/device_session.h"

#include "core/remote_path.h"

namespace velto::courier {

namespace {
// SECURITY_IMPERSONATION: the device may act as the user, which every driver accepts.
constexpr std::uint32_t kSecurityImpersonation = 0x20000;
} // namespace

ClientInformation courierClientInformation()
{
    ClientInformation client;
    client.name = "VeltoLink WPD Helper";
    client.majorVersion = 1;
    client.minorVersion = 0;
    client.revision = 0;
    client.securityQualityOfService = kSecurityImpersonation;
    return client;
}

HResult openDevice(DeviceBackend &backend, std::string_view devicePath,
                   std::unique_ptr<PortableDevice> &device)
{
    return backend.openDevice(deviceIdFromPath(devicePath), courierClientInformation(), device);
}

} // namespace velto::courier
