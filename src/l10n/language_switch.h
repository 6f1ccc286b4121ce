#pragma once

#include <QString>

namespace velto::l10n {

// The language of the system's user interface as a locale name ("de-DE", "mo", ...),
// the input LocaleSettingsController::effectiveLocale expects.
QString systemLocaleName();

// Puts `languageCode` in force: the app's texts, Qt's own translations for its standard
// dialogs and buttons, and a QEvent::LanguageChange delivered to every open window before
// this returns, so they retranslate at once. Call on the GUI thread.
void applyLanguage(const QString &languageCode);

} // namespace velto::l10n
