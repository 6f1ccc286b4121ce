#include "cli/commands/command_files.h"
#include "cli/commands/commands.h"
#include "cli/commands/device_missions.h"

#include "core/errors.h"
#include "missions/download_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velto::cli {

namespace {

QString freeTargetIn(const QString &folder, const QString &fileName)
{
    const QString wanted = QDir(folder).filePath(fileName);
    const std::optional<QString> target = firstFreeDownloadPath(wanted);
    if (!target)
        throw StateError(QStringLiteral("no free file name left for ") + wanted);
    return *target;
}

bool startsWithPngSignature(const QByteArray &bytes)
{
    return bytes.startsWith(QByteArray::fromRawData("\x89PNG\r\n\x1a\n", 8));
}

QCoro::Task<int> runPull(CliContext &context, CommandArguments commandArguments)
{
    const bool withPreview = commandArguments.has(QStringLiteral("--preview"));
    const QStringList arguments = commandArguments.positional;
    if (arguments.size() != 3)
        co_return usageError(context, pullCommand(), QStringLiteral("needs DEVICE, UUID and DIR"));
    const QString &folder = arguments.at(2);
    const Device device = co_await findDeviceById(context, arguments.at(0));
    std::unique_ptr<MissionService> service = missionServiceFor(context, device);
    const Mission mission = co_await findDeviceMission(*service, device, arguments.at(1));

    if (!QDir().mkpath(folder))
        throw StateError(QStringLiteral("cannot create folder ") + folder);
    const QString kmzTarget = freeTargetIn(folder, mission.uuid + QStringLiteral(".kmz"));
    try {
        co_await service->downloadMissionKmz(device, kmzTarget, mission);
    } catch (...) {
        // A half-written file would look like a saved mission.
        QFile::remove(kmzTarget);
        throw;
    }
    if (!QFileInfo::exists(kmzTarget))
        throw StateError(QStringLiteral("the device gave no file for ") + mission.kmzPath);
    context.out << "Saved " << mission.kmzPath << " -> " << kmzTarget << '\n';
    context.out.flush();

    if (!withPreview)
        co_return 0;
    if (!mission.hasPreview || !mission.previewPath)
        throw StateError(QStringLiteral("Preview not available for mission ") + mission.uuid +
                         QStringLiteral("."));
    const std::optional<QByteArray> preview = co_await service->loadPreviewBytes(device, mission);
    if (!preview || preview->isEmpty())
        throw StateError(QStringLiteral("Preview image not readable from device"));
    const QString extension =
        startsWithPngSignature(*preview) ? QStringLiteral("png") : QStringLiteral("jpg");
    const QString previewTarget =
        freeTargetIn(folder, mission.uuid + QStringLiteral("_preview.") + extension);
    writeOutputFile(previewTarget, *preview);
    context.out << "Saved " << *mission.previewPath << " -> " << previewTarget << '\n';
    context.out.flush();
    co_return 0;
}

} // namespace

CliCommand pullCommand()
{
    return {
        QStringLiteral("pull"),
        QStringLiteral("pull DEVICE UUID DIR [--preview]"),
        QStringLiteral("Save a device mission's KMZ file (and its preview) into a folder."),
        QStringLiteral(
            "Writes DIR/UUID.kmz; an existing file is never replaced: the copy becomes "
            "\"UUID (1).kmz\", \"UUID (2).kmz\" and so on. With --preview also the preview "
            "picture as UUID_preview.png or .jpg (by its content), numbered the same way.\n"
            "DEVICE is the id printed by \"veltolink-cli devices\"."),
        &runPull,
        {QStringLiteral("--preview")},
    };
}

} // namespace velto::cli
