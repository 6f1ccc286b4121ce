#pragma once

#include <QMainWindow>

#include <memory>

class QToolButton;

namespace velto {
class TransportRegistry;
namespace app {
class Preferences;
}
namespace l10n {
class LocaleSettingsController;
}
} // namespace velto

namespace velto::ui {

class DialogUserPrompts;

// The home screen's frame: the 72-pixel toolbar whose first control is the application
// icon (about), and the work area. The device and mission panels arrive with their
// controllers.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(TransportRegistry &registry, app::Preferences &preferences,
               l10n::LocaleSettingsController &locale, QWidget *parent = nullptr);
    ~MainWindow() override;

    static constexpr int kToolbarHeight = 72;

    QToolButton *aboutButton() const { return m_aboutButton; }
    DialogUserPrompts &prompts() const { return *m_prompts; }

    // The dialogs of the window; each opens window-modal without waiting.
    void showNativeAboutPanel();
    void showChangeLogDialog();
    void showSettingsDialog();
    void showSmartModeInfoDialog();
    void showConnectionHelpDialog();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    TransportRegistry &m_registry;
    app::Preferences &m_preferences;
    l10n::LocaleSettingsController &m_locale;
    QToolButton *m_aboutButton;
    std::unique_ptr<DialogUserPrompts> m_prompts;
    bool m_shownOnce = false;
};

} // namespace velto::ui
