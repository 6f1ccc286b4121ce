#include "app/language_in_force.h"

#include "l10n/language_switch.h"
#include "l10n/locale_settings_controller.h"

#include <QObject>

namespace velto::app {

namespace {
void applyEffective(const l10n::LocaleSettingsController &controller)
{
    // The system language is read again each time: it may have changed since start.
    l10n::applyLanguage(controller.effectiveLocale(l10n::systemLocaleName()));
}
} // namespace

void followLanguageChoice(l10n::LocaleSettingsController &controller)
{
    applyEffective(controller);
    QObject::connect(&controller, &l10n::LocaleSettingsController::localeOverrideChanged,
                     &controller, [&controller] { applyEffective(controller); });
}

} // namespace velto::app
