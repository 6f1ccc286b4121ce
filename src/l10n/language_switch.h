#pragma once

#include <QString>

namespace velto::l10n {

class LocaleSettingsController;

// The language of the system's user interface as a locale name ("de-DE", "mo", ...),
// the input LocaleSettingsController::effectiveLocale expects.
QString systemLocaleName();

// Puts `languageCode` in force: the app's texts, Qt's own translations for its standard
// dialogs and buttons, and a QEvent::LanguageChange delivered to every open window before
// this returns, so they retranslate at once. Call on the GUI thread.
void applyLanguage(const QString &languageCode);

// Applies the controller's effective language for the system's current one now and again
// on every change of the choice, before the choice is written to disk.
void followLocaleSettings(LocaleSettingsController *controller);

} // namespace velto::l10n
