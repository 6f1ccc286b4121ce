#include "app/service/service_address.h"
#include "app/service/update_checker.h"
#include "local_http_server.h"
#include "scripted_user_prompts.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <qcoro/qcorosignal.h>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::app;
using namespace std::chrono_literals;
using Banner = UpdateChecker::BannerState;

namespace {

struct Checker {
    test::LocalHttpServer server;
    test::ScriptedUserPrompts prompts;
    UpdateChecker checker{prompts};
    QByteArray answer = R"({"update_available": false})";
    int status = 200;
    QStringList opened;

    Checker()
    {
        checker.setEndpoint(QString::fromLatin1(server.baseUrl()) +
                            QLatin1String(kUpdateCheckPath));
        checker.setAppVersion(QStringLiteral("1.2.3+45"));
        checker.setUrlOpener([this](const QString &url) { opened.append(url); });
        server.setHandler([this](const auto &) {
            test::LocalHttpServer::Response response;
            response.status = status;
            response.body = answer;
            return response;
        });
    }

    void check(const QByteArray &body)
    {
        answer = body;
        test::runTask(checker.checkForUpdates());
    }
};

UpdateInfo parsed(const char *json)
{
    return parseUpdateInfo(QByteArray(json)).value_or(UpdateInfo{});
}

} // namespace

TEST(UpdateInfoParsing, FlagsAndTextsTable)
{
    struct Case {
        const char *json;
        bool available;
    } flags[] = {
        {R"({"update_available": true})", true},
        {R"({"update_available": "YES"})", true},
        {R"({"update_available": "True"})", true},
        {R"({"update_available": 1})", true},
        {R"({"update_available": "1"})", true},
        {R"({"update_available": "no"})", false},
        {R"({"update_available": 0})", false},
        {R"({"update_available": false})", false},
        {R"({})", false},
        {R"({"update_available": [true]})", false},
        {R"({"update_available": {"a": 1}})", false},
        {R"({"update_available": null})", false},
        {R"({"update_available": " yes"})", false},
    };
    for (const Case &c : flags)
        EXPECT_EQ(parsed(c.json).updateAvailable, c.available) << c.json;

    const UpdateInfo info = parsed(
        R"({"mandatory": "yes", "latest_version": 2, "download_url": ["x"], "title": {}, "message": true})");
    EXPECT_TRUE(info.mandatory);
    EXPECT_EQ(info.latestVersion, "2");
    EXPECT_EQ(info.downloadUrl, "");
    EXPECT_EQ(info.title, "");
    EXPECT_EQ(info.message, "true");
    EXPECT_EQ(parsed(R"({"latest_version": 1.5})").latestVersion, "1.5");
}

// Numbers beyond 64 bits are written as they are instead of converted (the conversion
// would be undefined; the sanitizer run catches it).
TEST(UpdateInfoParsing, NumbersOfAnySizeBecomeText)
{
    struct Case {
        const char *json;
        const char *version;
    } cases[] = {
        {R"({"latest_version": 1e300})", "1.0000000000000001e+300"},
        {R"({"latest_version": -1e300})", "-1.0000000000000001e+300"},
        {R"({"latest_version": 9223372036854775808})", "9.2233720368547758e+18"},
        {R"({"latest_version": -9223372036854775808})", "-9223372036854775808"},
        {R"({"latest_version": 4096})", "4096"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parsed(c.json).latestVersion, QLatin1String(c.version)) << c.json;
}

TEST(UpdateInfoParsing, OnlyAUtf8JsonObjectIsAnAnswer)
{
    EXPECT_FALSE(parseUpdateInfo("not json"));
    EXPECT_FALSE(parseUpdateInfo("[{\"update_available\": true}]"));
    EXPECT_FALSE(parseUpdateInfo("\"text\""));
    EXPECT_FALSE(parseUpdateInfo("{\"title\": \"caf\xe9\", \"update_available\": true}"));
    EXPECT_FALSE(parseUpdateInfo(""));
    EXPECT_TRUE(parseUpdateInfo("{\"title\": \"caf\xc3\xa9\"}"));
}

TEST(UpdateChecker, AsksWithTheQueryAndAcceptHeader)
{
    Checker c;
    c.check(R"({"update_available": false})");
    ASSERT_EQ(c.server.requests.size(), 1);
    const auto &request = c.server.requests.first();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, kUpdateCheckPath);
    const QByteArray platform = hostPlatformName().toLatin1();
    EXPECT_EQ(request.query, "app=VeltoLink&platform=" + platform + "&platform_key=" + platform +
                                 "&version=1.2.3%2B45");
    EXPECT_EQ(request.headers.value("accept"), "application/json");
}

TEST(UpdateChecker, NothingIsAskedWithoutAVersionOrAnAddress)
{
    Checker c;
    c.checker.setAppVersion({});
    test::runTask(c.checker.checkForUpdates());
    c.checker.setAppVersion(QStringLiteral("1.0"));
    c.checker.setEndpoint({});
    test::runTask(c.checker.checkForUpdates());
    EXPECT_TRUE(c.server.requests.isEmpty());
}

TEST(UpdateChecker, ClosedOptionalBannerStaysClosedForThatVersionOnly)
{
    Checker c;
    c.check(R"({"update_available": "yes", "latest_version": "2.0"})");
    EXPECT_EQ(c.checker.bannerState(), Banner::optional);
    EXPECT_EQ(c.checker.bannerText(), "Update available (2.0). Tap for details/download.");
    c.checker.closeBanner();
    EXPECT_EQ(c.checker.bannerState(), Banner::none);

    c.check(R"({"update_available": "yes", "latest_version": "2.0"})");
    EXPECT_EQ(c.checker.bannerState(), Banner::none);
    c.check(R"({"update_available": 1, "latest_version": "2.1"})");
    EXPECT_EQ(c.checker.bannerState(), Banner::optional);
    c.check(R"({"update_available": "no", "latest_version": "2.1"})");
    EXPECT_EQ(c.checker.bannerState(), Banner::none);
    EXPECT_TRUE(c.prompts.asked.isEmpty());
}

TEST(UpdateChecker, MandatoryDialogOncePerVersionThenRedBanner)
{
    Checker c;
    const QByteArray mandatory =
        R"({"update_available": true, "mandatory": true, "latest_version": "3.0"})";
    c.check(mandatory);
    ASSERT_EQ(c.prompts.asked.size(), 1);
    const Prompt &dialog = c.prompts.asked.first();
    EXPECT_FALSE(dialog.dismissable);
    EXPECT_EQ(dialog.title, "Mandatory update available");
    EXPECT_EQ(dialog.body, "An update is required. App behavior may be unstable until "
                           "updated.\n\nLatest version: 3.0");
    ASSERT_EQ(dialog.buttons.size(), 1);
    EXPECT_EQ(c.checker.bannerState(), Banner::mandatoryAcknowledged);
    EXPECT_TRUE(c.checker.mandatoryUpdatePending());
    EXPECT_EQ(c.checker.bannerText(), "This app version (1.2.3) is deprecated and no longer "
                                      "supported. Update available (3.0).");

    c.check(mandatory);
    EXPECT_EQ(c.prompts.asked.size(), 1);
    EXPECT_EQ(c.checker.bannerState(), Banner::mandatoryAcknowledged);
    c.checker.closeBanner(); // a mandatory banner has no close button
    EXPECT_EQ(c.checker.bannerState(), Banner::mandatoryAcknowledged);

    c.check(R"({"update_available": true, "mandatory": "1", "latest_version": "3.1"})");
    EXPECT_EQ(c.prompts.asked.size(), 2);
}

TEST(UpdateChecker, BannerIsOrangeWhileTheMandatoryDialogIsOpen)
{
    test::LocalHttpServer server;
    class HeldPrompts : public test::ScriptedUserPrompts {
    public:
        QCoro::Task<int> ask(Prompt prompt) override
        {
            asked.append(prompt);
            co_await qCoro(&release, &QTimer::timeout);
            co_return 0;
        }
        QTimer release;
    } prompts;
    UpdateChecker checker(prompts);
    checker.setEndpoint(QString::fromLatin1(server.baseUrl()) + QLatin1String(kUpdateCheckPath));
    checker.setAppVersion(QStringLiteral("1.0"));
    server.setHandler([](const auto &) {
        test::LocalHttpServer::Response response;
        response.body = R"({"update_available": true, "mandatory": true, "latest_version": "3"})";
        return response;
    });
    test::runTask(checker.checkForUpdates());
    test::runTask(checker.checkForUpdates());
    EXPECT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(checker.bannerState(), Banner::mandatoryUnacknowledged);
    emit prompts.release.timeout({});
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return checker.bannerState() == Banner::mandatoryAcknowledged; }));
}

TEST(UpdateChecker, BadAnswersKeepThePreviousState)
{
    Checker c;
    c.check(R"({"update_available": true, "latest_version": "2.0"})");
    ASSERT_EQ(c.checker.bannerState(), Banner::optional);
    const QByteArray huge =
        R"({"update_available": false, "message": ")" + QByteArray(70 * 1024, 'a') + R"("})";
    for (const QByteArray &body : {QByteArray("<html>oops</html>"), QByteArray("[1,2]"),
                                   QByteArray("{\"a\": \"\xff\"}"), huge}) {
        c.check(body);
        EXPECT_EQ(c.checker.bannerState(), Banner::optional) << body.left(30).constData();
    }
    c.status = 500;
    c.check(R"({"update_available": false})");
    EXPECT_EQ(c.checker.bannerState(), Banner::optional);
}

TEST(UpdateChecker, SlowServerIsAbandonedAtTheDeadline)
{
    Checker c;
    c.checker.setTimeouts({40ms, 40ms, 40ms});
    c.server.setHandler([](const auto &) {
        test::LocalHttpServer::Response response;
        response.silent = true;
        return response;
    });
    QSignalSpy finished(&c.checker, &UpdateChecker::checkFinished);
    test::runTask(c.checker.checkForUpdates());
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_EQ(c.checker.bannerState(), Banner::none);
}

TEST(UpdateChecker, DetailsDialogOpensTheSiteOnRequest)
{
    Checker c;
    c.check(
        R"({"update_available": true, "latest_version": "2.0", "download_url": "https://example.org/dl", "message": "Faster."})");
    c.prompts.answers.enqueue(0);
    c.prompts.answers.enqueue(1);
    test::runTask(c.checker.showUpdateDetails());
    EXPECT_TRUE(c.opened.isEmpty());
    test::runTask(c.checker.showUpdateDetails());
    EXPECT_EQ(c.opened, QStringList{"https://example.org/dl"});
    const Prompt &dialog = c.prompts.asked.last();
    EXPECT_EQ(dialog.title, "Update available");
    EXPECT_EQ(dialog.body, "Faster.\n\nLatest version: 2.0\nDownload: https://example.org/dl");
    EXPECT_EQ(dialog.buttons.value(1).text, "Open site");
}

TEST(UpdateChecker, ChecksEverySixHoursOnceStarted)
{
    Checker c;
    EXPECT_EQ(c.checker.checkInterval(), 6h);
    QSignalSpy finished(&c.checker, &UpdateChecker::checkFinished);
    c.checker.setCheckInterval(10ms);
    c.checker.startUpdateChecks();
    EXPECT_TRUE(c.checker.periodicChecksActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished.size() >= 2; }));
}

TEST(UpdateChecker, CheckerMayGoAwayWhileACheckWaits)
{
    test::LocalHttpServer server;
    server.setHandler([](const auto &) {
        test::LocalHttpServer::Response response;
        response.silent = true;
        return response;
    });
    test::ScriptedUserPrompts prompts;
    auto checker = std::make_unique<UpdateChecker>(prompts);
    checker->setEndpoint(QString::fromLatin1(server.baseUrl()) + QLatin1String(kUpdateCheckPath));
    checker->setAppVersion(QStringLiteral("1.0"));
    checker->setTimeouts({40ms, 40ms, 40ms});
    auto check = checker->checkForUpdates();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !server.requests.isEmpty(); }));
    checker.reset();
    test::runTask(std::move(check));
}
