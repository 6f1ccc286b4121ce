#include "core/file_time.h"

#include <cmath>

namespace velto::courier {

namespace {
// Days from 1601-01-01 (the FILETIME epoch) to 1899-12-30 (the OLE date epoch).
constexpr std::int64_t kOleEpochDaysAfterFileTimeEpoch = 109205;
// The range VariantTimeToSystemTime accepts: 0100-01-01 to 9999-12-31.
constexpr double kOleDateMin = -657434.0;
constexpr double kOleDateMax = 2958466.0;
} // namespace

std::optional<std::uint64_t> oleDateToFileTime(double oleDate)
{
    if (!std::isfinite(oleDate) || oleDate < kOleDateMin || oleDate >= kOleDateMax)
        return std::nullopt;
    // The whole part counts days (negative before the epoch); the fraction is the time of
    // that day whatever the sign, so -1.25 is 1899-12-29 06:00.
    const double days = std::trunc(oleDate);
    const double dayFraction = std::fabs(oleDate - days);
    const std::int64_t seconds = static_cast<std::int64_t>(days) * 86400 +
                                 static_cast<std::int64_t>(std::llround(dayFraction * 86400.0));
    const std::int64_t secondsSince1601 = kOleEpochDaysAfterFileTimeEpoch * 86400 + seconds;
    if (secondsSince1601 < 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(secondsSince1601) * kTicksPerSecond;
}

std::optional<std::int64_t> fileTimeToUnixSeconds(std::uint64_t utcTicks)
{
    if (utcTicks < kUnixEpochTicks)
        return std::nullopt;
    return static_cast<std::int64_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
}

} // namespace velto::courier
