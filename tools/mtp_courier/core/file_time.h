#pragma once

// Date conversions of the mission scan: OLE automation dates, FILETIMEs and Unix seconds.

#include <cstdint>
#include <optional>

namespace velto::courier {

// 100-nanosecond ticks from 1601-01-01 to 1970-01-01.
inline constexpr std::uint64_t kUnixEpochTicks = 116444736000000000ull;
inline constexpr std::uint64_t kTicksPerSecond = 10000000ull;

// The calendar time of an OLE automation date as a FILETIME in the same time zone,
// to the nearest second (as VariantTimeToSystemTime and SystemTimeToFileTime give it).
// Empty for values outside the years 100 to 9999 or before 1601.
std::optional<std::uint64_t> oleDateToFileTime(double oleDate);

// Whole seconds since 1970-01-01 UTC of a UTC FILETIME; empty before 1970.
std::optional<std::int64_t> fileTimeToUnixSeconds(std::uint64_t utcTicks);

} // namespace velto::courier
