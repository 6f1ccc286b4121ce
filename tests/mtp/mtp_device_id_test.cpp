/*
 * Pins down the text format of MTP device ids and the path helpers around them. An id is a prefix
 * for the kind of device followed by a payload, which is an encoded Shell path after "mtp-wpd:"
 * and the plain root after "mtp-fs:". The tests feed fixed inputs to these functions and compare
 * the results, with no device or file involved.
 */
#include "qt_printers.h"
#include "transports/mtp/mtp_device_id.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace velto::mtp;

TEST(MtpDeviceId, ShellPathsRoundTripThroughTheWpdId)
{
    const QString paths[] = {
        QStringLiteral("::{20D04FE0-3AEA-1069-A2D8-08002B30309D}\\\\?\\usb#vid_2ca3&pid_001f#5&1"),
        // Non-ASCII device names end up in the Shell path; the id must carry them intact.
        QStringLiteral("::{20D04FE0}\\\\?\\usb#Télécommande DJI RC-N1 ✈ 控制器"),
        // Base64 of these bytes contains "+" and "/" in the standard alphabet.
        QString::fromUtf8("\xfb\xff\xbf path ?>>"),
    };
    for (const QString &path : paths) {
        const QString id = encodeWindowsWpdId(path);
        EXPECT_TRUE(id.startsWith(QLatin1String("mtp-wpd:")));
        // The prefix is eight characters long, so mid(8) is the payload alone. It may hold neither
        // "+" nor "/".
        EXPECT_FALSE(id.mid(8).contains(QLatin1Char('+')) || id.mid(8).contains(QLatin1Char('/')))
            << id.toStdString();
        EXPECT_TRUE(isWindowsWpdDevice(id));
        EXPECT_EQ(windowsWpdPath(id), path);
        // extractFsRoot also takes a WPD id and decodes it, giving the same path as
        // windowsWpdPath.
        EXPECT_EQ(extractFsRoot(id), path);
    }
}

TEST(MtpDeviceId, FsIdsCarryTheRootVerbatim)
{
    EXPECT_EQ(encodeFsId(QStringLiteral("F:\\")), QStringLiteral("mtp-fs:F:\\"));
    EXPECT_EQ(extractFsRoot(QStringLiteral("mtp-fs:F:\\")), QStringLiteral("F:\\"));
    EXPECT_EQ(extractFsRoot(QStringLiteral("mtp-fs:/media/pilot/PHONE")),
              QStringLiteral("/media/pilot/PHONE"));
    EXPECT_FALSE(isWindowsWpdDevice(QStringLiteral("mtp-fs:F:\\")));
}

// The error text repeats the whole id. The bare "mtp-" shows that the common start of the known
// prefixes is not enough.
TEST(MtpDeviceId, OtherIdsAreNotFilesystemDevices)
{
    for (const QString &id : {QStringLiteral("R5CT10ABCDE"), QStringLiteral("ios-afc:00008030"),
                              QStringLiteral("mtp-")}) {
        try {
            extractFsRoot(id);
            FAIL() << "accepted " << id.toStdString();
        } catch (const std::invalid_argument &error) {
            EXPECT_EQ(QString::fromUtf8(error.what()),
                      QStringLiteral("Not a filesystem MTP device: ") + id);
        }
    }
}

// Backslashes count as slashes. One prefix is removed per call, so "/sdcard//sdcard/x" loses
// "/sdcard/" and keeps "/sdcard/x". The prefix has to end at a slash, so "/sdcardfoo/x" loses just
// its leading slash.
TEST(MtpDeviceId, StripRemotePrefixRemovesOnlyTheFirstMatchingPrefix)
{
    const struct {
        const char *remote;
        const char *relative;
    } cases[] = {
        {"/sdcard/Android/data/dji.go.v5", "Android/data/dji.go.v5"},
        {"sdcard/DCIM", "DCIM"},
        {"/storage/emulated/0/Android", "Android"},
        {"storage/emulated/0/Android", "Android"},
        {"/mnt/sdcard/Download/x.kmz", "Download/x.kmz"},
        {"mnt/sdcard/a", "a"},
        {"/Android/data", "Android/data"},
        {"\\sdcard\\Android\\data", "Android/data"},
        {"/sdcard//sdcard/x", "/sdcard/x"},
        {"Android/data", "Android/data"},
        {"/sdcardfoo/x", "sdcardfoo/x"},
        {"", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(stripRemotePrefix(QString::fromUtf8(c.remote)), QString::fromUtf8(c.relative))
            << c.remote;
    }
}

// A trailing separator is ignored, so "E:\" gives "E:". A root that is nothing but a separator has
// no last part and is returned unchanged, which keeps the label from being empty.
TEST(MtpDeviceId, LabelForRootIsTheLastPartOfTheRoot)
{
    const struct {
        const char *root;
        const char *label;
    } cases[] = {
        {"E:\\", "E:"},
        {"F:", "F:"},
        {"/media/pilot/PHONE", "PHONE"},
        {"/media/pilot/PHONE/", "PHONE"},
        {"/run/user/1000/gvfs/mtp:host=DJI_RC_N1_123", "mtp:host=DJI_RC_N1_123"},
        {"\\", "\\"},
        {"/", "/"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(labelForRoot(QString::fromUtf8(c.root)), QString::fromUtf8(c.label)) << c.root;
}
