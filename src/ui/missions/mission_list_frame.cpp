#include "ui/missions/mission_list_frame.h"

#include "ui/missions/mission_list_header.h"
#include "ui/missions/mission_list_view.h"
#include "ui/missions/progress_ring.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace velto::ui {

namespace {

constexpr int kLoadingRing = 18;
constexpr int kLoadingGap = 12;
constexpr int kMessageMargin = 24;

} // namespace

MissionListFrame::MissionListFrame(MissionListHeader *header, MissionListView *view,
                                   QWidget *parent)
    : QWidget(parent)
    , m_header(header)
    , m_view(view)
{
    setObjectName(QStringLiteral("missionListCard"));
    const ThemeColors &colors = themeColors();
    m_pages = new QStackedLayout(this);
    m_pages->setContentsMargins(0, 0, 0, 0);

    m_loadingPage = new QWidget(this);
    auto *loading = new QVBoxLayout(m_loadingPage);
    loading->addStretch(1);
    auto *ring = new ProgressRing(kLoadingRing, m_loadingPage);
    loading->addWidget(ring, 0, Qt::AlignHCenter);
    loading->addSpacing(kLoadingGap);
    m_loadingText = new QLabel(m_loadingPage);
    m_loadingText->setObjectName(QStringLiteral("missionListLoadingText"));
    m_loadingText->setAlignment(Qt::AlignCenter);
    m_loadingText->setWordWrap(true);
    loading->addWidget(m_loadingText);
    loading->addStretch(1);
    m_pages->addWidget(m_loadingPage);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("missionListMessage"));
    // Messages can quote a tool's error or a device's file name: never markup.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setContentsMargins(kMessageMargin, kMessageMargin, kMessageMargin, kMessageMargin);
    QPalette muted = m_message->palette();
    muted.setColor(QPalette::WindowText, colors.onSurfaceVariant);
    m_message->setPalette(muted);
    m_pages->addWidget(m_message);

    m_table = new QWidget(this);
    auto *table = new QVBoxLayout(m_table);
    table->setContentsMargins(0, 0, 0, 0);
    table->setSpacing(0);
    header->setParent(m_table);
    table->addWidget(header);
    auto *divider = new QWidget(m_table);
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    QPalette line = divider->palette();
    line.setColor(QPalette::Window, colors.outline);
    divider->setPalette(line);
    table->addWidget(divider);
    view->setParent(m_table);
    // The rows lie on the card, whose rounded corners stay visible under them.
    QPalette rows = view->palette();
    rows.setColor(QPalette::Base, Qt::transparent);
    view->setPalette(rows);
    view->viewport()->setAutoFillBackground(false);
    table->addWidget(view, 1);
    m_pages->addWidget(m_table);
    m_pages->setCurrentWidget(m_table);
}

void MissionListFrame::showLoading(const QString &text)
{
    m_loadingText->setText(text);
    m_pages->setCurrentWidget(m_loadingPage);
    m_state = State::loading;
}

void MissionListFrame::showMessage(const QString &text)
{
    m_message->setText(text);
    m_pages->setCurrentWidget(m_message);
    m_state = State::message;
}

void MissionListFrame::showRows()
{
    m_pages->setCurrentWidget(m_table);
    m_state = State::rows;
}

QString MissionListFrame::shownText() const
{
    switch (m_state) {
    case State::loading:
        return m_loadingText->text();
    case State::message:
        return m_message->text();
    case State::rows:
        break;
    }
    return {};
}

void MissionListFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), MissionListHeader::kCardRadius,
                        MissionListHeader::kCardRadius);
    painter.fillPath(card, themeColors().surfaceContainer);
}

} // namespace velto::ui
