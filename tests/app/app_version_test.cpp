#include "app/app_version.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(AppVersion, IsVersionPlusBuildNumber)
{
    const QString version = velto::app::appVersionText();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\+\\d+$")).match(version).hasMatch())
        << version.toStdString();
    EXPECT_TRUE(version.startsWith(velto::app::appVersionWithoutBuild() + "+"));
}
