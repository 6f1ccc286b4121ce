#pragma once

// The libmtp backend: the courier on Linux, talking MTP to a phone over USB.
//
// Device path: the device's serial number (as MTP reports it), or its USB location as
// "<bus>/<device number>" (decimal, as lsusb prints them, e.g. "001/007").
//
// Mapping onto the portable-device interface: the root "DEVICE" holds one functional
// object per MTP storage, named by the storage's description; below them MTP folders and
// files, named by their file names. Dates are reported as UTC file times.

#include "core/portable_device.h"

namespace velto::courier {

class LibmtpBackend : public DeviceBackend {
public:
    HResult initialize() override;
    void uninitialize() override;
    HResult openDevice(const std::string &deviceId, const ClientInformation &client,
                       std::unique_ptr<PortableDevice> &device) override;
    // Locations are "<bus>/<device>" with three digits each ("001/007"), which
    // openDevice() accepts.
    HResult listDevices(std::vector<AttachedDevice> &devices) override;
    bool localFileTimeToUtc(std::uint64_t localTicks, std::uint64_t &utcTicks) const override;
};

} // namespace velto::courier
