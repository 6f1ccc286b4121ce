// The safe overwrite over the in-memory device: whatever fails, the device ends with the
// previous or the new mission whole, a verified backup exists and the result says which.

#include "memory_transport.h"
#include "qt_printers.h"

#include "core/errors.h"
#include "kmz_fixtures.h"
#include "missions/mission_backup.h"
#include "missions/mission_transfer.h"
#include "missions/waypoint_root_memory.h"
#include "test_support.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::test;
using Fault = MemoryTransport::Fault;
using Status = SafeOverwriteResult::Status;

namespace {

const QString kTransferUuid = QStringLiteral("5f0c7e2a-1b2c-4d3e-8f90-a1b2c3d4e5f6");
const QString kLowercaseRoot = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/waypoint");
const QString kKmz = missionKmzPathIn(kLowercaseRoot, kTransferUuid);
const QString kPreview =
    kLowercaseRoot + "/map_preview/" + kTransferUuid + "/" + kTransferUuid + ".jpg";

QCoro::Task<std::optional<QByteArray>> noPreview(QByteArray, QString)
{
    co_return std::nullopt;
}

class MissionTransferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        roots = {};
        oldKmz = makeKmz(syntheticWaylines(4));
        newKmz = makeKmz(syntheticWaylines(9));
        transport.addFile(kKmz, oldKmz, QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
        transport.addFile(kPreview, "old preview");
        target.uuid = kTransferUuid;
        target.kmzPath = kKmz;
        target.previewPath = kPreview;
        target.hasPreview = true;
        target.modifiedAt = QDateTime(QDate(2024, 3, 1), QTime(10, 0));
    }

    SafeOverwriteRequest request(const QByteArray &bytes)
    {
        SafeOverwriteRequest r;
        r.device = device;
        r.target = target;
        r.missionBytes = bytes;
        r.sourceLabel = QStringLiteral("route.kmz");
        r.backupsRoot = backups.path();
        r.renderPreview = &noPreview;
        r.cancellation = token;
        r.progress = [this](TransferStep step) {
            steps << step;
        };
        return r;
    }

    SafeOverwriteResult send(SafeOverwriteRequest r)
    {
        MissionService service(
            transport, roots, [this](const QString &l) { log << l; }, MissionServiceHooks{});
        return runTask(overwriteMissionSafely(service, std::move(r), {}));
    }

    QStringList backupFiles() const
    {
        QStringList files;
        QDirIterator it(backups.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }

    static QStringList stagingFolders()
    {
        return QDir::temp().entryList({"veltolink_overwrite_*"}, QDir::Dirs);
    }

    QTemporaryDir backups;
    QTemporaryDir privateTemp;
    ScopedEnv tmpEnv{"TMPDIR", privateTemp.path().toUtf8()};
    MemoryTransport transport;
    WaypointRootMemory roots;
    Device device{QStringLiteral("SERIAL1"), {}, ConnectionType::mtp};
    Mission target;
    CancellationTokenPtr token = CancellationToken::create();
    QList<TransferStep> steps;
    QStringList log;
    QByteArray oldKmz;
    QByteArray newKmz;
};

TEST_F(MissionTransferTest, FaultsAfterTheDeviceMayHaveChangedEndWithTheOldMissionBack)
{
    struct Case {
        const char *name;
        Fault fault;
        int hits;
        Status status;
    };
    const Case cases[] = {
        {"push fails, nothing written", Fault::pushFailsWritingNothing, 1, Status::restored},
        {"push writes half then fails", Fault::pushWritesHalfThenFails, 1, Status::restored},
        {"push exits 0 with one byte changed", Fault::pushFlipsOneByte, 1, Status::restored},
        {"push exits 0 with an empty file", Fault::pushLeavesEmptyFile, 1, Status::restored},
        {"read-back fails", Fault::readAfterPushFails, 1, Status::restored},
        // The first restore attempt meets the same fault; the second one gets through.
        {"restore needs its second attempt", Fault::pushWritesHalfThenFails, 2, Status::restored},
        {"every push breaks", Fault::pushWritesHalfThenFails, 100, Status::restoreFailed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        steps.clear();
        transport.fault = c.fault;
        transport.faultHits = c.hits;

        const SafeOverwriteResult result = send(request(newKmz));

        EXPECT_EQ(result.status, c.status);
        EXPECT_FALSE(result.failure.isEmpty());
        EXPECT_EQ(readFile(result.backup.kmzPath), oldKmz);
        if (c.status == Status::restored) {
            EXPECT_EQ(transport.bytesOf(kKmz), oldKmz);
            EXPECT_EQ(result.outcomeText(), "device restored to the previous version");
        } else {
            EXPECT_EQ(result.outcomeText(), "restore failed; the previous version is at " +
                                                QDir::toNativeSeparators(result.backup.kmzPath));
        }
        EXPECT_EQ(steps.first(), TransferStep::backingUp);
        EXPECT_EQ(steps.last(), TransferStep::restoring);
        // The preview is only sent after the mission file was read back whole.
        EXPECT_EQ(transport.bytesOf(kPreview), "old preview");
        EXPECT_TRUE(stagingFolders().isEmpty());
        EXPECT_EQ(transport.cancellation, nullptr);
        transport = {};
    }
}

TEST_F(MissionTransferTest, SuccessfulSendReadsBackBeforeThePreviewAndKeepsTheBackup)
{
    const SafeOverwriteResult result = send(request(newKmz));
    ASSERT_EQ(result.status, Status::sent) << result.failure.toStdString();
    EXPECT_EQ(transport.bytesOf(kKmz), newKmz);
    EXPECT_EQ(steps, (QList<TransferStep>{TransferStep::backingUp, TransferStep::sending,
                                          TransferStep::checking}));
    const qsizetype push = transport.calls.indexOf("pushFile " + kKmz);
    const qsizetype readBack = transport.calls.lastIndexOf("readFileBytes " + kKmz);
    EXPECT_GT(readBack, push);
    EXPECT_EQ(backupFiles().size(), 2);
    EXPECT_EQ(readFile(result.backup.kmzPath), oldKmz);
    EXPECT_EQ(readFile(*result.backup.previewPath), "old preview");
    EXPECT_TRUE(result.outcomeText().isEmpty());
}

TEST_F(MissionTransferTest, RefusalsLeaveTheDeviceUntouchedAndNoBackupBehind)
{
    struct Case {
        const char *name;
        QByteArray source;
        QByteArray deviceFile;
        Fault fault;
        bool force;
        const char *message;
    };
    const QByteArray noWaypoints = makeKmz(syntheticWaylines(0));
    const Case cases[] = {
        {"corrupt source",
         newKmz.left(newKmz.size() - 30),
         {},
         Fault::none,
         false,
         "not a readable DJI waypoint mission"},
        {"source without waypoints", noWaypoints, {}, Fault::none, false, "not a readable"},
        {"backup pull truncated with success",
         newKmz,
         {},
         Fault::pullTruncates,
         false,
         "differs from the device's file"},
        {"device file unreadable", newKmz, "garbage", Fault::none, false,
         "not a readable waypoint mission"},
        {"device file unreadable, forced", newKmz, "garbage", Fault::none, true, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        QDir(backups.path()).removeRecursively();
        QDir().mkpath(backups.path());
        if (!c.deviceFile.isEmpty())
            transport.addFile(kKmz, c.deviceFile);
        const QByteArray before = transport.bytesOf(kKmz);
        transport.fault = c.fault;
        SafeOverwriteRequest r = request(c.source);
        r.force = c.force;
        if (!c.message) {
            const SafeOverwriteResult result = send(std::move(r));
            EXPECT_EQ(result.status, Status::sent);
            EXPECT_EQ(transport.bytesOf(kKmz), newKmz);
            EXPECT_EQ(readFile(result.backup.kmzPath), before);
        } else {
            try {
                send(std::move(r));
                ADD_FAILURE() << "no error";
            } catch (const StateError &error) {
                EXPECT_TRUE(error.text().contains(c.message)) << error.text().toStdString();
            }
            EXPECT_TRUE(transport.writeCalls().isEmpty())
                << transport.writeCalls().join(", ").toStdString();
            EXPECT_EQ(transport.bytesOf(kKmz), before);
            EXPECT_TRUE(backupFiles().isEmpty()) << backupFiles().join(", ").toStdString();
        }
        EXPECT_TRUE(stagingFolders().isEmpty());
        transport = {};
    }
}

TEST_F(MissionTransferTest, CancelMidPushRestoresAndCancelBeforeSendingChangesNothing)
{
    transport.onPush = [this] {
        token->cancel();
    };
    const SafeOverwriteResult result = send(request(newKmz));
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.status, Status::restored);
    EXPECT_EQ(result.failure, "cancelled");
    EXPECT_EQ(transport.bytesOf(kKmz), oldKmz);
    EXPECT_TRUE(stagingFolders().isEmpty());

    transport = {};
    SetUp();
    transport.calls.clear();
    SafeOverwriteRequest r = request(newKmz);
    r.progress = [this](TransferStep step) {
        if (step == TransferStep::backingUp)
            token->cancel();
    };
    token = CancellationToken::create();
    r.cancellation = token;
    EXPECT_THROW(send(std::move(r)), StateError);
    EXPECT_TRUE(transport.writeCalls().isEmpty());
    EXPECT_EQ(transport.bytesOf(kKmz), oldKmz);
}

TEST_F(MissionTransferTest, BackupFoldersNeverCollide)
{
    const QDateTime moment(QDate(2025, 6, 1), QTime(12, 0, 0, 250));
    const QString first = createMissionBackupFolder(backups.path(), device, kTransferUuid, moment);
    writeFile(first + "/" + kTransferUuid + ".kmz", "first");
    const QString second = createMissionBackupFolder(backups.path(), device, kTransferUuid, moment);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.endsWith("20250601-120000-250")) << first.toStdString();
    EXPECT_EQ(readFile(first + "/" + kTransferUuid + ".kmz"), "first");
    EXPECT_EQ(listMissionBackups(backups.path(), device, kTransferUuid),
              (QStringList{second, first}));
}

// Device ids and file names come from the device: each becomes one folder name that every
// system can create, never a path out of the backups folder.
TEST(MissionBackupFolders, DeviceGivenNamesBecomeFolderNamesEverySystemAccepts)
{
    struct Case {
        const char *id;
        const char *folder;
    };
    const Case cases[] = {
        {"R58M12345", "R58M12345"},
        {"NUL", "_NUL"},
        {"con", "_con"},
        {"COM1", "_COM1"},
        {"lpt9.kmz", "_lpt9.kmz"},
        {"CONSOLE", "CONSOLE"},
        {"AUX_1", "AUX_1"},
        {"../..", "_._.."},
        {"\\\\?\\usb#vid_2ca3&pid_1020", "_usb_vid_2ca3_pid_1020"},
        {"", "device"},
    };
    for (const Case &c : cases) {
        const Device device{QString::fromLatin1(c.id), QStringLiteral("Phone"),
                            ConnectionType::adb};
        EXPECT_EQ(missionBackupsFolder(QStringLiteral("/b"), device, QStringLiteral("U")),
                  QStringLiteral("/b/%1/U").arg(QLatin1String(c.folder)))
            << c.id;
    }
}

} // namespace
