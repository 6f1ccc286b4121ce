#pragma once

// Entry lookup and text decoding shared by the KMZ readers. Internal.

#include "core/kmz/kmz_archive.h"

#include <QByteArray>

#include <optional>

namespace velto::detail {

// The first entry, in archive order, whose lower-cased name ends with "waylines.wpml"
// (directory entries are not excluded).
std::optional<std::uint64_t> findWaylinesWpmlFile(const KmzArchive &archive);

// The most text a waylines entry of kMaxMissionWaypoints waypoints can take: real missions
// use about 2 KiB per waypoint. A larger entry is a route past the cap; it is refused by its
// declared size (or by the inflating stopping there) instead of being read and parsed whole.
inline constexpr std::uint64_t kMaxWaylinesBytes = 64ull * 1024 * 1024;

// Whether the waylines entry declares more than kMaxWaylinesBytes.
bool waylinesPastWaypointCap(const KmzArchive &archive, std::uint64_t entry);

// The waylines entry as text, one character per byte (Latin-1), without a leading UTF-8
// byte-order mark; absent when the content cannot be obtained, is empty or is larger than
// kMaxWaylinesBytes.
std::optional<QByteArray> readArchiveFileAsString(const KmzArchive &archive, std::uint64_t entry);

// The first file entry whose lower-cased name ends with "template.kml".
std::optional<std::uint64_t> findTemplateKmlFile(const KmzArchive &archive);

// Whether `bytes` is well-formed UTF-8 (no overlong forms, surrogates or code points above
// U+10FFFF).
bool isStrictUtf8(const char *data, std::size_t size);

// The template entry as strict UTF-8 text without a leading byte-order mark; absent when
// the content cannot be obtained, is empty or is not UTF-8.
std::optional<QByteArray> readArchiveFileAsUtf8String(const KmzArchive &archive,
                                                      std::uint64_t entry);

} // namespace velto::detail
