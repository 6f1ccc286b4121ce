#pragma once

namespace velto::l10n {
class LocaleSettingsController;
}

namespace velto::app {

// Puts the controller's effective language (its override, else the system's, else
// English) in force now and again whenever the choice changes, so every open window
// retranslates at once.
void followLanguageChoice(l10n::LocaleSettingsController &controller);

} // namespace velto::app
