#pragma once

// The Windows Portable Devices backend: the courier's device interface mapped 1:1 onto
// IPortableDevice, IPortableDeviceContent, IPortableDeviceProperties and
// IPortableDeviceResources. Texts cross the boundary as UTF-8 (converted with
// MultiByteToWideChar / WideCharToMultiByte).

#include "core/portable_device.h"

namespace velto::courier {

class WpdBackend : public DeviceBackend {
public:
    // CoInitializeEx, apartment-threaded.
    HResult initialize() override;
    void uninitialize() override;
    HResult openDevice(const std::string &deviceId, const ClientInformation &client,
                       std::unique_ptr<PortableDevice> &device) override;
    bool localFileTimeToUtc(std::uint64_t localTicks, std::uint64_t &utcTicks) const override;
};

// UTF-16 and UTF-8 conversions; false when the text cannot be converted.
bool toWide(const std::string &utf8, std::wstring &wide);
bool toUtf8(const wchar_t *wide, std::string &utf8);

} // namespace velto::courier
