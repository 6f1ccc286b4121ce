#include "app/app_version.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(AppVersion, IsVersionPlusBuildNumber)
{
    const QString version = velto::app::appVersionText();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\+\\d+$")).match(version).hasMatch())
        << version.toStdString();
    EXPECT_TRUE(version.startsWith(velto::app::appVersionWithoutBuild() + "+"));
}

TEST(AppVersion, CommandLineProgramPrintsTheSameVersion)
{
    QTemporaryDir home;
    const velto::test::CliRun run =
        velto::test::runBuiltCli({QStringLiteral("--version")}, home.path());
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(run.out), "veltolink-cli " + velto::app::appVersionText() + "\n");
}
