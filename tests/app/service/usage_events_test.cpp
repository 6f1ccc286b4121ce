#include "app/service/service_address.h"
#include "app/service/usage_events.h"
#include "core/errors.h"
#include "local_http_server.h"
#include "test_support.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

using namespace velto;
using namespace velto::app;
using namespace std::chrono_literals;

namespace {

struct Sender {
    test::LocalHttpServer server;
    UsageEvents events;
    bool statisticsOn = true;

    Sender()
    {
        events.setEndpoint(QString::fromLatin1(server.baseUrl()) + QLatin1String(kUsageEventsPath));
        events.setAppVersion(QStringLiteral("1.2.3+45"));
        events.setStatisticsEnabledPredicate([this] { return statisticsOn; });
        events.setUiModeProvider([] { return QStringLiteral("smart"); });
    }

    // Tracks one event and waits until it has settled; returns its outcome.
    UsageEvents::Outcome track(const QString &event, UsageEventOptions options = {})
    {
        QSignalSpy settled(&events, &UsageEvents::eventSettled);
        events.trackUsageEvent(event, QStringLiteral("home"), std::move(options));
        EXPECT_TRUE(settled.count() > 0 || settled.wait(5000));
        return settled.isEmpty() ? UsageEvents::Outcome::failed
                                 : settled.first().at(1).value<UsageEvents::Outcome>();
    }

    QJsonObject lastBody() const
    {
        return QJsonDocument::fromJson(server.requests.last().body).object();
    }
};

// Positions of the top-level members in the JSON text, in the order they appear.
QStringList memberOrder(const QByteArray &json)
{
    QStringList keys;
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    QList<std::pair<qsizetype, QString>> found;
    for (const QString &key : object.keys())
        found.append({json.indexOf("\"" + key.toUtf8() + "\":"), key});
    std::sort(found.begin(), found.end());
    for (const auto &entry : found)
        keys.append(entry.second);
    return keys;
}

} // namespace

TEST(UsageEvents, SendsMembersInTheirFixedOrderWithTheRightHeaders)
{
    Sender sender;
    sender.events.setSelectedDeviceProvider([] {
        return Device{QStringLiteral("serial-1"), QStringLiteral("Anna's phone")};
    });
    UsageEventOptions options;
    options.result = QStringLiteral("exception");
    options.durationMs = 0;
    options.detectedAuthor = QStringLiteral("someone");
    options.error = std::make_exception_ptr(CommandFailure(
        QStringLiteral("adb"), {QStringLiteral("push")}, QStringLiteral("push failed"), 7));
    options.stackTrace = QStringLiteral("#0 main");
    options.extra = {{QStringLiteral("target_uuid"), QStringLiteral("abc")}};
    ASSERT_EQ(sender.track(QStringLiteral("import_fail"), options),
              UsageEvents::Outcome::delivered);

    const auto &request = sender.server.requests.last();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, kUsageEventsPath);
    EXPECT_TRUE(request.headers.value("content-type").startsWith("application/json"));
    EXPECT_EQ(request.headers.value("accept"), "application/json");
    const QStringList expected = {"event",
                                  "app_version",
                                  "platform",
                                  "os_version",
                                  "lang",
                                  "screen",
                                  "is_debug",
                                  "run_context",
                                  "ts_utc",
                                  "ui_mode",
                                  "build",
                                  "result",
                                  "detected_author",
                                  "duration_ms",
                                  "error_type",
                                  "error_message",
                                  "error_stack",
                                  "error_code",
                                  "error_context",
                                  "device_connection_type",
                                  "device_id",
                                  "device_name",
                                  "extra"};
    EXPECT_EQ(memberOrder(request.body), expected);
    const QJsonObject body = sender.lastBody();
    EXPECT_EQ(body.value("is_debug"), QJsonValue(false));
    EXPECT_EQ(body.value("run_context").toString(), "release");
    EXPECT_TRUE(body.value("ts_utc").toString().endsWith('Z'));
    EXPECT_EQ(body.value("error_code").toInt(), 7);
    EXPECT_EQ(body.value("error_context").toString(), "adb");
    EXPECT_EQ(body.value("error_type").toString(), "CommandFailure");
    EXPECT_EQ(body.value("device_name").toString(), "Anna's phone");
    EXPECT_EQ(body.value("device_connection_type").toString(), "adb");
    EXPECT_EQ(body.value("extra").toObject().value("target_uuid").toString(), "abc");
}

TEST(UsageEvents, VersionAndLimitsTable)
{
    struct Case {
        QString version;
        QString message;
        QJsonValue appVersion;
        QJsonValue build;
        QJsonValue sentMessage;
    } cases[] = {
        {"1.2.3+45", "boom", "1.2.3", "45", "boom"},
        {"1.2.3", "boom", "1.2.3", QJsonValue::Undefined, "boom"},
        {"2.0+1+2", QString(2500, 'x'), "2.0", "1+2", QString(2000, 'x')},
        {"2.0", "   \n ", "2.0", QJsonValue::Undefined, QJsonValue::Undefined},
        {"2.0", "  padded  ", "2.0", QJsonValue::Undefined, "padded"},
    };
    Sender sender;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version.toStdString() + " / " + c.message.left(20).toStdString());
        sender.events.setAppVersion(c.version);
        UsageEventOptions options;
        options.error = std::make_exception_ptr(StateError(c.message));
        ASSERT_EQ(sender.track(QStringLiteral("import_fail"), options),
                  UsageEvents::Outcome::delivered);
        const QJsonObject body = sender.lastBody();
        EXPECT_EQ(body.value("app_version"), c.appVersion);
        EXPECT_EQ(body.value("build"), c.build);
        EXPECT_EQ(body.value("error_message"), c.sentMessage);
        EXPECT_FALSE(body.contains("device_id")); // no selected device, none given
    }
}

TEST(UsageEvents, LongDeviceTextsAreCutAndBlankOnesLeftOut)
{
    Sender sender;
    UsageEventOptions options;
    options.device = Device{QString(300, 'i'), QStringLiteral("  "), ConnectionType::iosAfc};
    ASSERT_EQ(sender.track(QStringLiteral("mission_details_requested"), options),
              UsageEvents::Outcome::delivered);
    const QJsonObject body = sender.lastBody();
    EXPECT_EQ(body.value("device_id").toString().size(), 260);
    EXPECT_FALSE(body.contains("device_name"));
    EXPECT_EQ(body.value("device_connection_type").toString(), "iosAfc");
    EXPECT_FALSE(body.contains("duration_ms"));
}

TEST(UsageEvents, ErrorInfoKnowsCodesAndContextsOfProcessAndFileErrors)
{
    const auto command = buildAnalyticsErrorInfo(
        std::make_exception_ptr(CommandFailure("sc", {}, "no", 1060)), "stack");
    EXPECT_EQ(command.code, 1060);
    EXPECT_EQ(command.context, "sc");
    EXPECT_EQ(command.stack, "stack");

    const auto remote = buildAnalyticsErrorInfo(
        std::make_exception_ptr(RemoteFileError("gone", "/sdcard/x.kmz")), {});
    EXPECT_EQ(remote.type, "RemoteFileError");
    EXPECT_EQ(remote.context, "/sdcard/x.kmz");
    EXPECT_FALSE(remote.code);

    const auto file = buildAnalyticsErrorInfo(
        std::make_exception_ptr(std::filesystem::filesystem_error(
            "copy", "/tmp/a", std::make_error_code(std::errc::permission_denied))),
        {});
    EXPECT_EQ(file.code, static_cast<int>(std::errc::permission_denied));
    EXPECT_EQ(file.context, "/tmp/a");

    const auto other =
        buildAnalyticsErrorInfo(std::make_exception_ptr(std::runtime_error("odd")), {});
    EXPECT_EQ(other.type, "std::runtime_error");
    EXPECT_EQ(other.message, "odd");
    EXPECT_FALSE(other.code);
    EXPECT_TRUE(other.context.isEmpty());
}

TEST(UsageEvents, NothingLeavesTheMachineWhenStatisticsAreRefused)
{
    Sender sender;
    sender.statisticsOn = false;
    EXPECT_EQ(sender.track(QStringLiteral("app_open")), UsageEvents::Outcome::skipped);
    sender.statisticsOn = true;
    {
        test::ScopedEnv dnt("DO_NOT_TRACK", "1");
        EXPECT_EQ(sender.track(QStringLiteral("app_open")), UsageEvents::Outcome::skipped);
    }
    sender.events.setAppVersion({});
    EXPECT_EQ(sender.track(QStringLiteral("app_open")), UsageEvents::Outcome::skipped);
    sender.events.setAppVersion(QStringLiteral("1.0"));
    sender.events.setEndpoint({});
    EXPECT_EQ(sender.track(QStringLiteral("app_open")), UsageEvents::Outcome::skipped);

    // A later allowed event is the only one the server ever sees.
    sender.events.setEndpoint(QString::fromLatin1(sender.server.baseUrl()) +
                              QLatin1String(kUsageEventsPath));
    EXPECT_EQ(sender.track(QStringLiteral("probe")), UsageEvents::Outcome::delivered);
    ASSERT_EQ(sender.server.requests.size(), 1);
    EXPECT_EQ(sender.lastBody().value("event").toString(), "probe");
}

TEST(UsageEvents, StatisticsSwitchFileDefaultsToOn)
{
    QTemporaryDir folder;
    EXPECT_TRUE(usageStatisticsEnabledInFolder(folder.path()));
    for (const char *off : {"off", "false\n", "0"}) {
        test::writeFile(folder.filePath("usage_statistics.txt"), off);
        EXPECT_FALSE(usageStatisticsEnabledInFolder(folder.path())) << off;
    }
    for (const char *on : {"on", "true", "1", "garbage"}) {
        test::writeFile(folder.filePath("usage_statistics.txt"), on);
        EXPECT_TRUE(usageStatisticsEnabledInFolder(folder.path())) << on;
    }
}

TEST(UsageEvents, SilentOrStalledServersAreAbandonedAtTheirDeadline)
{
    for (const bool stallAfterHead : {false, true}) {
        SCOPED_TRACE(stallAfterHead ? "stalled body" : "no answer");
        Sender sender;
        sender.events.setTimeouts({40ms, 40ms, 40ms});
        sender.server.setHandler([stallAfterHead](const auto &) {
            test::LocalHttpServer::Response response;
            response.silent = !stallAfterHead;
            response.stallAfterHead = stallAfterHead;
            response.body = "x";
            return response;
        });
        EXPECT_EQ(sender.track(QStringLiteral("app_open")), UsageEvents::Outcome::failed);
        EXPECT_EQ(sender.server.requests.size(), 1);
        // The connection is closed by the client, not left hanging.
        EXPECT_TRUE(QTest::qWaitFor([&] { return sender.server.clientClosedConnections == 1; }));
    }
}

TEST(UsageEvents, UnreachableServerFailsQuietly)
{
    Sender sender;
    sender.events.setEndpoint(QStringLiteral("http://127.0.0.1:1/veltoLinkStats/track.php"));
    EXPECT_EQ(sender.track(QStringLiteral("app_open")), UsageEvents::Outcome::failed);
}

TEST(ServiceAddress, EnvironmentOverridesTheBuiltInAddress)
{
    {
        test::ScopedEnv url("VELTOLINK_SERVICE_URL", "http://127.0.0.1:8080/");
        EXPECT_EQ(serviceUrl(kUpdateCheckPath), "http://127.0.0.1:8080/VeltoLink/update_check.php");
    }
    {
        test::ScopedEnv url("VELTOLINK_SERVICE_URL", "");
        EXPECT_TRUE(serviceUrl(kUsageEventsPath).isEmpty());
    }
}
