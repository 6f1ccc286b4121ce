#include "l10n/language_switch.h"

#include "l10n/app_localizations.h"
#include "l10n/locale_settings_controller.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace velto::l10n {

namespace {

// Qt's translations of its own dialogs and buttons, installed for the language in force.
std::unique_ptr<QTranslator> &installedQtTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator> loadQtTranslator(const QString &code)
{
    auto translator = std::make_unique<QTranslator>();
    // Locale-based loading tries the regional files Qt ships ("qtbase_zh_CN",
    // "qtbase_pt_BR") before the bare language.
    if (!translator->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

} // namespace

QString systemLocaleName()
{
    const QLocale system = QLocale::system();
    const QStringList languages = system.uiLanguages();
    return languages.isEmpty() ? system.name() : languages.first();
}

void applyLanguage(const QString &languageCode)
{
    AppLocalizations::setCurrentLanguage(languageCode);
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;

    std::unique_ptr<QTranslator> next = loadQtTranslator(canonicalLanguageCode(languageCode));
    std::unique_ptr<QTranslator> &current = installedQtTranslator();
    if (current)
        QCoreApplication::removeTranslator(current.get());
    current = std::move(next);
    if (current)
        QCoreApplication::installTranslator(current.get());

    // The translator swaps announce a change only when a file was found; the app's own
    // texts changed in any case. The application forwards the event to every top-level
    // window (posted, and merged with those of the swaps); deliver them now.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(app, &change);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void followLocaleSettings(LocaleSettingsController *controller)
{
    const auto apply = [controller] {
        applyLanguage(controller->effectiveLocale(systemLocaleName()));
    };
    apply();
    QObject::connect(controller, &LocaleSettingsController::localeOverrideChanged, controller,
                     apply);
}

} // namespace velto::l10n
