#include "cli/commands/mission_sending.h"

#include "missions/mission_backup.h"
#include "platform/startup_diagnostics.h"

#include <QDir>

namespace velto::cli {

namespace {

// Rendering traces go to standard output, which belongs to the command's own report.
QCoro::Task<std::optional<QByteArray>> renderQuietly(QByteArray kmzBytes, QString)
{
    co_return co_await renderMissionPreviewPng(kmzBytes, QString());
}

const char *stepText(TransferStep step)
{
    switch (step) {
    case TransferStep::backingUp:
        return "backing up the device's mission...";
    case TransferStep::sending:
        return "sending...";
    case TransferStep::checking:
        return "checking the device's copy...";
    case TransferStep::restoring:
        return "restoring the previous version...";
    }
    return "";
}

QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

QString backupsRoot()
{
    return defaultMissionBackupsRoot();
}

QCoro::Task<int> sendSafely(CliContext &context, QString commandName, MissionService &service,
                            SafeOverwriteRequest request)
{
    QTextStream *err = &context.err;
    const QString head = QStringLiteral("veltolink-cli ") + commandName + QStringLiteral(": ");
    request.backupsRoot = backupsRoot();
    request.cancellation = context.cancellation;
    if (!request.renderPreview)
        request.renderPreview = &renderQuietly;
    request.progress = [err, head](TransferStep step) {
        *err << head << stepText(step) << '\n';
        err->flush();
    };
    request.backedUp = [err, head](const MissionBackup &backup) {
        *err << head << "backup saved to " << QDir::toNativeSeparators(backup.folder) << '\n';
        err->flush();
    };
    const QString label = request.sourceLabel;
    const QString uuid = request.target.uuid;
    // Named first: a lambda converted inside a co_await expression may be destroyed twice.
    const MissionLogSink log = [](const QString &line) {
        diagLog(QStringLiteral("[CLI] ") + line);
    };
    const SafeOverwriteResult result =
        co_await overwriteMissionSafely(service, std::move(request), log);

    context.out << "Backup of " << uuid << " saved to "
                << QDir::toNativeSeparators(result.backup.folder) << '\n';
    if (!result.backup.previewError.isEmpty())
        context.out << "Backup has no preview: " << result.backup.previewError << '\n';
    if (result.succeeded()) {
        context.out << "Sent " << label << " -> " << result.kmzDestination << '\n';
        if (result.previewDestination)
            context.out << "Preview written to " << *result.previewDestination << '\n';
        else
            context.out << "Preview left unchanged\n";
        context.out.flush();
        co_return 0;
    }
    context.out.flush();
    *err << head
         << (result.cancelled ? QStringLiteral("cancelled")
                              : QStringLiteral("sending failed: ") + oneLine(result.failure))
         << '\n';
    if (!result.restoreFailure.isEmpty())
        *err << head << "restoring failed: " << oneLine(result.restoreFailure) << '\n';
    *err << head << result.outcomeText() << '\n';
    err->flush();
    co_return result.status == SafeOverwriteResult::Status::restored ? 1 : 3;
}

} // namespace velto::cli
