// Temporary folders named after their process: a later run removes what a killed one left,
// and nothing that is still in use or not of that form.

#include "platform/process_temp_folders.h"

#include "test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::test;

TEST(ProcessTempFolders, OnlyFoldersOfEndedProcessesGo)
{
    QTemporaryDir tmp;
    ScopedEnv tmpdir("TMPDIR", tmp.path().toUtf8());
    const QString prefix = QStringLiteral("veltolink_test_");
    const QString ended = QString::number(endedProcessId());
    const QString own = QString::number(QCoreApplication::applicationPid());
    struct Case {
        QString name;
        bool removed;
    };
    const Case cases[] = {
        {prefix + ended + "_a1b2c3", true},
        {prefix + own + "_a1b2c3", false},         // this process: in use
        {prefix + "1_a1b2c3", false},              // a process that still runs
        {prefix + "x" + ended + "_a1b2c3", false}, // not a process id
        {prefix + ended, false},                   // not of the template's form
        {"veltolink_other_" + ended + "_a1b2c3", false},
    };
    for (const Case &c : cases)
        writeFile(tmp.filePath(c.name + "/inside/file.bin"), "left");
    const QString plainFile = writeFile(tmp.filePath(prefix + ended + "_file"), "a file");

    removeStaleProcessTempFolders(prefix);
    for (const Case &c : cases)
        EXPECT_EQ(QDir(tmp.filePath(c.name)).exists(), !c.removed) << c.name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(plainFile));
}

TEST(ProcessTempFolders, TheTemplateNamesThisProcess)
{
    QTemporaryDir tmp;
    ScopedEnv tmpdir("TMPDIR", tmp.path().toUtf8());
    const QTemporaryDir made(processTempFolderTemplate(QStringLiteral("veltolink_test_")));
    ASSERT_TRUE(made.isValid());
    EXPECT_EQ(QFileInfo(made.path()).dir().absolutePath(), QDir(tmp.path()).absolutePath());
    EXPECT_TRUE(QFileInfo(made.path())
                    .fileName()
                    .startsWith("veltolink_test_" +
                                QString::number(QCoreApplication::applicationPid()) + "_"));
}
