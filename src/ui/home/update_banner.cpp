#include "ui/home/update_banner.h"

#include "l10n/app_localizations.h"
#include "platform/error_hooks.h"
#include "ui/icons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

namespace velto::ui {

using State = app::UpdateChecker::BannerState;

UpdateBanner::UpdateBanner(app::UpdateChecker &checker, QWidget *parent)
    : QFrame(parent)
    , m_checker(checker)
{
    setObjectName(QStringLiteral("updateBanner"));
    setAutoFillBackground(true);
    // The same height with and without the close button.
    setMinimumHeight(kMinimumHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 8, 8);
    row->setSpacing(8);

    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("updateBannerText"));
    // Carries the server's version text: never markup.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setCursor(Qt::PointingHandCursor);
    m_text->installEventFilter(this);
    QFont font = m_text->font();
    font.setWeight(QFont::DemiBold);
    m_text->setFont(font);
    row->addWidget(m_text, 1);

    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("closeUpdateBannerButton"));
    m_close->setAutoRaise(true);
    m_close->setIconSize(QSize(20, 20));
    m_close->setCursor(Qt::PointingHandCursor);
    connect(m_close, &QToolButton::clicked, this, [this] { m_checker.closeBanner(); });
    row->addWidget(m_close, 0, Qt::AlignVCenter);

    connect(&m_checker, &app::UpdateChecker::bannerChanged, this, &UpdateBanner::refresh);
    refresh();
}

UpdateBanner::Colors UpdateBanner::colorsFor(State state)
{
    switch (state) {
    case State::optional:
        // A light blue still dark enough for white text to stay readable.
        return {QColor(0x29, 0x9B, 0xE0), Qt::white};
    case State::mandatoryUnacknowledged:
        return {QColor(0xFF, 0x98, 0x00), Qt::black};
    case State::mandatoryAcknowledged:
        return {QColor(0xD3, 0x2F, 0x2F), Qt::white};
    case State::none:
        break;
    }
    return {};
}

void UpdateBanner::refresh()
{
    const State state = m_checker.bannerState();
    const Colors colors = colorsFor(state);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colors.background);
    palette.setColor(QPalette::WindowText, colors.text);
    palette.setColor(QPalette::ButtonText, colors.text);
    setPalette(palette);
    // The application's style sheet keeps labels on the theme's text colour otherwise.
    m_text->setStyleSheet(QStringLiteral("color: %1;").arg(colors.text.name()));
    m_text->setText(m_checker.bannerText());
    m_close->setVisible(state == State::optional);
    m_close->setIcon(materialIcon(QStringLiteral("clear"), colors.text));
    m_close->setToolTip(l10n::tr(QStringLiteral("closeUpdateBanner")));
    m_close->setAccessibleName(m_close->toolTip());
    setVisible(state != State::none);
}

void UpdateBanner::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QFrame::changeEvent(event);
}

bool UpdateBanner::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        runDetached(m_checker.showUpdateDetails(), QStringLiteral("update details"));
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace velto::ui
