#include "app/transfers/transfer_counters.h"
#include "test_support.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::app;
using namespace velto::test;

namespace {

TEST(TransferCounters, UnreadableContentCountsAsZero)
{
    const struct {
        QByteArray content;
        int value;
    } cases[] = {{"3", 3},   {" 12\n", 12},         {"-4", 0}, {"abc", 0}, {"", 0},
                 {"1e3", 0}, {"99999999999999", 0}, {"0", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(TransferCounters::parseCount(c.content), c.value) << c.content.constData();
}

TEST(TransferCounters, IncrementWritesTheFileAndSurvivesAMissingFolder)
{
    QTemporaryDir dir;
    const QString base = dir.filePath("nested/support");
    TransferCounters counters(
        [&](const QString &name) -> std::optional<QString> { return base + "/" + name; });
    counters.initMandatoryUpdateTransferCounter();
    counters.initNonVeltoTransferCounter();
    EXPECT_EQ(counters.mandatoryUpdateTransferCount(), 0);
    counters.incrementMandatoryUpdateTransferCounter();
    counters.incrementMandatoryUpdateTransferCounter();
    EXPECT_EQ(readFile(base + "/mandatory_update_transfer_count.txt"), "2");
    EXPECT_FALSE(QFileInfo::exists(base + "/non_velto_transfer_count.txt"));

    TransferCounters reread(
        [&](const QString &name) -> std::optional<QString> { return base + "/" + name; });
    reread.initMandatoryUpdateTransferCounter();
    EXPECT_EQ(reread.mandatoryUpdateTransferCount(), 2);

    // No base folder: the count lives in memory only.
    TransferCounters nowhere(
        [](const QString &) -> std::optional<QString> { return std::nullopt; });
    nowhere.initNonVeltoTransferCounter();
    nowhere.incrementNonVeltoTransferCounter();
    EXPECT_EQ(nowhere.nonVeltoTransferCount(), 1);
}

// Two running instances count into the same files: each increment starts from what the
// file holds now, so neither overwrites the other's count.
TEST(TransferCounters, TwoInstancesAddUpInsteadOfOverwriting)
{
    QTemporaryDir dir;
    const auto resolve = [&](const QString &name) -> std::optional<QString> {
        return dir.filePath(name);
    };
    struct Case {
        const char *file;
        void (TransferCounters::*init)();
        void (TransferCounters::*increment)();
        int (TransferCounters::*count)() const;
    };
    const Case cases[] = {
        {"mandatory_update_transfer_count.txt",
         &TransferCounters::initMandatoryUpdateTransferCounter,
         &TransferCounters::incrementMandatoryUpdateTransferCounter,
         &TransferCounters::mandatoryUpdateTransferCount},
        {"non_velto_transfer_count.txt", &TransferCounters::initNonVeltoTransferCounter,
         &TransferCounters::incrementNonVeltoTransferCounter,
         &TransferCounters::nonVeltoTransferCount},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        TransferCounters first(resolve);
        TransferCounters second(resolve);
        (first.*c.init)();
        (second.*c.init)();
        (first.*c.increment)();
        (second.*c.increment)();
        (first.*c.increment)();
        EXPECT_EQ(readFile(dir.filePath(c.file)), "3");
        EXPECT_EQ((first.*c.count)(), 3);
        EXPECT_EQ((second.*c.count)(), 2);
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(c.file) + ".lock"));
    }
}

} // namespace
