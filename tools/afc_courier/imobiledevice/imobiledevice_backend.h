#pragma once

// The container back-end over libimobiledevice: usbmuxd, lockdown (with pairing), house
// arrest's "VendDocuments" and AFC. Thin on purpose: every decision is in core/.

#include "core/afc_container.h"

#include <string>

namespace velto::afccourier {

class ImobiledeviceBackend : public ContainerBackend {
public:
    bool open(const std::string &udid, const std::string &appId,
              std::unique_ptr<AfcContainer> &container, ConnectFailure &failure) override;

    // Whether usbmuxd's socket is there (USBMUXD_SOCKET_ADDRESS, when set, is trusted).
    static bool usbmuxdSocketPresent();
};

} // namespace velto::afccourier
