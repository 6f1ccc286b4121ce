// The afcclient-shaped commands over the in-memory container. Outputs are read back with
// the iOS transport's own parsers: what the transport understands is the contract.

#include "afc_courier_test_support.h"

#include "core/afc_text.h"
#include "test_support.h"
#include "transports/ios/afc_output.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto::afccourier;
using velto::afccourier::fake::FakeContainerBackend;
using velto::afccourier::test::runCommand;

namespace {

// 2024-03-05 06:07:08.123456789 UTC.
constexpr std::uint64_t kMtime = 1709618828123456789ULL;
// Bytes a text line reader would mangle: a CR LF, a control character and a NUL.
constexpr char kKmzBytes[] = "PK\x03\x04 mission\r\n\x1a\x00 end";
const std::string kKmz(kKmzBytes, sizeof(kKmzBytes) - 1);

struct Container {
    FakeContainerBackend backend;

    Container()
    {
        backend.addFolder("Documents");
        backend.addFolder("Documents/wayline_mission", kMtime);
        backend.addFolder("Documents/wayline_mission/folder with blanks", kMtime);
        backend.addFile("Documents/wayline_mission/mission.kmz", kKmz, kMtime);
    }
};

std::string utf8(const QString &text)
{
    return text.toStdString();
}

} // namespace

TEST(AfcCourierCommands, LongListingParsesAsTheTransportReadsIt)
{
    Container phone;
    const auto run = runCommand(phone.backend, {"ls", "-l", "Documents/wayline_mission"});
    ASSERT_EQ(run.status, kExitSuccess) << run.err;
    const QList<velto::afc::AfcEntry> entries =
        velto::afc::parseLongListing(velto::afc::normalizeAfcOutput(run.outText()));
    ASSERT_EQ(entries.size(), 2) << run.out;
    EXPECT_EQ(entries[0].name, "folder with blanks");
    EXPECT_TRUE(entries[0].isDirectory);
    EXPECT_EQ(entries[1].name, "mission.kmz");
    EXPECT_FALSE(entries[1].isDirectory);
    const std::string sizeAndDate =
        " " + std::to_string(kKmz.size()) + " 05 Mar 2024 06:07:08 mission.kmz\n";
    EXPECT_NE(run.out.find(sizeAndDate), std::string::npos) << run.out;
}

TEST(AfcCourierCommands, PlainListingGivesTheNames)
{
    Container phone;
    const auto run = runCommand(phone.backend, {"ls", "Documents/wayline_mission"});
    ASSERT_EQ(run.status, kExitSuccess);
    EXPECT_EQ(run.out, ".\n..\nfolder with blanks\nmission.kmz\n");
    EXPECT_EQ(velto::afc::namesFromPlainListing(run.outText()),
              QStringList({"folder with blanks", "mission.kmz"}));
}

TEST(AfcCourierCommands, InfoGivesKindAndNanosecondTime)
{
    Container phone;
    const auto file = runCommand(phone.backend, {"info", "Documents/wayline_mission/mission.kmz"});
    ASSERT_EQ(file.status, kExitSuccess) << file.err;
    const auto stat = velto::afc::parseInfoOutput(file.outText());
    ASSERT_TRUE(stat.has_value()) << file.out;
    EXPECT_FALSE(stat->isDirectory);
    ASSERT_TRUE(stat->mtimeNanos.has_value());
    EXPECT_EQ(static_cast<std::uint64_t>(*stat->mtimeNanos), kMtime);

    const auto folder = runCommand(phone.backend, {"info", "Documents/wayline_mission"});
    const auto folderStat = velto::afc::parseInfoOutput(folder.outText());
    ASSERT_TRUE(folderStat.has_value());
    EXPECT_TRUE(folderStat->isDirectory);
}

// Whatever a device puts in an info value (quotes, backslashes, control characters), the
// answer stays JSON; digits are numbers unless too long for one.
TEST(AfcCourierCommands, InfoValuesStayReadableJson)
{
    const std::string odd = "a\"b\\c\n\t\x01 end";
    const std::map<std::string, std::string> info = {{"st_size", "12"},
                                                     {"st_ifmt", "S_IFREG"},
                                                     {"LinkTarget", odd},
                                                     {"st_blocks", "12345678901234567890"}};
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(infoJson(info)), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << infoJson(info);
    const QJsonObject object = document.object();
    EXPECT_EQ(object.value("LinkTarget").toString().toStdString(), odd);
    EXPECT_EQ(object.value("st_size").toInteger(-1), 12);
    EXPECT_EQ(object.value("st_ifmt").toString(), QStringLiteral("S_IFREG"));
    EXPECT_EQ(object.value("st_blocks").toString(), QStringLiteral("12345678901234567890"));
}

// Each failure must read as the transport expects: "not found" for a missing path (it
// turns that into "nothing"), an "error:" text and status 1 for everything else.
TEST(AfcCourierCommands, FailuresReadAsAfcclientWordsThem)
{
    struct Case {
        const char *name;
        std::vector<std::string> words;
        bool notFound;
    };
    QTemporaryDir local;
    const std::string into = utf8(local.filePath("x.kmz"));
    const std::vector<Case> cases = {
        {"ls of a missing folder", {"ls", "-l", "Documents/none"}, true},
        {"info of a missing path", {"info", "Documents/none"}, true},
        {"get of a missing file", {"get", "-rf", "Documents/none.kmz", into}, true},
        {"rm of a missing file", {"rm", "Documents/none.kmz"}, true},
        {"mkdir below a missing folder", {"mkdir", "Documents/none/sub"}, true},
        // A push reads any "error:" as failed, not found or not.
        {"put into a missing folder", {"put", "-rf", into, "Documents/none/x.kmz"}, true},
        {"rm of a full folder", {"rm", "Documents/wayline_mission"}, false},
        {"get of a folder", {"get", "-rf", "Documents/wayline_mission", into}, false},
    };
    velto::test::writeFile(local.filePath("x.kmz"), "local");
    for (const Case &c : cases) {
        Container phone;
        const auto run = runCommand(phone.backend, c.words);
        const QString text = velto::afc::normalizeAfcOutput(run.allText());
        EXPECT_EQ(run.status, kExitFailure) << c.name;
        EXPECT_TRUE(velto::afc::containsAfcError(text)) << c.name << ": " << run.err;
        EXPECT_EQ(velto::afc::containsNotFound(text), c.notFound) << c.name << ": " << run.err;
    }
}

TEST(AfcCourierCommands, MkdirOfAnExistingFolderSaysSo)
{
    Container phone;
    const auto again = runCommand(phone.backend, {"mkdir", "Documents/wayline_mission"});
    EXPECT_EQ(again.status, kExitFailure);
    EXPECT_TRUE(velto::afc::mkdirOutputSaysExists(again.allText())) << again.err;

    const auto fresh = runCommand(phone.backend, {"mkdir", "Documents/wayline_mission/new"});
    EXPECT_EQ(fresh.status, kExitSuccess) << fresh.err;
    EXPECT_TRUE(phone.backend.nodes.at("Documents/wayline_mission/new").folder);
}

TEST(AfcCourierCommands, PutThenGetKeepsEveryByteAcrossChunks)
{
    Container phone;
    QTemporaryDir local;
    std::string big(200 * 1024 + 3, '\0');
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 31 % 251);
    phone.backend.readLimit = 50000;
    const QString source = velto::test::writeFile(
        local.filePath("source.kmz"), QByteArray(big.data(), static_cast<qsizetype>(big.size())));

    const auto put = runCommand(
        phone.backend, {"put", "-rf", utf8(source), "Documents/wayline_mission/mission.kmz"});
    ASSERT_EQ(put.status, kExitSuccess) << put.err;
    EXPECT_EQ(phone.backend.nodes.at("Documents/wayline_mission/mission.kmz").bytes, big);

    const QString back = local.filePath("back.kmz");
    const auto get = runCommand(
        phone.backend, {"get", "-rf", "Documents/wayline_mission/mission.kmz", utf8(back)});
    ASSERT_EQ(get.status, kExitSuccess) << get.err;
    EXPECT_EQ(velto::test::readFile(back).toStdString(), big);
}

// The transport writes beside the target and renames over it, with afcclient's "mv" words.
TEST(AfcCourierCommands, RenameReplacesTheTargetOrSaysWhyNot)
{
    const std::string folder = "Documents/wayline_mission/";
    struct Case {
        const char *label;
        std::vector<std::string> words;
        int status;
        const char *errorPart; // empty: success
    };
    const Case cases[] = {
        {"over an existing file",
         {"mv", folder + ".new.tmp", folder + "mission.kmz"},
         kExitSuccess,
         ""},
        {"to a fresh name",
         {"rename", folder + ".new.tmp", folder + "fresh.kmz"},
         kExitSuccess,
         ""},
        {"a missing source",
         {"mv", folder + "absent.tmp", folder + "mission.kmz"},
         kExitFailure,
         "Object not found (8)"},
        {"into a missing folder",
         {"mv", folder + ".new.tmp", "Documents/none/mission.kmz"},
         kExitFailure,
         "Object not found (8)"},
        {"one operand", {"mv", folder + ".new.tmp"}, kExitUsage, "usage:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Container phone;
        phone.backend.addFile(folder + ".new.tmp", "new bytes");
        const auto run = runCommand(phone.backend, c.words);
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.status != kExitSuccess) {
            EXPECT_NE(run.err.find(c.errorPart), std::string::npos) << run.err;
            EXPECT_EQ(phone.backend.nodes.at(folder + "mission.kmz").bytes, kKmz);
            continue;
        }
        EXPECT_EQ(phone.backend.nodes.count(folder + ".new.tmp"), 0u);
        EXPECT_EQ(phone.backend.nodes.at(c.words[2]).bytes, "new bytes");
    }
}

TEST(AfcCourierCommands, FolderTargetsTakeTheSourceName)
{
    Container phone;
    QTemporaryDir local;
    const auto get = runCommand(
        phone.backend, {"get", "Documents/wayline_mission/mission.kmz", utf8(local.path())});
    ASSERT_EQ(get.status, kExitSuccess) << get.err;
    EXPECT_EQ(velto::test::readFile(local.filePath("mission.kmz")).toStdString(), kKmz);

    const QString source = velto::test::writeFile(local.filePath("other.kmz"), "other");
    const auto put = runCommand(phone.backend, {"put", utf8(source), "Documents"});
    ASSERT_EQ(put.status, kExitSuccess) << put.err;
    EXPECT_EQ(phone.backend.nodes.at("Documents/other.kmz").bytes, "other");
}

TEST(AfcCourierCommands, AFailedReadLeavesNoLocalFileAndAFailedWriteIsAnError)
{
    Container phone;
    QTemporaryDir local;
    phone.backend.faultPath = "Documents/wayline_mission/mission.kmz";
    const QString target = local.filePath("read.kmz");
    const auto get =
        runCommand(phone.backend, {"get", "-rf", phone.backend.faultPath, utf8(target)});
    EXPECT_EQ(get.status, kExitFailure);
    EXPECT_NE(get.err.find("I/O error (20)"), std::string::npos) << get.err;
    EXPECT_FALSE(QFileInfo::exists(target));

    const QString source = velto::test::writeFile(local.filePath("new.kmz"), "new bytes");
    const auto put =
        runCommand(phone.backend, {"put", "-rf", utf8(source), phone.backend.faultPath});
    EXPECT_EQ(put.status, kExitFailure);
    EXPECT_TRUE(velto::afc::containsAfcError(QString::fromStdString(put.err))) << put.err;
}

TEST(AfcCourierCommands, BadCommandLinesPrintTheUsage)
{
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"ls"},                            // no --documents
        {"--documents", "com.dji.golite"}, // no command
        {"--documents", "com.dji.golite", "cp", "a", "b"},
        {"--documents", "com.dji.golite", "get", "a"},
        {"--documents", "com.dji.golite", "info"},
        {"--documents", "com.dji.golite", "rm", "a", "b"},
        {"--documents", "com.dji.golite", "ls", "-x", "a"},
        {"--bogus", "--documents", "com.dji.golite", "ls"},
    };
    for (const auto &arguments : cases) {
        FakeContainerBackend backend;
        test::CapturingConsole console;
        EXPECT_EQ(runCourier(arguments, backend, console), kExitUsage);
        EXPECT_EQ(console.err, usageText());
        EXPECT_TRUE(console.out.empty());
        EXPECT_TRUE(backend.openedAppId.empty()) << "the device is not opened for a bad line";
    }
}

TEST(AfcCourierCommands, OpensTheNamedDeviceAndApp)
{
    Container phone;
    runCommand(phone.backend, {"ls", "."});
    EXPECT_EQ(phone.backend.openedUdid, test::kUdid);
    EXPECT_EQ(phone.backend.openedAppId, test::kAppId);
}
