#include "ui/dialogs/velto_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::ui {

VeltoDialog::VeltoDialog(int widthPx, QWidget *parent)
    : QDialog(parent)
{
    setFixedWidth(widthPx);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 20, 24, 16);
    outer->setSpacing(16);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("dialogTitle"));
    // Titles may come from the server (update notes): never markup.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    makeHeading(m_title, 16);
    m_title->hide();
    outer->addWidget(m_title);
    m_content = new QVBoxLayout;
    m_content->setSpacing(10);
    outer->addLayout(m_content, 1);
    m_buttons = new QHBoxLayout;
    m_buttons->addStretch(1);
    outer->addLayout(m_buttons);
}

QPushButton *VeltoDialog::addButton(bool isDefault)
{
    auto *button = new QPushButton(this);
    button->setDefault(isDefault);
    button->setAutoDefault(isDefault);
    m_buttons->addWidget(button);
    return button;
}

void VeltoDialog::setTitleText(const QString &title)
{
    setWindowTitle(title);
    m_title->setText(title);
    m_title->show();
}

void VeltoDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        fitHeight();
    }
    QDialog::changeEvent(event);
}

void VeltoDialog::showEvent(QShowEvent *event)
{
    fitHeight();
    QDialog::showEvent(event);
}

void VeltoDialog::fitHeight()
{
    QLayout *outer = layout();
    outer->activate();
    const int needed = outer->hasHeightForWidth() ? outer->totalHeightForWidth(width())
                                                  : outer->totalMinimumSize().height();
    setMinimumHeight(needed);
    if (height() < needed)
        resize(width(), needed);
}

void makeHeading(QLabel *label, int pointSize)
{
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(true);
    label->setFont(font);
}

} // namespace velto::ui
