#include "ui/dialogs/settings_dialog.h"

#include "app/preferences.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_settings_controller.h"
#include "platform/error_hooks.h"
#include "ui/dialogs/info_dialog.h"
#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/widgets/switch_button.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::ui {

namespace {

QLabel *sectionLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A switch row: title (and an optional wrapped subtitle) on the left, the switch right.
QHBoxLayout *switchRow(QLabel *title, QLabel *subtitle, SwitchButton *toggle)
{
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(title);
    if (subtitle) {
        subtitle->setWordWrap(true);
        QPalette palette = subtitle->palette();
        palette.setColor(QPalette::WindowText, themeColors().onSurfaceVariant);
        subtitle->setPalette(palette);
        texts->addWidget(subtitle);
    }
    auto *row = new QHBoxLayout;
    row->addLayout(texts, 1);
    row->addWidget(toggle, 0, Qt::AlignVCenter);
    return row;
}

} // namespace

SettingsDialog::SettingsDialog(app::Preferences &preferences,
                               l10n::LocaleSettingsController &locale, QWidget *parent)
    : VeltoDialog(420, parent)
    , m_preferences(preferences)
    , m_locale(locale)
{
    setObjectName(QStringLiteral("settingsDialog"));

    // Mode, with the explanation behind the information button.
    m_modeLabel = sectionLabel(this);
    m_modeInfo = new QToolButton(this);
    m_modeInfo->setIcon(materialIcon(QStringLiteral("info"), themeColors().primary));
    m_modeInfo->setAutoRaise(true);
    connect(m_modeInfo, &QToolButton::clicked, this, [this] { showSmartModeInfoDialog(this); });
    auto *modeHeader = new QHBoxLayout;
    modeHeader->addWidget(m_modeLabel);
    modeHeader->addWidget(m_modeInfo);
    modeHeader->addStretch(1);
    content()->addLayout(modeHeader);

    m_mode = new QComboBox(this);
    m_mode->addItem(QString(), QStringLiteral("smart"));
    m_mode->addItem(QString(), QStringLiteral("nerd"));
    m_mode->setCurrentIndex(preferences.smartMode() ? 0 : 1);
    connect(m_mode, &QComboBox::activated, this, [this](int index) {
        m_preferences.setSmartMode(m_mode->itemData(index).toString() == QLatin1String("smart"));
    });
    content()->addWidget(m_mode);
    content()->addSpacing(6);
    // On Linux a combo box's accessible name is its current text; the label is announced
    // through this relation.
    m_modeLabel->setBuddy(m_mode);

    m_autoUsbTitle = new QLabel(this);
    m_autoUsbBody = new QLabel(this);
    m_autoUsb = new SwitchButton(this);
    m_autoUsb->setChecked(preferences.autoUsbRefreshEnabled());
    connect(m_autoUsb, &SwitchButton::toggled, this,
            [this](bool on) { m_preferences.setAutoUsbRefreshEnabled(on); });
    content()->addLayout(switchRow(m_autoUsbTitle, m_autoUsbBody, m_autoUsb));

    m_usageTitle = new QLabel(this);
    m_usageTitle->setWordWrap(true);
    m_usage = new SwitchButton(this);
    m_usage->setChecked(preferences.sendUsageStatistics());
    connect(m_usage, &SwitchButton::toggled, this,
            [this](bool on) { m_preferences.setSendUsageStatistics(on); });
    content()->addLayout(switchRow(m_usageTitle, nullptr, m_usage));
    content()->addSpacing(6);

    // Language: "follow the system" first (no code), then the fourteen languages.
    m_languageLabel = sectionLabel(this);
    content()->addWidget(m_languageLabel);
    m_language = new QComboBox(this);
    m_language->addItem(QString(), QString());
    for (const QString &code : l10n::supportedLanguageCodes())
        m_language->addItem(l10n::AppLocalizations::languageFlag(code) + QLatin1Char(' ') +
                                l10n::AppLocalizations::languageName(code),
                            code);
    const int preset = m_language->findData(locale.localeOverride().value_or(QString()));
    m_language->setCurrentIndex(preset < 0 ? 0 : preset);
    connect(m_language, &QComboBox::activated, this, &SettingsDialog::chooseLanguage);
    content()->addWidget(m_language);
    m_languageLabel->setBuddy(m_language);

    m_close = addButton(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    retranslate();
}

void SettingsDialog::chooseLanguage(int index)
{
    const QString code = m_language->itemData(index).toString();
    std::optional<QString> choice;
    if (!code.isEmpty())
        choice = code;
    // Listeners hear of the change before the file is written, so the texts switch now.
    runDetached(m_locale.setLocaleCode(choice), QStringLiteral("language choice"));
}

void SettingsDialog::showSmartModeInfoDialog(QWidget *parent)
{
    auto *dialog = new InfoDialog(QStringLiteral("smartModeInfoTitle"),
                                  QStringLiteral("smartModeInfoBody"), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void SettingsDialog::retranslate()
{
    using l10n::tr;
    setTitleText(tr(QStringLiteral("settings")));
    m_modeLabel->setText(tr(QStringLiteral("mode")));
    const QString infoTip = tr(QStringLiteral("smartModeInfoTooltip"));
    m_modeInfo->setToolTip(infoTip);
    m_modeInfo->setAccessibleName(infoTip);
    m_mode->setItemText(0, tr(QStringLiteral("smart")));
    m_mode->setItemText(1, tr(QStringLiteral("nerd")));
    m_mode->setAccessibleName(tr(QStringLiteral("mode")));
    m_autoUsbTitle->setText(tr(QStringLiteral("autoUsbRefresh")));
    m_autoUsbBody->setText(tr(QStringLiteral("autoUsbRefreshBody")));
    m_autoUsb->setAccessibleName(tr(QStringLiteral("autoUsbRefresh")));
    m_usageTitle->setText(tr(QStringLiteral("sendUsageStatistics")));
    m_usage->setAccessibleName(tr(QStringLiteral("sendUsageStatistics")));
    m_languageLabel->setText(tr(QStringLiteral("language")));
    m_language->setItemText(0, QStringLiteral("🌐 ") + tr(QStringLiteral("systemDefault")));
    m_language->setAccessibleName(tr(QStringLiteral("language")));
    m_close->setText(tr(QStringLiteral("close")));
}

} // namespace velto::ui
