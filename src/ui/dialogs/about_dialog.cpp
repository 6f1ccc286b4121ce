#include "ui/dialogs/about_dialog.h"

#include "app/maker_info.h"
#include "l10n/app_localizations.h"
#include "ui/dialogs/text_document_dialog.h"
#include "ui/external_url.h"
#include "ui/icons.h"
#include "ui/widgets/link_button.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::ui {

namespace {
const QString kNoticesResource = QStringLiteral(":/asset/THIRD_PARTY_NOTICES.md");
}

AboutDialog::AboutDialog(QWidget *parent)
    : VeltoDialog(420, parent)
{
    setObjectName(QStringLiteral("aboutDialog"));
    auto *logo = new QLabel(this);
    logo->setPixmap(appLogo(72));
    logo->setAlignment(Qt::AlignHCenter);
    content()->addWidget(logo);

    auto *name = new QLabel(QStringLiteral("VeltoLink"), this);
    makeHeading(name, 18);
    name->setAlignment(Qt::AlignHCenter);
    content()->addWidget(name);

    m_version = new QLabel(this);
    m_version->setAlignment(Qt::AlignHCenter);
    m_version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    content()->addWidget(m_version);

    m_link = new LinkButton(app::makerWebAddress(), this);
    m_link->setObjectName(QStringLiteral("makerLink"));
    connect(m_link, &QPushButton::clicked, this, [] { openExternalUrl(app::makerWebAddress()); });
    content()->addWidget(m_link, 0, Qt::AlignHCenter);

    m_copyright = new QLabel(this);
    m_copyright->setAlignment(Qt::AlignHCenter);
    m_copyright->setWordWrap(true);
    content()->addWidget(m_copyright);

    // Looks like the address above: both lead somewhere else.
    m_licences = new LinkButton(QString(), this);
    m_licences->setObjectName(QStringLiteral("licencesLink"));
    m_licences->setVisible(QFile::exists(kNoticesResource));
    connect(m_licences, &QPushButton::clicked, this, [this] {
        auto *dialog = new TextDocumentDialog(QStringLiteral("licences"), kNoticesResource,
                                              TextDocumentDialog::Format::markdown, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
    content()->addWidget(m_licences, 0, Qt::AlignHCenter);

    m_changeLog = addButton();
    m_settings = addButton();
    m_close = addButton(true);
    connect(m_changeLog, &QPushButton::clicked, this, [this] { done(changeLogChosen); });
    connect(m_settings, &QPushButton::clicked, this, [this] { done(settingsChosen); });
    connect(m_close, &QPushButton::clicked, this, [this] { done(closed); });

    setWindowTitle(QStringLiteral("VeltoLink"));
    retranslate();
}

QString AboutDialog::versionValue()
{
    const QString version = QCoreApplication::applicationVersion().trimmed();
    return version.isEmpty() ? QStringLiteral("unknown") : version;
}

void AboutDialog::retranslate()
{
    using l10n::tr;
    m_version->setText(tr(QStringLiteral("version"), {{QStringLiteral("value"), versionValue()}}));
    m_link->setToolTip(app::makerWebAddress());
    m_copyright->setText(tr(QString::fromLatin1(app::kCopyrightTextKey)));
    m_licences->setText(tr(QStringLiteral("licences")));
    m_changeLog->setText(tr(QStringLiteral("changeLog")));
    m_settings->setText(tr(QStringLiteral("settings")));
    m_close->setText(tr(QStringLiteral("close")));
}

} // namespace velto::ui
