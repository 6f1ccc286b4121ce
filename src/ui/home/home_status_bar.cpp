#include "ui/home/home_status_bar.h"
#include "ui/plain_tool_tip.h"

#include "l10n/app_localizations.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace velto::ui {

// One line of text that ends in "…" when it is wider than the room it gets.
class ElidedLabel : public QWidget {
public:
    explicit ElidedLabel(QWidget *parent)
        : QWidget(parent)
    {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    void setText(const QString &text)
    {
        m_text = text;
        setToolTip(plainToolTip(text));
        setAccessibleName(text);
        update();
    }
    const QString &text() const { return m_text; }
    QSize minimumSizeHint() const override { return {0, fontMetrics().height()}; }
    QSize sizeHint() const override
    {
        return {fontMetrics().horizontalAdvance(m_text), fontMetrics().height()};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const QString shown = fontMetrics().elidedText(m_text, Qt::ElideRight, width());
        painter.drawText(rect(), Qt::AlignVCenter | Qt::AlignLeft, shown);
    }

private:
    QString m_text;
};

namespace {

QString countText(const char *key, int count)
{
    return l10n::tr(QString::fromLatin1(key), {{QStringLiteral("count"), QString::number(count)}});
}

} // namespace

HomeStatusBar::HomeStatusBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("statusBar"));
    setFixedHeight(kHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(18);
    m_devicesLabel = new QLabel(this);
    m_missionsLabel = new QLabel(this);
    m_localLabel = new QLabel(this);
    for (QLabel *label : {m_devicesLabel, m_missionsLabel, m_localLabel})
        label->setTextFormat(Qt::PlainText);
    m_pathLabel = new ElidedLabel(this);
    m_pathLabel->setObjectName(QStringLiteral("localPathLabel"));
    row->addWidget(m_devicesLabel);
    row->addWidget(m_missionsLabel);
    row->addWidget(m_localLabel);
    row->addWidget(m_pathLabel, 1);
    retranslate();
}

void HomeStatusBar::setDeviceCount(int count)
{
    m_devices = count;
    retranslate();
}

void HomeStatusBar::setMissionCount(int count)
{
    m_missions = count;
    retranslate();
}

void HomeStatusBar::setLocalCount(int count)
{
    m_local = count;
    retranslate();
}

void HomeStatusBar::setLocalPath(const QString &path)
{
    m_path = path;
    retranslate();
}

QString HomeStatusBar::devicesText() const
{
    return m_devicesLabel->text();
}

QString HomeStatusBar::missionsText() const
{
    return m_missionsLabel->text();
}

QString HomeStatusBar::localText() const
{
    return m_localLabel->text();
}

QString HomeStatusBar::localPathText() const
{
    return m_pathLabel->text();
}

void HomeStatusBar::retranslate()
{
    m_devicesLabel->setText(countText("devicesCount", m_devices));
    m_missionsLabel->setText(countText("missionsCount", m_missions));
    m_localLabel->setText(countText("localCount", m_local));
    m_pathLabel->setText(
        l10n::tr(QStringLiteral("localPath"),
                 {{QStringLiteral("path"), m_path.isEmpty() ? QStringLiteral("-") : m_path}}));
}

void HomeStatusBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace velto::ui
