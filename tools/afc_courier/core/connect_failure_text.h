#pragma once

// What a pilot reads when the courier cannot open DJI Fly's container: the step that
// failed and its library code turned into what to do. Texts never say "not found" nor
// "(8)", so a caller reading the output for a missing path cannot mistake them for one.

#include "core/afc_container.h"

#include <string>

namespace velto::afccourier {

// libimobiledevice's codes the texts tell apart (lockdownd_error_t, idevice_error_t);
// the back-end checks at compile time that they match the library's.
inline constexpr int kIdeviceNoDevice = -3;
inline constexpr int kLockdownPairingFailed = -4;
inline constexpr int kLockdownSslError = -5;
inline constexpr int kLockdownReceiveTimeout = -7;
inline constexpr int kLockdownMuxError = -8;
inline constexpr int kLockdownPasswordProtected = -17;
inline constexpr int kLockdownUserDeniedPairing = -18;
inline constexpr int kLockdownPairingDialogPending = -19;
inline constexpr int kLockdownInvalidHostId = -21;
inline constexpr int kLockdownMissingPairRecord = -29;
inline constexpr int kLockdownInvalidPairRecord = -31;
inline constexpr int kLockdownPairingProhibited = -36;

// One line, without a line feed, naming the UDID where it helps.
std::string connectFailureText(const ConnectFailure &failure, const std::string &udid,
                               const std::string &appId);

} // namespace velto::afccourier
