#include "ui/dialogs/info_dialog.h"

#include "l10n/app_localizations.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::ui {

InfoDialog::InfoDialog(QString titleKey, QString bodyKey, QWidget *parent)
    : VeltoDialog(420, parent)
    , m_titleKey(std::move(titleKey))
    , m_bodyKey(std::move(bodyKey))
{
    setObjectName(QStringLiteral("infoDialog"));
    m_body = new QLabel(this);
    m_body->setWordWrap(true);
    m_body->setTextInteractionFlags(Qt::TextSelectableByMouse);
    content()->addWidget(m_body);
    m_close = addButton(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    retranslate();
}

void InfoDialog::retranslate()
{
    setTitleText(l10n::tr(m_titleKey));
    m_body->setText(l10n::tr(m_bodyKey));
    m_close->setText(l10n::tr(QStringLiteral("close")));
}

} // namespace velto::ui
