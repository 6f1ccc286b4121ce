#include "qt_printers.h"
#include "transports/mtp/mtp_transport.h"

#include "hang_runner.h"
#include "mtp_fake_device.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace velto;
using namespace std::chrono_literals;
using velto::test::FakeWpdWorld;
using velto::test::kStorage;
using velto::test::readFile;
using velto::test::runTask;
using velto::test::writeFile;

namespace {

const QString kRemote = QStringLiteral("/sdcard/DCIM/mission.kmz");

struct PhoneWithCourier {
    FakeWpdWorld world;
    Device device;
    QString local;

    PhoneWithCourier()
    {
        world.addDevice(QStringLiteral("Pixel"));
        device = world.deviceRecord(QStringLiteral("Pixel"));
        QDir().mkpath(
            world.devicePath(QStringLiteral("Pixel"), kStorage + QStringLiteral("/DCIM")));
        world.installCourier();
        local = writeFile(world.tempPath() + QStringLiteral("/staging/mission.kmz"), "local bytes");
    }
    QString remoteOnDisk() const
    {
        return world.devicePath(QStringLiteral("Pixel"),
                                kStorage + QStringLiteral("/DCIM/mission.kmz"));
    }
    // The first word of each courier run: "read", "scan" or the device path (overwrite).
    QStringList courierJobs() const
    {
        QStringList jobs;
        for (const QString &line : world.courierLog()) {
            const QString first = line.section(QStringLiteral(" | "), 0, 0);
            jobs << (first == QLatin1String("read") || first == QLatin1String("scan")
                         ? first
                         : QStringLiteral("overwrite"));
        }
        return jobs;
    }
};

} // namespace

TEST(MtpCourierJobs, PushToANewRemoteFileNeverStartsTheCourier)
{
    PhoneWithCourier phone;
    MtpTransport transport(phone.world.options());
    runTask(transport.pushFile(phone.device, phone.local, kRemote));
    EXPECT_TRUE(phone.courierJobs().isEmpty());
    EXPECT_EQ(phone.world.startedActions(),
              (QStringList{QStringLiteral("exists"), QStringLiteral("push")}));
    EXPECT_EQ(readFile(phone.remoteOnDisk()), QByteArray("local bytes"));
}

TEST(MtpCourierJobs, PushOverAnExistingFileUsesTheCourierAndFallsBackWhenItFails)
{
    for (const char *overwriteMode : {"normal", "fail"}) {
        PhoneWithCourier phone;
        writeFile(phone.remoteOnDisk(), "old bytes");
        phone.world.setEnv("FAKE_COURIER_OVERWRITE", overwriteMode);
        MtpTransport transport(phone.world.options());
        runTask(transport.pushFile(phone.device, phone.local, kRemote));
        const bool courierWorks = QByteArray(overwriteMode) == "normal";
        EXPECT_EQ(phone.courierJobs(), QStringList{QStringLiteral("overwrite")}) << overwriteMode;
        EXPECT_EQ(phone.world.startedActions(),
                  courierWorks ? QStringList{QStringLiteral("exists")}
                               : (QStringList{QStringLiteral("exists"), QStringLiteral("push")}))
            << overwriteMode;
        EXPECT_EQ(readFile(phone.remoteOnDisk()), QByteArray("local bytes")) << overwriteMode;
    }
}

TEST(MtpCourierJobs, WithoutTheCourierEveryJobGoesThroughTheScript)
{
    PhoneWithCourier phone;
    writeFile(phone.remoteOnDisk(), "old bytes");
    MtpTransportOptions options = phone.world.options();
    options.courier.candidates =
        QStringList{phone.world.tempPath() + QStringLiteral("/absent/mtp_courier")};
    MtpTransport transport(options);
    runTask(transport.pushFile(phone.device, phone.local, kRemote));
    EXPECT_EQ(runTask(transport.readFileBytes(phone.device, kRemote)), QByteArray("local bytes"));
    EXPECT_TRUE(runTask(transport.scanWindowsDjiMissions(phone.device, {})).isEmpty());
    EXPECT_TRUE(phone.courierJobs().isEmpty());
    EXPECT_EQ(phone.world.startedActions(),
              (QStringList{QStringLiteral("push"), QStringLiteral("pull"),
                           QStringLiteral("scan-dji-missions")}));
}

TEST(MtpCourierJobs, ReadUsesTheCouriersBytes)
{
    PhoneWithCourier phone;
    writeFile(phone.remoteOnDisk(), QByteArray("PK\x03\x04\x00\xff", 6));
    MtpTransport transport(phone.world.options());
    EXPECT_EQ(runTask(transport.readFileBytes(phone.device, kRemote)),
              QByteArray("PK\x03\x04\x00\xff", 6));
    EXPECT_TRUE(phone.world.startedActions().isEmpty());

    // Zero bytes from the courier are "nothing", and the script is not asked.
    writeFile(phone.remoteOnDisk(), QByteArray());
    EXPECT_FALSE(runTask(transport.readFileBytes(phone.device, kRemote)).has_value());
    EXPECT_TRUE(phone.world.startedActions().isEmpty());
}

TEST(MtpCourierJobs, AFailedOrHangingReadFallsBackToTheScriptsPull)
{
    for (const char *readMode : {"fail", "hang"}) {
        PhoneWithCourier phone;
        writeFile(phone.remoteOnDisk(), "device bytes");
        phone.world.setEnv("FAKE_COURIER_READ", readMode);
        const bool hangs = QByteArray(readMode) == "hang";
        MtpTransportOptions options = phone.world.options();
        // The hanging courier sleeps for a minute; it is ended as the deadline would end it.
        options.courier.processRunner = velto::test::hangsEndAsTimeouts();
        MtpTransport transport(options);
        velto::test::DiagnosticsTail log;
        EXPECT_EQ(runTask(transport.readFileBytes(phone.device, kRemote)),
                  QByteArray("device bytes"))
            << readMode;
        EXPECT_EQ(phone.courierJobs(), QStringList{QStringLiteral("read")}) << readMode;
        EXPECT_EQ(phone.world.startedActions(), QStringList{QStringLiteral("pull")}) << readMode;
        // A read cut off by the deadline counts as exit status -1.
        EXPECT_TRUE(log.appended().contains(hangs
                                                ? QLatin1String("[MTP/WPD] native-read exit=-1")
                                                : QLatin1String("[MTP/WPD] native-read exit=1 "
                                                                "stderr=read failed: 0x80070490")))
            << readMode;
    }
}

// The overwrite's and the scan's last-resort deadlines are minutes long; the hanging
// courier is ended as they would end it.
TEST(MtpCourierJobs, AHangingOverwriteOrScanFallsBackToTheScript)
{
    for (const bool overwrite : {true, false}) {
        SCOPED_TRACE(overwrite ? "overwrite" : "scan");
        PhoneWithCourier phone;
        writeFile(phone.remoteOnDisk(), "old bytes");
        phone.world.setEnv(overwrite ? "FAKE_COURIER_OVERWRITE" : "FAKE_COURIER_SCAN", "hang");
        MtpTransportOptions options = phone.world.options();
        options.courier.processRunner = velto::test::hangsEndAsTimeouts();
        MtpTransport transport(options);
        velto::test::DiagnosticsTail log;
        if (overwrite) {
            runTask(transport.pushFile(phone.device, phone.local, kRemote));
            EXPECT_EQ(phone.courierJobs(), QStringList{QStringLiteral("overwrite")});
            EXPECT_EQ(phone.world.startedActions(),
                      (QStringList{QStringLiteral("exists"), QStringLiteral("push")}));
            EXPECT_EQ(readFile(phone.remoteOnDisk()), QByteArray("local bytes"));
            EXPECT_TRUE(
                log.appended().contains(QLatin1String("[MTP/WPD] native-overwrite exit=124")));
        } else {
            runTask(transport.scanWindowsDjiMissions(phone.device, {}));
            EXPECT_EQ(phone.courierJobs(), QStringList{QStringLiteral("scan")});
            EXPECT_EQ(phone.world.startedActions(),
                      QStringList{QStringLiteral("scan-dji-missions")});
            EXPECT_TRUE(log.appended().contains(QLatin1String("[MTP/WPD] native-scan exit=124")));
        }
    }
}

TEST(MtpCourierJobs, ScanAnswerFromTheCourierIsFinalUnlessItIsNotJson)
{
    const struct {
        const char *mode;
        bool scriptAsked;
    } cases[] = {
        {"output:[]", false},
        {"output:  \n", false},
        {"output:[{\"uuid\":\"u\"},5,\"x\"]", false},
        {"output:not json at all", true},
        {"output:{\"uuid\":\"u\"}", true},
        {"fail", true},
    };
    for (const auto &c : cases) {
        PhoneWithCourier phone;
        phone.world.setEnv("FAKE_COURIER_SCAN", c.mode);
        MtpTransport transport(phone.world.options());
        const QList<QVariantMap> missions = runTask(transport.scanWindowsDjiMissions(
            phone.device, QStringList{QStringLiteral("Android/data/dji.go.v5/files/Waypoint")}));
        EXPECT_EQ(phone.courierJobs(), QStringList{QStringLiteral("scan")}) << c.mode;
        EXPECT_EQ(!phone.world.startedActions().isEmpty(), c.scriptAsked) << c.mode;
        if (QByteArray(c.mode).contains("5,")) {
            ASSERT_EQ(missions.size(), 1);
            EXPECT_EQ(missions.first().value(QStringLiteral("uuid")).toString(),
                      QStringLiteral("u"));
        }
    }
}

TEST(MtpCourierJobs, ScanPassesTheSearchListsJoinedWithSemicolons)
{
    PhoneWithCourier phone;
    MtpTransport transport(phone.world.options());
    runTask(transport.scanWindowsDjiMissions(
        phone.device, QStringList{QStringLiteral("/sdcard/a"), QStringLiteral("b")}));
    ASSERT_EQ(phone.world.courierLog().size(), 1);
    EXPECT_EQ(
        phone.world.courierLog().first(),
        QStringLiteral("scan | ") + velto::test::fakeShellPath(QStringLiteral("Pixel")) +
            QStringLiteral(" | dji.go.v5;dji.go.v4;com.dji.industry.pilot | Waypoint;waypoint | "
                           "/sdcard/a;b"));
}
