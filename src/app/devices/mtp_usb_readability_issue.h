#pragma once

namespace velto::app {

// Why an MTP device the system lists cannot be read, as the device refresh judged it.
enum class MtpUsbReadabilityIssue {
    none,
    // Listed under a generic name: most likely in photo-transfer (PTP) mode.
    likelyNotFileTransfer,
    // A DJI RC: its storage is locked for mission access over MTP.
    djiRcUnsupported,
};

} // namespace velto::app
