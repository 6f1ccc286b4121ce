#include "ui/home/mission_panel_placeholder.h"

#include "l10n/app_localizations.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace velto::ui {

MissionPanelPlaceholder::MissionPanelPlaceholder(const char *titleKey, const QString &objectName,
                                                 QWidget *parent)
    : QWidget(parent)
    , m_titleKey(titleKey)
{
    setObjectName(objectName);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(16, 12, 16, 12);
    m_column->setSpacing(8);
    m_header = new QLabel(this);
    m_header->setObjectName(QStringLiteral("panelHeader"));
    QFont font = m_header->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    font.setBold(true);
    m_header->setFont(font);
    m_column->addWidget(m_header);
    m_body = new QWidget(this);
    m_column->addWidget(m_body, 1);
    m_header->setText(l10n::tr(QString::fromLatin1(m_titleKey)));
}

void MissionPanelPlaceholder::setBody(QWidget *body)
{
    m_column->replaceWidget(m_body, body);
    delete m_body;
    m_body = body;
}

void MissionPanelPlaceholder::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_header->setText(l10n::tr(QString::fromLatin1(m_titleKey)));
    QWidget::changeEvent(event);
}

} // namespace velto::ui
