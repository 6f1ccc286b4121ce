#include "ui/missions/mission_list_header.h"

#include "l10n/app_localizations.h"
#include "ui/missions/mission_row_layout.h"
#include "ui/theme.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace velto::ui {

namespace {

constexpr int kPaddingY = 10;

} // namespace

MissionListHeader::MissionListHeader(QString nameKey, QWidget *parent)
    : QWidget(parent)
    , m_nameKey(std::move(nameKey))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QFont MissionListHeader::titleFont() const
{
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    return bold;
}

QSize MissionListHeader::sizeHint() const
{
    return {MissionRowLayout::kTileWidth + MissionRowLayout::kGap +
                MissionRowLayout::kWaypointWidth + 2 * MissionRowLayout::kPaddingX,
            QFontMetrics(titleFont()).height() + 2 * kPaddingY};
}

QStringList MissionListHeader::titles() const
{
    return {l10n::tr(QStringLiteral("preview")), l10n::tr(m_nameKey),
            l10n::tr(QStringLiteral("modified")), l10n::tr(QStringLiteral("wp"))};
}

void MissionListHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const ThemeColors &colors = themeColors();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath band;
    band.setFillRule(Qt::WindingFill);
    band.addRoundedRect(QRectF(rect()), kCardRadius, kCardRadius);
    band.addRect(QRectF(rect()).adjusted(0, height() / 2.0, 0, 0));
    painter.fillPath(band, colors.surfaceContainerHigh);
    const QRect content = rect().adjusted(MissionRowLayout::kPaddingX, kPaddingY,
                                          -MissionRowLayout::kPaddingX, -kPaddingY);
    const MissionRowLayout columns = MissionRowLayout::within(content);
    const QStringList texts = titles();
    const QRect boxes[] = {columns.preview.adjusted(0, 0, -MissionRowLayout::kTextGap, 0),
                           columns.name, columns.age, columns.waypoints};
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft,
                                        Qt::AlignHCenter};
    painter.setFont(titleFont());
    painter.setPen(colors.onSurface);
    const QFontMetrics metrics(titleFont());
    for (int i = 0; i < 4; ++i)
        painter.drawText(boxes[i], int(alignments[i] | Qt::AlignVCenter | Qt::TextSingleLine),
                         metrics.elidedText(texts.at(i), Qt::ElideRight, boxes[i].width()));
}

void MissionListHeader::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) {
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace velto::ui
