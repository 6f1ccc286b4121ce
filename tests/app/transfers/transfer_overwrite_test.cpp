// The send flow over in-memory devices: what stops it before the device is touched, what a
// successful send changes (device, list, counters, events, notices), and the faults after
// which the device still holds one whole mission.

#include "transfer_fixture.h"

#include "app/library/send_refusal.h"
#include "app/transfers/transfer_gates.h"
#include "l10n/app_localizations.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace velto;
using namespace velto::app;
using namespace velto::test;
using Fault = MemoryTransport::Fault;

namespace {

// The text of a key up to its first placeholder.
QString stemOf(const char *key)
{
    const QString text = l10n::tr(QString::fromLatin1(key));
    return text.left(text.indexOf(QLatin1Char('{')));
}

QString withCount(const char *key, int count)
{
    return l10n::tr(QString::fromLatin1(key), {{QStringLiteral("count"), QString::number(count)}});
}

} // namespace

namespace {

// Button indexes of the dialogs the flow shows.
constexpr int kGateProceed = 1;
constexpr int kGateCancel = 0;
constexpr int kYes = 1;
constexpr int kNo = 0;

class TransferOverwriteTest : public TransferFixture {
public:
    void send(const LocalMission &source)
    {
        runTask(controller->sendLocalMissionToSelectedDevice(source));
    }
    const Prompt *askedTitled(const QString &title) const
    {
        for (const Prompt &prompt : prompts.asked) {
            if (prompt.title == title)
                return &prompt;
        }
        return nullptr;
    }
};

TEST_F(TransferOverwriteTest, NothingHappensWithoutBothSelections)
{
    runTask(controller->sendSelectedLocalMissionToDevice());
    EXPECT_TRUE(lines.contains("No local mission selected."));

    const LocalMission source = addLocal("route.kmz", veltoKmz(9));
    send(source);
    EXPECT_TRUE(lines.contains("Select both a device mission and a local mission first."));
    EXPECT_TRUE(prompts.asked.isEmpty());
    EXPECT_EQ(dev().bytesOf(target.kmzPath), oldKmz);
}

TEST_F(TransferOverwriteTest, RefusalsAtEachQuestionLeaveTheDeviceAndCountersAlone)
{
    struct Case {
        const char *name;
        bool mandatoryUpdate;
        QList<int> answers;
        const char *line;
    };
    const Case cases[] = {
        {"mandatory update refused",
         true,
         {kGateCancel},
         "Send to device cancelled due to mandatory update warning."},
        {"mandatory update dismissed",
         true,
         {-1},
         "Send to device cancelled due to mandatory update warning."},
        {"author warning refused",
         false,
         {kGateCancel},
         "Send to device cancelled after mission source warning."},
        {"confirmation declined", false, {kGateProceed, kNo}, "Send to device cancelled."},
        {"confirmation closed",
         true,
         {kGateProceed, kGateProceed, -1},
         "Send to device cancelled."},
    };
    connect();
    const LocalMission source = addLocal("route.kmz", missionKmz(9));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        events.clear();
        prompts.asked.clear();
        updateInfo.reset();
        if (c.mandatoryUpdate)
            updateInfo = UpdateInfo{true, true, "9.0.0", "", "", ""};
        prompts.answers.clear();
        for (int a : c.answers)
            prompts.answers.enqueue(a);
        send(source);
        EXPECT_TRUE(lines.contains(c.line)) << lines.join('\n').toStdString();
        EXPECT_EQ(dev().bytesOf(target.kmzPath), oldKmz);
        EXPECT_TRUE(dev().writeCalls().isEmpty());
        EXPECT_FALSE(eventNames().contains("import_start"));
        EXPECT_EQ(counters.mandatoryUpdateTransferCount(), 0);
        EXPECT_EQ(counters.nonVeltoTransferCount(), 0);
        EXPECT_FALSE(controller->isSendingMission());
    }
}

TEST_F(TransferOverwriteTest, StagedSendBacksUpChecksAndListsTheTargetAsNew)
{
    connect();
    const QByteArray newKmz = missionKmz(9);
    const LocalMission source = addLocal("route.kmz", newKmz);
    QSignalSpy steps(controller.get(), &TransferController::transferStepChanged);
    setAnswers({kGateProceed, kYes});
    send(source);

    EXPECT_EQ(dev().bytesOf(target.kmzPath), newKmz);
    ASSERT_EQ(backupFiles().size(), 2) << backupFiles().join(", ").toStdString();
    EXPECT_TRUE(stagingFolders().isEmpty());
    EXPECT_TRUE(lines.contains("Sending local mission \"route.kmz\" to device mission " +
                               kTargetUuid + "..."));
    EXPECT_TRUE(
        lines.contains("Prepared staged overwrite KMZ for MTP mission " + kTargetUuid + "."));
    EXPECT_TRUE(lines.contains("Overwrite completed: " + source.path + " -> " + target.kmzPath));
    EXPECT_TRUE(
        lines.contains("Device preview cache invalidated for mission " + kTargetUuid + "."));
    ASSERT_EQ(prompts.notices.size(), 1);
    EXPECT_EQ(prompts.notices[0].text, "Mission sent to device");
    EXPECT_EQ(prompts.notices[0].durationMs, 2000);

    // Staged kinds list the target with the current time; the waypoint task, resumed after
    // the send, then reads the new file's count.
    const Mission listed = *deviceMissions.selectedMission();
    EXPECT_EQ(listed.uuid, kTargetUuid);
    EXPECT_EQ(listed.modifiedAt, now);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return deviceMissions.selectedMission()->waypointCount == 9; }, 5000));

    // Not made with our tools: warned once, counted once; no update gate was shown.
    EXPECT_EQ(eventNames(), (QStringList{"non_velto_detected", "import_start", "import_ok"}));
    EXPECT_EQ(events[0].options.detectedAuthor, "missing");
    EXPECT_EQ(counters.nonVeltoTransferCount(), 1);
    EXPECT_EQ(counters.mandatoryUpdateTransferCount(), 0);

    // The row shows each step and is cleared at the end.
    QStringList shown;
    for (const QList<QVariant> &args : steps) {
        const auto text = args.at(1).value<std::optional<QString>>();
        shown << text.value_or("<done>");
    }
    EXPECT_EQ(shown.first(), l10n::tr(QStringLiteral("transferBackingUp")));
    EXPECT_TRUE(shown.contains(l10n::tr(QStringLiteral("transferSending"))));
    EXPECT_TRUE(shown.contains(l10n::tr(QStringLiteral("transferChecking"))));
    EXPECT_EQ(shown.last(), "<done>");
    EXPECT_FALSE(controller->isSendingMission());
}

TEST_F(TransferOverwriteTest, ConfirmationShowsBothPreviewsBothCountsAndWaypointWarnings)
{
    struct Case {
        int waypoints;
        PromptIcon icon;
        const char *warningKey;
    };
    const Case cases[] = {
        {99, PromptIcon::none, nullptr},
        {100, PromptIcon::warning, "waypointsManyWarning"},
        {251, PromptIcon::error, "waypointsFarTooManyWarning"},
    };
    connect();
    // The question is asked at once; its previews arrive later.
    QList<bool> loadingWhenAsked;
    prompts.onAsk = [&loadingWhenAsked](const Prompt &prompt) {
        for (const PromptPreview &preview : prompt.previews)
            loadingWhenAsked << !preview.picture->isResolved();
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.waypoints);
        prompts.asked.clear();
        loadingWhenAsked.clear();
        // The local preview's rendering is held, so the question can only have been asked
        // before it was ready.
        renderer.autoFinish = false;
        const LocalMission source =
            addLocal(QString("wp%1.kmz").arg(c.waypoints), veltoKmz(c.waypoints));
        setAnswers({kNo});
        send(source);
        ASSERT_EQ(prompts.asked.size(), 1);
        const Prompt &confirm = prompts.asked[0];
        EXPECT_EQ(confirm.title, "Confirm overwrite?");
        EXPECT_EQ(confirm.widthPx, 760);
        ASSERT_EQ(confirm.previews.size(), 2);
        EXPECT_EQ(confirm.previews[0].label, "Device");
        EXPECT_EQ(confirm.previews[1].label, "Local");
        // A finished device read may already be there; the local one cannot.
        ASSERT_EQ(loadingWhenAsked.size(), 2);
        EXPECT_TRUE(loadingWhenAsked[1]);
        for (int i = 0; i < renderer.jobs.size(); ++i) {
            if (!renderer.jobs[i].finished)
                renderer.finish(i, Preview{});
        }
        renderer.autoFinish = true;
        // Both arrive (here without a picture) after the question was asked.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return confirm.previews[0].picture->isResolved() &&
                   confirm.previews[1].picture->isResolved();
        }));
        EXPECT_EQ(confirm.picturesSeparator, QString(QChar(0x2190)));
        EXPECT_TRUE(confirm.body.contains("Do you want to overwrite this mission?"));
        EXPECT_TRUE(confirm.body.contains(stemOf("overwriteWaypointCounts")));
        EXPECT_EQ(confirm.icon, c.icon);
        EXPECT_EQ(confirm.body.contains(withCount("waypointsManyWarning", c.waypoints)) ||
                      confirm.body.contains(withCount("waypointsFarTooManyWarning", c.waypoints)),
                  c.warningKey != nullptr);
        if (c.warningKey) {
            EXPECT_TRUE(confirm.body.contains(withCount(c.warningKey, c.waypoints)))
                << confirm.body.toStdString();
        }
        EXPECT_EQ(confirm.buttons.size(), 2);
        EXPECT_EQ(confirm.buttons[0].text, "No");
        EXPECT_EQ(confirm.buttons[1].text, "Yes");
        EXPECT_TRUE(confirm.buttons[1].isDefault);
    }
}

TEST_F(TransferOverwriteTest, GateCountdownsFollowTheCountersAndPassedGatesAreCounted)
{
    QDir().mkpath(backups.path() + "/support");
    writeFile(backups.path() + "/support/mandatory_update_transfer_count.txt", "5");
    writeFile(backups.path() + "/support/non_velto_transfer_count.txt", "20");
    counters.initMandatoryUpdateTransferCounter();
    counters.initNonVeltoTransferCounter();
    updateInfo = UpdateInfo{true, true, "9.0.0", "  https://example.test/download/x  ", "", ""};
    connect();
    const LocalMission source = addLocal("route.kmz", missionKmz(9));
    setAnswers({kGateProceed, kGateProceed, kYes});
    send(source);

    const Prompt *update = askedTitled("Update recommended");
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->widthPx, 520);
    EXPECT_FALSE(update->dismissable);
    EXPECT_EQ(update->buttons[1].countdownSeconds, 3);
    EXPECT_EQ(update->buttons[1].text, "Proceed with mission transfer");
    EXPECT_EQ(update->buttons[1].countdownText, "Proceed with mission transfer ({seconds}s)");
    EXPECT_EQ(update->linkText, "https://example.test/download/x");
    update->onLink();
    EXPECT_EQ(opened, (QStringList{"https://example.test/download/x"}));
    const Prompt *source_ = askedTitled("Mission source warning");
    ASSERT_NE(source_, nullptr);
    EXPECT_EQ(source_->buttons[1].countdownSeconds, 3);

    EXPECT_EQ(counters.mandatoryUpdateTransferCount(), 6);
    EXPECT_EQ(counters.nonVeltoTransferCount(), 21);
    EXPECT_EQ(readFile(backups.path() + "/support/mandatory_update_transfer_count.txt"), "6");
}

TEST(TransferGateCountdowns, FollowTheTransfersAlreadyMade)
{
    const std::pair<int, int> mandatory[] = {{0, 0}, {4, 0}, {5, 3}, {11, 9}, {12, 10}, {400, 10}};
    for (const auto &[count, seconds] : mandatory)
        EXPECT_EQ(TransferGates::mandatoryUpdateCountdownSeconds(count), seconds) << count;
    const std::pair<int, int> nonVelto[] = {{0, 0}, {19, 0}, {20, 3}, {1000, 3}};
    for (const auto &[count, seconds] : nonVelto)
        EXPECT_EQ(TransferGates::nonVeltoCountdownSeconds(count), seconds) << count;
}

TEST(TransferGates, GatesDestroyedWhileTheFileIsReadAskNothingAndStop)
{
    QTemporaryDir folder;
    const QString path = writeFile(folder.filePath("route.kmz"), makeKmz(syntheticWaylines(3)));
    ScriptedUserPrompts prompts;
    TransferCounters counters;
    auto gates = std::make_unique<TransferGates>(prompts, counters, TransferGateOptions{});
    // The inspection runs off the event loop; the window (and the gates) may close meanwhile.
    QCoro::Task<AuthorGateResult> pending =
        gates->ensureVeltoAuthorWarningAccepted(LocalMission{"route.kmz", path, {}, {}});
    gates.reset();
    const AuthorGateResult result = runTask(std::move(pending));
    EXPECT_FALSE(result.proceed);
    EXPECT_TRUE(prompts.asked.isEmpty());
}

TEST_F(TransferOverwriteTest, AMissionWithoutPreviewTargetSendsTheFileAndSkipsThePreview)
{
    dev().entries.remove(*target.previewPath);
    connect();
    ASSERT_FALSE(target.hasPreview);
    const LocalMission source = addLocal("route.kmz", veltoKmz(9));
    setAnswers({kYes});
    send(source);
    EXPECT_EQ(dev().bytesOf(target.kmzPath), veltoKmz(9));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString &line) {
        return line.startsWith("Preview overwrite skipped: generated=true "
                               "targetPreviewAvailable=false targetPreviewPath=null");
    })) << lines.join('\n').toStdString();
    EXPECT_EQ(prompts.notices.last().text, "Mission sent to device");
}

TEST_F(TransferOverwriteTest, AnUnconvertiblePreviewFallsBackToTheLocalPicture)
{
    connect();
    const LocalMission source = addLocal("route.kmz", veltoKmz(9));
    setAnswers({kYes});
    send(source);
    // The manual renderer's picture is no PNG, so no JPEG can be made of it.
    EXPECT_TRUE(lines.contains("Primary preview generation returned empty for \"route.kmz\". "
                               "Trying fallback preview loader..."));
    EXPECT_EQ(dev().bytesOf(*target.previewPath), "png:" + source.name.toUtf8())
        << lines.join('\n').toStdString();
}

class AdbTransferTest : public TransferFixture {
protected:
    AdbTransferTest()
        : TransferFixture(ConnectionType::adb)
    {
    }
};

TEST_F(AdbTransferTest, AdbSendKeepsTheDateUntilTheTouchAndReloadsTheTarget)
{
    connect();
    const QByteArray newKmz = veltoKmz(9);
    const LocalMission source = addLocal("route.kmz", newKmz);
    setAnswers({kYes});
    runTask(controller->sendLocalMissionToSelectedDevice(source));

    EXPECT_EQ(dev().bytesOf(target.kmzPath), newKmz);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString &line) {
        return line.startsWith(
            "Prepared staged overwrite KMZ with destination timestamp 2024-03-01T10:00:00");
    })) << lines.join('\n').toStdString();
    // The preview always becomes "<uuid>.jpg" on Android.
    EXPECT_TRUE(
        dev().hasFile(kAdbRoot + "/map_preview/" + kTargetUuid + "/" + kTargetUuid + ".jpg"));
    EXPECT_TRUE(
        dev().writeCalls().contains("deleteFile " + kAdbRoot + "/map_preview/temp/temp.jpg"));
    EXPECT_TRUE(dev().writeCalls().contains("setFileModifiedNow " + kAdbRoot));
    // Reloaded from the device: the touched date, and the count read from the new file.
    const Mission listed = *deviceMissions.selectedMission();
    EXPECT_EQ(listed.modifiedAt, dev().now);
    EXPECT_EQ(eventNames(), (QStringList{"import_start", "import_ok"}));
    EXPECT_EQ(counters.nonVeltoTransferCount(), 0);
}

TEST_F(TransferOverwriteTest, FaultsLeaveOneWholeMissionABackupAndAFailureOnScreen)
{
    struct Case {
        const char *name;
        std::function<void(TransferOverwriteTest &)> arm;
        // The device ends with the old mission (else the new one, whole).
        bool oldMissionBack;
        bool backupExists;
        const char *noticePart;
    };
    const QByteArray newKmz = veltoKmz(9);
    const Case cases[] = {
        {"push fails",
         [](TransferOverwriteTest &t) { t.dev().fault = Fault::pushFailsWritingNothing; }, true,
         true, "transferRestored"},
        {"push writes half then fails (deadline passed)",
         [](TransferOverwriteTest &t) { t.dev().fault = Fault::pushWritesHalfThenFails; }, true,
         true, "transferRestored"},
        {"truncated write reported as success",
         [](TransferOverwriteTest &t) { t.dev().fault = Fault::pushLeavesEmptyFile; }, true, true,
         "transferRestored"},
        {"read-back differs",
         [](TransferOverwriteTest &t) { t.dev().fault = Fault::pushFlipsOneByte; }, true, true,
         "transferRestored"},
        {"preview upload fails after the mission upload",
         [](TransferOverwriteTest &t) { t.dev().failingPaths << *t.target.previewPath; }, true,
         true, "transferRestored"},
        {"device disappears mid-transfer",
         [](TransferOverwriteTest &t) {
             MemoryTransport *d = &t.dev();
             d->fault = Fault::pushWritesHalfThenFails;
             d->onPush = [d] {
                 for (auto it = d->entries.cbegin(); it != d->entries.cend(); ++it)
                     d->failingPaths << it.key();
             };
         },
         false, true, "transferRestoreFailed"},
        {"staging folder cannot be created",
         [](TransferOverwriteTest &t) {
             // A file where the temporary folder should be: no folder can be made in it.
             qputenv("TMPDIR", writeFile(t.backups.path() + "/tmpfile", "x").toUtf8());
         },
         true, true, "Cannot create a staging folder"},
        {"backup folder not writable",
         [](TransferOverwriteTest &t) {
             writeFile(t.backups.path() + "/backups", "a file where the folder should be");
         },
         true, false, "nothing was sent"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rebuild(ConnectionType::mtp);
        connect();
        const LocalMission source = addLocal("route.kmz", newKmz);
        c.arm(*this);
        setAnswers({kYes});
        prompts.notices.clear();
        events.clear();
        runTask(controller->sendLocalMissionToSelectedDevice(source));
        qputenv("TMPDIR", privateTemp.path().toUtf8());

        dev().failingPaths.clear();
        if (c.oldMissionBack) {
            EXPECT_EQ(dev().bytesOf(target.kmzPath), oldKmz);
        } else {
            // The backup is the whole copy of what the device held.
            EXPECT_EQ(readFile(backupFiles().filter(".kmz").value(0)), oldKmz);
        }
        EXPECT_EQ(!backupFiles().filter(".kmz").isEmpty(), c.backupExists);
        ASSERT_EQ(prompts.notices.size(), 1);
        EXPECT_EQ(prompts.notices[0].kind, NoticeKind::error);
        EXPECT_EQ(prompts.notices[0].durationMs, 3000);
        EXPECT_TRUE(prompts.notices[0].text.startsWith("Failed to send to device: "));
        EXPECT_TRUE(prompts.notices[0].text.contains(stemOf(c.noticePart)))
            << prompts.notices[0].text.toStdString();
        EXPECT_FALSE(noticeTexts().contains("Mission sent to device"));
        EXPECT_EQ(eventNames().last(), "import_fail");
        EXPECT_EQ(events.last().options.result, "exception");
        EXPECT_EQ(events.last().options.extra.value("target_uuid").toString(), kTargetUuid);
        EXPECT_TRUE(stagingFolders().isEmpty());
        EXPECT_EQ(counters.nonVeltoTransferCount(), 0);
        EXPECT_FALSE(controller->isSendingMission());
        QDir(backups.path()).removeRecursively();
        QDir().mkpath(backups.path());
    }
}

// The pilot's cancel says what became of the device, as the command line does; nothing of
// it reads as a failure.
TEST_F(TransferOverwriteTest, ACancelSaysWhetherTheDeviceWasTouched)
{
    struct Case {
        const char *name;
        // Arms the cancel on the given device.
        void (*arm)(MemoryTransport &device, TransferController *controller);
        const char *noticeKey;
    };
    const Case cases[] = {
        {"while backing up",
         [](MemoryTransport &device, TransferController *controller) {
             device.onPull = [controller] {
                 controller->cancelTransfer();
             };
         },
         "transferCancelledUnchanged"},
        {"mid-push",
         [](MemoryTransport &device, TransferController *controller) {
             device.onPush = [controller] {
                 controller->cancelTransfer();
             };
         },
         "transferCancelledRestored"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rebuild(ConnectionType::mtp);
        connect();
        const LocalMission source = addLocal("route.kmz", veltoKmz(9));
        c.arm(dev(), controller.get());
        setAnswers({kYes});
        prompts.notices.clear();
        runTask(controller->sendLocalMissionToSelectedDevice(source));

        EXPECT_EQ(dev().bytesOf(target.kmzPath), oldKmz);
        ASSERT_EQ(prompts.notices.size(), 1);
        EXPECT_EQ(prompts.notices[0].text, l10n::tr(c.noticeKey));
        EXPECT_EQ(prompts.notices[0].kind, NoticeKind::info);
        EXPECT_FALSE(controller->isSendingMission());
        EXPECT_FALSE(controller->runningStep().has_value());
        EXPECT_FALSE(controller->canCancelTransfer());
    }
}

// Missions with nothing DJI Fly can fly cannot be chosen to send, say why, and a send asked
// anyway (a drop, a file from elsewhere) stops before the first question.
TEST_F(TransferOverwriteTest, SourcesWithoutReadableWaypointsAreRefusedBeforeAnyQuestion)
{
    struct Case {
        const char *name;
        QByteArray kmz;
        // The refusal's text key; null: the mission can be sent.
        const char *reasonKey;
    };
    const Case cases[] = {
        {"readable", veltoKmz(3), nullptr},
        {"no waypoints", makeKmz(wpmlDocument("")), "sendRefusedNoWaypoints"},
        {"coordinates written as lon, lat",
         makeKmz(wpmlDocument(placemark("8.5417, 47.3769") + placemark("8.5420, 47.3770"))),
         "sendRefusedCoordinates"},
        {"waylines not readable", makeKmz("not xml at all <"), "sendRefusedNoWaypoints"},
    };
    connect();
    QTemporaryDir elsewhere;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString outside = writeFile(elsewhere.filePath("outside.kmz"), c.kmz);
        const LocalMission fromFile = readLocalMissionFile(outside);
        const std::optional<QString> reason = sendRefusalReason(fromFile);
        const QList<MenuEntry> menu = LocalLibrary::contextMenuEntries(fromFile);
        ASSERT_EQ(menu.first().value, "send_to_device");
        if (!c.reasonKey) {
            EXPECT_FALSE(reason.has_value());
            EXPECT_TRUE(menu.first().enabled);
            continue;
        }
        ASSERT_TRUE(reason.has_value());
        EXPECT_EQ(*reason, l10n::tr(c.reasonKey));
        EXPECT_FALSE(menu.first().enabled);
        EXPECT_EQ(menu.first().toolTip, *reason);

        prompts.asked.clear();
        prompts.notices.clear();
        controller->onLocalMissionDropped(outside, kTargetUuid);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.notices.isEmpty(); }, 5000));
        EXPECT_TRUE(prompts.asked.isEmpty());
        EXPECT_EQ(prompts.notices.first().text, *reason);
        EXPECT_TRUE(dev().writeCalls().isEmpty());
        EXPECT_EQ(dev().bytesOf(target.kmzPath), oldKmz);
    }
}

// A device file DJI Fly could not read either is backed up as it is; the pilot then
// decides whether it is replaced.
TEST_F(TransferOverwriteTest, AnUnreadableDeviceMissionIsReplacedOnlyWhenThePilotSaysSo)
{
    struct Case {
        const char *name;
        int answer;
        bool replaced;
    };
    const Case cases[] = {
        {"replace anyway", 1, true},
        {"keep it", 0, false},
    };
    const QByteArray unreadable("PK not really a mission");
    const QByteArray newKmz = veltoKmz(9);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rebuild(ConnectionType::mtp);
        dev().addFile(target.kmzPath, unreadable, target.modifiedAt);
        connect();
        const LocalMission source = addLocal("route.kmz", newKmz);
        setAnswers({kYes, c.answer});
        prompts.notices.clear();
        prompts.asked.clear();
        runTask(controller->sendLocalMissionToSelectedDevice(source));

        ASSERT_EQ(prompts.asked.size(), 2);
        EXPECT_EQ(prompts.asked[1].title, l10n::tr("deviceMissionUnreadableTitle"));
        EXPECT_EQ(prompts.asked[1].buttons.value(1).text, l10n::tr("replaceAnyway"));
        EXPECT_EQ(readFile(backupFiles().filter(".kmz").value(0)), unreadable);
        EXPECT_EQ(dev().bytesOf(target.kmzPath), c.replaced ? newKmz : unreadable);
        ASSERT_FALSE(prompts.notices.isEmpty());
        EXPECT_EQ(prompts.notices.last().text, c.replaced ? l10n::tr("missionSentToDevice")
                                                          : l10n::tr("transferCancelledUnchanged"));
        QDir(backups.path()).removeRecursively();
        QDir().mkpath(backups.path());
    }
}

} // namespace
