#pragma once

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace velto::l10n {

// The user's interface language choice, read once at start from "locale_override.txt" in
// the application-support folder and saved there whenever it changes. No override means
// "follow the system language". Problems are reported as "[LOCALE] " warnings on the
// developer console (category "velto.locale"), never to the user or the diagnostics log.
class LocaleSettingsController : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kFileName = "locale_override.txt";

    // Reads the saved choice from `appSupportFolder` (empty: the platform has none, so
    // choices hold for this run only). Never fails.
    static QCoro::Task<std::unique_ptr<LocaleSettingsController>> load(QString appSupportFolder);

    // The override in force; nullopt follows the system.
    std::optional<QString> localeOverride() const { return m_override; }
    // Path of "locale_override.txt"; empty when there is no folder to keep it in.
    QString preferenceFilePath() const { return m_filePath; }

    // A language code, or nullopt / "" for "follow the system". An unsupported code is
    // ignored with a warning. Listeners are notified before the file is written.
    QCoro::Task<void> setLocaleCode(std::optional<QString> code);

    // The language in force for a system locale name such as "de_CH", "mo" or "iw-IL":
    // the override, else the first supported language matching the system one, else "en".
    QString effectiveLocale(const QString &systemLocale) const;

signals:
    void localeOverrideChanged();

private:
    explicit LocaleSettingsController(QString filePath, std::optional<QString> localeOverride);

    QString m_filePath;
    std::optional<QString> m_override;
};

} // namespace velto::l10n
