#include "l10n/locale_settings_controller.h"

#include "l10n/app_localizations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>

namespace velto::l10n {

namespace {

// Its own category so the diagnostics log's message handler can tell these apart: they are
// developer hints, not support information.
Q_LOGGING_CATEGORY(lcLocale, "velto.locale")

// The valid contents are a few letters; anything longer is not a choice and is not read
// whole (a huge file must not stall the start).
constexpr qint64 kMaxReadBytes = 4096;
constexpr qsizetype kMaxQuotedChars = 64;

void warn(const QString &message)
{
    qCWarning(lcLocale).noquote() << QStringLiteral("[LOCALE] ") + message;
}

QString quotedForWarning(const QString &text)
{
    return text.size() > kMaxQuotedChars ? text.left(kMaxQuotedChars) + QChar(0x2026) : text;
}

struct FileRead {
    QByteArray bytes;
    bool truncated = false;
    QString error; // set when the file could not be read
};

FileRead readPreferenceFile(const QString &path)
{
    FileRead result;
    const QFileInfo info(path);
    if (info.isDir()) {
        result.error = QStringLiteral("%1 is a folder").arg(path);
        return result;
    }
    if (!info.isFile()) {
        // Devices and pipes could block or never end.
        result.error = QStringLiteral("%1 is not a regular file").arg(path);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    result.bytes = file.read(kMaxReadBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    result.truncated = result.bytes.size() > kMaxReadBytes;
    return result;
}

QString normalizedContent(QByteArray bytes)
{
    // Editors on Windows like to start UTF-8 files with a byte-order mark.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes).trimmed().toLower();
}

void persist(const QString &path, const QString &text)
{
    if (path.isEmpty()) {
        warn(QStringLiteral("Preference file unavailable. Locale override not persisted."));
        return;
    }
    const auto fail = [&path](const QString &error) {
        warn(QStringLiteral("Failed to persist locale override to %1: %2").arg(path, error));
    };
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        fail(QStringLiteral("cannot create the folder %1").arg(folder));
        return;
    }
    // Written aside and renamed over the old file, so a failed write never leaves half a
    // code behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        fail(file.errorString());
        return;
    }
    file.write(text.toUtf8());
    if (!file.commit())
        fail(file.errorString());
}

} // namespace

LocaleSettingsController::LocaleSettingsController(QString filePath,
                                                   std::optional<QString> localeOverride)
    : m_filePath(std::move(filePath))
    , m_override(std::move(localeOverride))
{
}

QCoro::Task<std::unique_ptr<LocaleSettingsController>>
LocaleSettingsController::load(QString appSupportFolder)
{
    if (appSupportFolder.trimmed().isEmpty()) {
        warn(QStringLiteral("Primary preference path resolution failed: the platform reports no "
                            "application-support folder"));
        warn(QStringLiteral("No writable locale preference path available."));
        co_return std::unique_ptr<LocaleSettingsController>(
            new LocaleSettingsController(QString(), std::nullopt));
    }

    const QString path = QDir(appSupportFolder).filePath(QLatin1String(kFileName));
    std::optional<QString> localeOverride;
    if (QFileInfo::exists(path)) {
        const FileRead read = readPreferenceFile(path);
        if (!read.error.isEmpty()) {
            warn(QStringLiteral("Failed to load locale preference: ") + read.error);
        } else {
            const QString content = normalizedContent(read.bytes);
            if (!read.truncated && supportedLanguageCodes().contains(content)) {
                localeOverride = content;
            } else if (read.truncated || (!content.isEmpty() && content != u"system")) {
                warn(QStringLiteral("Ignoring unsupported saved locale override \"%1\".")
                         .arg(quotedForWarning(content)));
            }
        }
    }
    co_return std::unique_ptr<LocaleSettingsController>(
        new LocaleSettingsController(path, std::move(localeOverride)));
}

QCoro::Task<void> LocaleSettingsController::setLocaleCode(std::optional<QString> code)
{
    std::optional<QString> choice;
    if (code && !code->trimmed().isEmpty())
        choice = code->trimmed().toLower();
    if (choice && !supportedLanguageCodes().contains(*choice)) {
        warn(QStringLiteral("Ignored unsupported locale selection \"%1\".")
                 .arg(quotedForWarning(*choice)));
        co_return;
    }

    m_override = choice;
    // Copied before the listeners run: one of them may delete this controller.
    const QString path = m_filePath;
    const QString text = choice.value_or(QStringLiteral("system"));
    emit localeOverrideChanged();
    persist(path, text);
}

QString LocaleSettingsController::effectiveLocale(const QString &systemLocale) const
{
    if (m_override)
        return *m_override;
    const QString systemLanguage = canonicalLanguageCode(systemLocale);
    for (const QString &code : supportedLanguageCodes()) {
        if (canonicalLanguageCode(code) == systemLanguage)
            return code;
    }
    return QStringLiteral("en");
}

} // namespace velto::l10n
