#pragma once

// Result codes of the courier. Every step reports a COM-style result code (HRESULT), on
// every platform, so the messages and the caller's fallbacks look the same whether the
// device was reached through Windows Portable Devices or libmtp.

#include <cstdint>
#include <string>

namespace velto::courier {

using HResult = std::int32_t;

constexpr HResult hresult(std::uint32_t bits)
{
    return static_cast<HResult>(bits);
}

inline constexpr HResult kOk = 0;
// No child with the asked name: the enumeration ended without a match.
inline constexpr HResult kElementNotFound = hresult(0x80070490u);
// An empty remote path for an overwrite, or a read of a folder or storage.
inline constexpr HResult kInvalidArgument = hresult(0x80070057u);
// The local file to upload cannot be opened.
inline constexpr HResult kFileNotFound = hresult(0x80070002u);
// A write accepted fewer bytes than given (also: standard output refused bytes).
inline constexpr HResult kFail = hresult(0x80004005u);
inline constexpr HResult kOutOfMemory = hresult(0x8007000Eu);
inline constexpr HResult kAccessDenied = hresult(0x80070005u);
inline constexpr HResult kNotImplemented = hresult(0x80004001u);
// HRESULT_FROM_WIN32(ERROR_BUSY): the device is there but another program holds it open
// (on Linux: GVFS or KDE's kiod has claimed its USB interface).
inline constexpr HResult kDeviceBusy = hresult(0x800700AAu);

constexpr bool failed(HResult code)
{
    return code < 0;
}

// The code in lower-case hexadecimal without leading zeros ("80070057"), as the messages
// print it after "0x".
std::string hexCode(HResult code);

} // namespace velto::courier
