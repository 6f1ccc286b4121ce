#pragma once

#include "app/preferences.h"
#include "l10n/locale_settings_controller.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace velto::test {

// A private application-support folder with the window's preferences and language
// choice loaded from it, and the language in force following that choice.
struct ShellFixture {
    ShellFixture();
    ~ShellFixture();

    QString file(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }

    QTemporaryDir dir;
    std::unique_ptr<app::Preferences> preferences;
    std::unique_ptr<l10n::LocaleSettingsController> locale;
};

// Texts that do not fit their widget: labels whose wrapped text needs more height than
// they have, buttons and labels narrower than their text. One description per problem.
QStringList cutTexts(const QWidget *root);

} // namespace velto::test
