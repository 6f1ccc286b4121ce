#include "app/apple_support/apple_support_extractor.h"

#include "platform/app_paths.h"
#include "platform/process_runner.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace velto::app {

namespace {

const QString kStage = QStringLiteral("extract");

bool containsAll(const QString &name, std::initializer_list<const char *> words)
{
    for (const char *word : words)
        if (!name.contains(QLatin1String(word)))
            return false;
    return name.endsWith(QLatin1String(".msi"));
}

} // namespace

QList<QStringList> AppleSupportExtractor::switchSets(const QString &folder)
{
    return {{QStringLiteral("/extract"), folder, QStringLiteral("/quiet")},
            {QStringLiteral("/extract"), folder},
            {QStringLiteral("/extractAll"), folder}};
}

bool AppleSupportExtractor::isMobileDeviceSupportMsi(const QString &fileName)
{
    return containsAll(fileName.toLower(), {"apple", "mobile", "device", "support"});
}

bool AppleSupportExtractor::isApplicationSupportMsi(const QString &fileName)
{
    return containsAll(fileName.toLower(), {"apple", "application", "support"});
}

std::optional<AppleSupportMsiSet>
AppleSupportExtractor::tryFindRequiredMsis(const QString &folder, const AppleSupportLogger &logger)
{
    if (!QFileInfo(folder).isDir())
        return std::nullopt;
    AppleSupportMsiSet set;
    set.extractionRoot = folder;
    // The whole tree is walked so the application support package is found wherever the
    // listing puts it relative to the mobile device package.
    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const QString name = walk.fileName();
        if (!name.toLower().endsWith(QLatin1String(".msi")))
            continue;
        if (set.appSupportMsi.isEmpty() && isApplicationSupportMsi(name))
            set.appSupportMsi = QDir::toNativeSeparators(path);
        if (set.mobileSupportMsi.isEmpty() && isMobileDeviceSupportMsi(name))
            set.mobileSupportMsi = QDir::toNativeSeparators(path);
    }
    if (set.mobileSupportMsi.isEmpty())
        return std::nullopt;
    logger.info(kStage, QStringLiteral("Found MSI files: app=%1 | mobile=%2")
                            .arg(set.appSupportMsi.isEmpty() ? QStringLiteral("<not found>")
                                                             : set.appSupportMsi,
                                 set.mobileSupportMsi));
    return set;
}

QCoro::Task<AppleSupportMsiSet>
AppleSupportExtractor::extractRequiredMsis(AppleSupportOptions options, QString installerPath,
                                           AppleSupportProgressCallback onProgress,
                                           AppleSupportLogger logger)
{
    const QString root =
        joinNativePath({options.workFolder(),
                        QStringLiteral("extracted_%1").arg(QDateTime::currentMSecsSinceEpoch())});
    requirePrivateFolder(root);
    logger.info(kStage, QStringLiteral("Using extraction root: ") + root);
    // Downloads arrive without the execute bit on systems that have one.
    QFile::setPermissions(installerPath,
                          QFile::permissions(installerPath) | QFile::ExeOwner | QFile::ExeUser);

    for (const QStringList &switches : switchSets(root)) {
        const QString joined = switches.join(QLatin1Char(' '));
        if (onProgress)
            onProgress({kStage, QStringLiteral("Extracting Apple installer (%1)").arg(joined)});
        ProcessRequest request;
        request.program = installerPath;
        request.arguments = switches;
        request.deadline = options.extractionDeadline;
        const CommandResult result = toCommandResult(co_await runProcess(request), false);
        logger.info(
            kStage,
            QStringLiteral("Extraction attempt `%1` exit=%2").arg(joined).arg(result.exitCode));
        if (auto found = tryFindRequiredMsis(root, logger))
            co_return *found;
    }
    if (auto found = tryFindRequiredMsis(root, logger))
        co_return *found;
    throw StateError(QStringLiteral("Unable to extract required Apple MSI files. Apple installer "
                                    "switches can change over time; log file has full details."));
}

} // namespace velto::app
