#pragma once

#include "core/device.h"
#include "transports/device_transport.h"

#include <map>
#include <memory>

namespace velto {

// Exactly one transport per connection kind, for the application's lifetime.
class TransportRegistry {
public:
    void add(ConnectionType type, std::unique_ptr<DeviceTransport> transport);
    // Null when no transport is registered for the kind.
    DeviceTransport *transportFor(ConnectionType type) const;
    // Registered kinds in ordinal order.
    QList<ConnectionType> kinds() const;

    // Template for a concrete transport: transportAs<AdbTransport>(ConnectionType::adb).
    template <typename T> T *transportAs(ConnectionType type) const
    {
        return dynamic_cast<T *>(transportFor(type));
    }

private:
    std::map<ConnectionType, std::unique_ptr<DeviceTransport>> m_transports;
};

// The application's registry: ADB ("adb"), MTP and iOS AFC with their default settings.
std::unique_ptr<TransportRegistry> createDefaultTransportRegistry();

} // namespace velto
