#include "app/mission_lists/mission_dates.h"
#include "app/mission_lists/preview_cache_keys.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::app;

TEST(StableCacheKey, MatchesFnv1aReadAsSignedHex)
{
    const struct {
        QString text;
        QString key;
    } cases[] = {
        {QString(), QStringLiteral("-340d631b7bdddcdb")},
        {QStringLiteral("a"), QStringLiteral("-509c23b379fe1374")},
        // Positive, fewer than 16 digits: zeros in front.
        {QStringLiteral("aa"), QStringLiteral("089c4307b54596b7")},
        {QStringLiteral("preview_cache_v1|app:1.4.0+12|bundle_bg_v4|C:\\M\\a.kmz"),
         QStringLiteral("28f0a3599683a034")},
        // Hashed as UTF-8.
        {QStringLiteral("日本語.kmz"), QStringLiteral("-1d37f18a5d16d169")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(stableCacheKey(c.text), c.key) << c.text.toStdString();
}

TEST(PreviewCacheKeys, LocalKeysNamespaceAndDeviceKeys)
{
    EXPECT_EQ(localMissionVersion(QDateTime::fromSecsSinceEpoch(1718000000), 20480),
              QStringLiteral("1718000000:20480"));
    EXPECT_EQ(localPreviewRuntimeKey(QStringLiteral("C:\\M\\a.kmz"), QString()),
              QStringLiteral("bundle_bg_v4|C:\\M\\a.kmz|0"));
    EXPECT_EQ(previewCacheNamespace(QStringLiteral("1.4.0+12")),
              QStringLiteral("preview_cache_v1|app:1.4.0+12"));
    EXPECT_EQ(previewCacheNamespace(std::nullopt), QStringLiteral("preview_cache_v1|app:unknown"));
    EXPECT_FALSE(isResolvedAppVersion(QStringLiteral("  ")));
    EXPECT_EQ(localPreviewDiskSlot(QStringLiteral("preview_cache_v1|app:1.4.0+12"),
                                   QStringLiteral("C:\\M\\a.kmz")),
              QStringLiteral("28f0a3599683a034"));

    const Device device{QStringLiteral("R5CT"), QStringLiteral("Phone"), ConnectionType::adb};
    Mission mission;
    mission.kmzPath = QStringLiteral("/w/u/u.kmz");
    mission.modifiedAt = QDateTime::fromMSecsSinceEpoch(1718000000123);
    const QString ns = QStringLiteral("ns");
    EXPECT_EQ(deviceMissionPreviewCacheKey(ns, device, mission),
              QStringLiteral("ns|R5CT:/w/u/u.kmz|1718000000123"));
    mission.previewPath = QStringLiteral("/w/map_preview/u/u.jpg");
    EXPECT_EQ(deviceMissionPreviewCacheBaseKey(ns, device, mission),
              QStringLiteral("ns|R5CT:/w/map_preview/u/u.jpg"));
}

TEST(FormatDate, RelativeAgeTable)
{
    const QDateTime now(QDate(2026, 6, 1), QTime(12, 0, 0));
    const struct {
        qint64 secondsAgo;
        const char *text;
    } cases[] = {
        {-30, "now"},
        {0, "now"},
        {44, "now"},
        {45, "1 min ago"},
        {90, "1 min ago"},
        {120, "2 min ago"},
        {59 * 60, "59 min ago"},
        {60 * 60, "1 hour ago"},
        {2 * 3600, "2 hours ago"},
        {23 * 3600 + 3599, "23 hours ago"},
        {24 * 3600, "1 day ago"},
        {29 * 86400, "29 days ago"},
        {30 * 86400, "1 month ago"},
        {60 * 86400, "2 months ago"},
        {359 * 86400, "11 months ago"},
        {364 * 86400, "1 year ago"},
        {729 * 86400, "1 year ago"},
        {730 * 86400, "2 years ago"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatDate(now.addSecs(-c.secondsAgo), now), QString::fromUtf8(c.text))
            << c.secondsAgo;
}

TEST(FormatDateTimeExact, PadsEveryField)
{
    EXPECT_EQ(formatDateTimeExact(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2))),
              QStringLiteral("05/03/2024 09:07:02"));
    EXPECT_EQ(formatDateTimeExact(QDateTime(QDate(987, 12, 31), QTime(23, 59, 59))),
              QStringLiteral("31/12/0987 23:59:59"));
}
