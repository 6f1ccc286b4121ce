#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace velto::l10n {

// Placeholder values, replaced in this order ("{name}" -> value).
using TextParams = QList<std::pair<QString, QString>>;

// The fourteen interface languages, in the order the language drop-down shows them.
const QStringList &supportedLanguageCodes();

// A language code with a deprecated ISO 639 code replaced by its current one
// ("iw" -> "he", "mo" -> "ro"); lower-cased, without region or script.
QString canonicalLanguageCode(const QString &localeOrCode);

// True when the code (compared canonically) is one of the fourteen languages.
bool isSupportedLanguage(const QString &localeOrCode);

// Texts of one language, looked up by key in the compiled ID-based tables: the
// language's table, then Italian, then the key itself.
class AppLocalizations {
public:
    explicit AppLocalizations(const QString &languageCode);

    // The texts of the language in force; English until setCurrentLanguage is called.
    static const AppLocalizations &current();
    // Switches the language in force (GUI thread). Widgets retranslate on
    // QEvent::LanguageChange, which the caller raises by (re)installing translators.
    static void setCurrentLanguage(const QString &languageCode);

    QString languageCode() const { return m_code; }
    QString tr(const QString &key, const TextParams &params = {}) const;

    static QString languageName(const QString &code);
    static QString languageFlag(const QString &code);

private:
    QString m_code;
};

// Shorthand for AppLocalizations::current().tr(key, params).
QString tr(const QString &key, const TextParams &params = {});

} // namespace velto::l10n
