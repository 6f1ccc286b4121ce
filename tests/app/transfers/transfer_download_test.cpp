// Saving device missions into the local folder: the naming table, the author rewrite, the
// preview picture's extension and the folder's creation.

#include "transfer_fixture.h"

#include "core/kmz/kmz_mission_rewriter.h"
#include "missions/mission_backup.h"

#include <QDir>
#include <QFileInfo>

using namespace velto;
using namespace velto::app;
using namespace velto::test;

namespace {

constexpr int kCancel = 0;
constexpr int kAdd = 1;
constexpr int kOverwrite = 2;

class TransferDownloadTest : public TransferFixture {
protected:
    QString local(const QString &name) const { return folder.path() + "/" + name; }
};

TEST_F(TransferDownloadTest, NamingFollowsTheAnswerToAnExistingFile)
{
    struct Case {
        const char *name;
        QStringList existing;
        int answer;
        const char *written; // nullptr: nothing written
    };
    const QString u = kTargetUuid;
    const Case cases[] = {
        {"free name", {}, -1, "%1.kmz"},
        {"exists, cancel", {"%1.kmz"}, kCancel, nullptr},
        {"exists, dialog closed", {"%1.kmz"}, -1, nullptr},
        {"exists, add", {"%1.kmz"}, kAdd, "%1 (1).kmz"},
        {"exists with (1), add", {"%1.kmz", "%1 (1).kmz"}, kAdd, "%1 (2).kmz"},
        {"exists, overwrite", {"%1.kmz"}, kOverwrite, "%1.kmz"},
    };
    connect();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        for (const QString &name : c.existing)
            writeFile(local(name.arg(u)), "earlier");
        prompts.asked.clear();
        setAnswers({c.answer});
        lines.clear();
        runTask(controller->downloadMissionKmz(target));
        EXPECT_EQ(prompts.asked.size(), c.existing.isEmpty() ? 0 : 1);
        if (!c.existing.isEmpty()) {
            EXPECT_EQ(prompts.asked[0].title, "File already exists");
            EXPECT_TRUE(prompts.asked[0].body.contains("\"" + u + ".kmz\""));
            EXPECT_EQ(prompts.asked[0].buttons.size(), 3);
        }
        if (!c.written) {
            EXPECT_TRUE(lines.contains("Download cancelled."));
            EXPECT_EQ(readFile(local(u + ".kmz")), "earlier");
        } else {
            const QString path = local(QString(c.written).arg(u));
            EXPECT_TRUE(isReadableWaypointMission(readFile(path)));
            EXPECT_TRUE(lines.contains("Download completed: " + target.kmzPath + " -> " + path));
            EXPECT_EQ(prompts.notices.last().text, "KMZ saved to " + path);
        }
        // No half-done download is ever left in the folder.
        EXPECT_TRUE(QDir(folder.path()).entryList({"*.download"}, QDir::Files).isEmpty());
        EXPECT_FALSE(controller->isDownloadingMission());
    }
}

TEST_F(TransferDownloadTest, OnlyMissionsOfOtherAuthorsAreRewritten)
{
    const QByteArray ours = veltoKmz(4);
    dev().addFile(target.kmzPath, ours, target.modifiedAt);
    connect();
    runTask(controller->downloadMissionKmz(target));
    EXPECT_EQ(readFile(local(kTargetUuid + ".kmz")), ours);
    EXPECT_FALSE(lines.join('\n').contains("author normalized"));

    QFile::remove(local(kTargetUuid + ".kmz"));
    dev().addFile(target.kmzPath,
                  makeKmz(syntheticWaylines(4), templateDocument("<wpml:author>DJI</wpml:author>")),
                  target.modifiedAt);
    runTask(controller->downloadMissionKmz(target));
    EXPECT_TRUE(lines.contains(
        "Downloaded KMZ author normalized to \"veltoLink\" (previous author: DJI)."));
    // The saved file is listed in the local library at once.
    EXPECT_EQ(library.missions().size(), 1);
}

TEST_F(TransferDownloadTest, APullThatFailsKeepsTheFileTheUserChoseToOverwrite)
{
    connect();
    writeFile(local(kTargetUuid + ".kmz"), "earlier");
    dev().failingPaths << target.kmzPath;
    setAnswers({kOverwrite});
    runTask(controller->downloadMissionKmz(target));
    EXPECT_EQ(readFile(local(kTargetUuid + ".kmz")), "earlier");
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const QString &l) { return l.startsWith("KMZ download error: "); }));
    EXPECT_TRUE(prompts.notices.last().text.startsWith("Download failed: "));
    EXPECT_EQ(prompts.notices.last().durationMs, 3000);
}

TEST_F(TransferDownloadTest, AWindowClosedMidDownloadLeavesNoPartialFile)
{
    connect();
    dev().onPull = [this] {
        controller.reset();
    };
    runTask(controller->downloadMissionKmz(target));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

TEST_F(TransferDownloadTest, PreviewsAreNamedByTheirPictureFormat)
{
    struct Case {
        QByteArray bytes;
        const char *suffix;
    };
    const Case cases[] = {
        {QByteArray("\x89PNG\r\n\x1a\n....", 12), "_preview.png"},
        {QByteArray("\xff\xd8\xff\xe0....", 8), "_preview.jpg"},
        {QByteArray("GIF89a"), "_preview.jpg"},
    };
    connect();
    for (const Case &c : cases) {
        dev().addFile(*target.previewPath, c.bytes);
        writeFile(local(kTargetUuid + c.suffix), "replaced without asking");
        runTask(controller->downloadMissionPreview(target));
        EXPECT_EQ(readFile(local(kTargetUuid + c.suffix)), c.bytes) << c.suffix;
        EXPECT_EQ(prompts.notices.last().text, "Preview saved to " + local(kTargetUuid + c.suffix));
    }
    EXPECT_TRUE(prompts.asked.isEmpty());

    dev().entries.remove(*target.previewPath);
    runTask(controller->downloadMissionPreview(target));
    EXPECT_EQ(prompts.notices.last().text,
              "Preview download failed: Preview image not readable from device");

    Mission without = target;
    without.hasPreview = false;
    runTask(controller->downloadMissionPreview(without));
    EXPECT_TRUE(lines.contains("Preview not available for mission " + kTargetUuid + "."));
}

} // namespace

TEST_F(TransferDownloadTest, AMissingFolderIsCreatedAndOneThatCannotBeIsAFailure)
{
    connect();
    writeFile(local("plain-file"), "not a folder");
    const struct {
        const char *folder;
        bool creatable;
    } cases[] = {{"new/deeper", true}, {"plain-file/below", false}};
    for (const auto &c : cases) {
        for (const bool kmz : {true, false}) {
            SCOPED_TRACE(QString("%1 %2").arg(c.folder).arg(kmz ? "kmz" : "preview").toStdString());
            const QString chosen = local(c.folder);
            library.setFolderPath(chosen);
            lines.clear();
            runTask(kmz ? controller->downloadMissionKmz(target)
                        : controller->downloadMissionPreview(target));
            EXPECT_EQ(QFileInfo(chosen).isDir(), c.creatable);
            EXPECT_EQ(lines.first(),
                      kmz ? "Downloading mission " + kTargetUuid + " KMZ..."
                          : "Downloading preview image for mission " + kTargetUuid + "...");
            if (c.creatable) {
                EXPECT_EQ(QDir(chosen).entryList(QDir::Files).size(), kmz ? 1 : 2);
            } else {
                const QString error =
                    "Cannot create the folder " + QDir::toNativeSeparators(chosen);
                EXPECT_EQ(lines.last(),
                          (kmz ? "KMZ download error: " : "Preview download error: ") + error);
                EXPECT_TRUE(prompts.notices.last().text.endsWith(error));
            }
            EXPECT_FALSE(controller->isDownloadingMission());
        }
    }
}
