#pragma once

#include "ui/dialogs/velto_dialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace velto::app {
class Preferences;
}
namespace velto::l10n {
class LocaleSettingsController;
}

namespace velto::ui {

class SwitchButton;

// Mode, USB auto-refresh, usage statistics and the interface language. Every change is
// applied at once; the controls keep their own values while the dialog is open.
class SettingsDialog : public VeltoDialog {
    Q_OBJECT
public:
    SettingsDialog(app::Preferences &preferences, l10n::LocaleSettingsController &locale,
                   QWidget *parent = nullptr);

    QComboBox *modeBox() const { return m_mode; }
    QComboBox *languageBox() const { return m_language; }
    SwitchButton *autoUsbRefreshSwitch() const { return m_autoUsb; }
    SwitchButton *usageStatisticsSwitch() const { return m_usage; }
    QToolButton *smartModeInfoButton() const { return m_modeInfo; }

    // The smart mode explanation, on top of `parent`.
    static void showSmartModeInfoDialog(QWidget *parent);

protected:
    void retranslate() override;

private:
    void chooseLanguage(int index);

    app::Preferences &m_preferences;
    l10n::LocaleSettingsController &m_locale;
    QLabel *m_modeLabel;
    QToolButton *m_modeInfo;
    QComboBox *m_mode;
    QLabel *m_autoUsbTitle;
    QLabel *m_autoUsbBody;
    SwitchButton *m_autoUsb;
    QLabel *m_usageTitle;
    SwitchButton *m_usage;
    QLabel *m_languageLabel;
    QComboBox *m_language;
    QPushButton *m_close;
};

} // namespace velto::ui
