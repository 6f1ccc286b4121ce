// The batch command: the waypoint folder listed and each mission file framed on standard
// output, read back here the way a reader of the stream must.

#include "afc_courier_test_support.h"

#include "core/mission_stream.h"

#include <gtest/gtest.h>

using namespace velto::afccourier;
using velto::afccourier::fake::FakeContainerBackend;

namespace {

constexpr const char *kFirst = "0b3f6a4e-9c1d-4f7e-8a2b-5d6c7e8f9a0b";
constexpr const char *kSecond = "1C2D3E4F-0000-4AAA-8BBB-CCCCDDDDEEEE";
constexpr const char *kThird = "2a2a2a2a-1111-4222-8333-444455556666";

struct Frame {
    std::string kind;  // "MISSIONS", "FILE", "SKIP" or "END"
    std::string mtime; // FILE, SKIP
    std::string text;  // the path (FILE), the rest of the line (MISSIONS, SKIP, END)
    std::string bytes;
};

// Reads frames until "END"; a frame that does not fit fails the test.
std::vector<Frame> readFrames(const std::string &stream)
{
    std::vector<Frame> frames;
    std::size_t at = 0;
    while (at < stream.size()) {
        const std::size_t eol = stream.find('\n', at);
        if (eol == std::string::npos) {
            ADD_FAILURE() << "unterminated line at " << at;
            break;
        }
        const std::string line = stream.substr(at, eol - at);
        at = eol + 1;
        const std::size_t space = line.find(' ');
        Frame frame{
            line.substr(0, space), {}, space == std::string::npos ? "" : line.substr(space + 1)};
        std::size_t size = 0;
        if (frame.kind == "FILE") {
            const std::size_t cut = frame.text.find(' ');
            size = std::stoul(frame.text.substr(0, cut));
            frame.text = frame.text.substr(cut + 1);
        }
        if (frame.kind == "FILE" || frame.kind == "SKIP") {
            const std::size_t cut = frame.text.find(' ');
            frame.mtime = frame.text.substr(0, cut);
            frame.text = frame.text.substr(cut + 1);
        }
        if (frame.kind == "FILE") {
            if (at + size > stream.size()) {
                ADD_FAILURE() << "short file " << frame.text;
                break;
            }
            frame.bytes = stream.substr(at, size);
            at += size;
        }
        frames.push_back(frame);
        if (frame.kind == "END")
            break;
    }
    EXPECT_EQ(at, stream.size()) << "bytes after END";
    return frames;
}

std::string missionPath(const char *uuid)
{
    return std::string(kDefaultMissionFolder) + "/" + uuid + "/" + uuid + ".kmz";
}

} // namespace

TEST(AfcCourierMissions, StreamsEveryMissionAndNamesTheOnesItCannotRead)
{
    FakeContainerBackend backend;
    backend.addFolder("Documents");
    backend.addFolder(kDefaultMissionFolder);
    backend.addFolder("Documents/wayline_mission/map_preview");
    // Bytes that look like frame headers must not confuse a reader that counts.
    const std::string first = "PK\x03\x04\nFILE 3 x\nEND 0 0\n";
    backend.addFolder(std::string(kDefaultMissionFolder) + "/" + kFirst);
    backend.addFile(missionPath(kFirst), first, 1720000000123456789ULL);
    backend.addFolder(std::string(kDefaultMissionFolder) + "/" + kSecond);
    backend.addFile(missionPath(kSecond), "", 1720000001000000000ULL);
    // No mission file: the folder's time stands in, as a walk of the folders shows it.
    backend.addFolder(std::string(kDefaultMissionFolder) + "/" + kThird, 1720000002000000000ULL);

    const auto run = test::runCommand(backend, {"missions"});
    ASSERT_EQ(run.status, kExitSuccess) << run.err;
    const std::vector<Frame> frames = readFrames(run.out);
    ASSERT_EQ(frames.size(), 5u) << run.out;
    EXPECT_EQ(frames[0].kind, "MISSIONS");
    EXPECT_EQ(frames[0].text, std::string(kFirst) + " " + kSecond + " " + kThird);
    EXPECT_EQ(frames[1].kind, "FILE");
    EXPECT_EQ(frames[1].mtime, "1720000000123456789");
    EXPECT_EQ(frames[1].text, missionPath(kFirst));
    EXPECT_EQ(frames[1].bytes, first);
    EXPECT_EQ(frames[2].kind, "FILE");
    EXPECT_EQ(frames[2].mtime, "1720000001000000000");
    EXPECT_EQ(frames[2].text, missionPath(kSecond));
    EXPECT_EQ(frames[2].bytes, "");
    EXPECT_EQ(frames[3].kind, "SKIP");
    EXPECT_EQ(frames[3].mtime, "1720000002000000000");
    EXPECT_EQ(frames[3].text, missionPath(kThird) + ": Object not found (8)");
    EXPECT_EQ(frames[4].kind, "END");
    EXPECT_EQ(frames[4].text, "2 1");
    EXPECT_NE(run.err.find(missionPath(kThird)), std::string::npos) << run.err;
}

TEST(AfcCourierMissions, AnotherFolderCanBeNamedAndAMissingOneFails)
{
    FakeContainerBackend backend;
    backend.addFolder("Documents");
    const auto missing = test::runCommand(backend, {"missions"});
    EXPECT_EQ(missing.status, kExitFailure);
    EXPECT_TRUE(missing.out.empty());
    EXPECT_NE(missing.err.find("Object not found (8)"), std::string::npos) << missing.err;

    backend.addFolder("Documents/other");
    backend.addFolder(std::string("Documents/other/") + kFirst);
    backend.addFile(std::string("Documents/other/") + kFirst + "/" + kFirst + ".kmz", "kmz", 7);
    const auto other = test::runCommand(backend, {"missions", "Documents/other"});
    ASSERT_EQ(other.status, kExitSuccess) << other.err;
    EXPECT_EQ(other.out, std::string("MISSIONS ") + kFirst + "\nFILE 3 7 Documents/other/" +
                             kFirst + "/" + kFirst + ".kmz\nkmzEND 1 0\n");

    // An empty folder still names its (no) missions first.
    backend.addFolder("Documents/empty");
    EXPECT_EQ(test::runCommand(backend, {"missions", "Documents/empty"}).out,
              "MISSIONS\nEND 0 0\n");
}

TEST(AfcCourierMissions, AFileLargerThanAnyMissionIsSkippedUnread)
{
    FakeContainerBackend backend;
    backend.addFolder("Documents");
    backend.addFolder(kDefaultMissionFolder);
    backend.addFolder(std::string(kDefaultMissionFolder) + "/" + kFirst);
    backend.addFile(missionPath(kFirst), "huge");
    backend.nodes.at(missionPath(kFirst)).reportedSize = kMaxMissionFileBytes + 1;
    backend.addFolder(std::string(kDefaultMissionFolder) + "/" + kSecond);
    backend.addFile(missionPath(kSecond), "limit");
    backend.nodes.at(missionPath(kSecond)).reportedSize = kMaxMissionFileBytes;

    const auto run = test::runCommand(backend, {"missions"});
    ASSERT_EQ(run.status, kExitSuccess) << run.err;
    const std::vector<Frame> frames = readFrames(run.out);
    ASSERT_EQ(frames.size(), 4u) << run.out;
    EXPECT_EQ(frames[1].kind, "SKIP");
    EXPECT_EQ(frames[1].text, missionPath(kFirst) + ": larger than any mission (" +
                                  std::to_string(kMaxMissionFileBytes + 1) + " bytes)");
    EXPECT_EQ(backend.nodes.at(missionPath(kFirst)).reads, 0);
    EXPECT_EQ(frames[2].kind, "FILE");
    EXPECT_EQ(frames[2].bytes, "limit");
    EXPECT_EQ(frames[3].text, "1 1");
}

TEST(AfcCourierMissions, OnlyUuidNamesAreMissionFolders)
{
    const std::vector<std::pair<const char *, bool>> cases = {
        {kFirst, true},
        {kSecond, true},
        {"map_preview", false},
        {"0b3f6a4e-9c1d-4f7e-8a2b-5d6c7e8f9a0", false},
        {"0b3f6a4e-9c1d-4f7e-8a2b-5d6c7e8f9a0bb", false},
        {"0b3f6a4e_9c1d-4f7e-8a2b-5d6c7e8f9a0b", false},
        {"0b3f6a4e-9c1d-4f7e-8a2b-5d6c7e8f9a0g", false},
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(isUuidName(name), expected) << name;
}
