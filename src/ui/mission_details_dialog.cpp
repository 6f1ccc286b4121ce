/*
 * Builds the modal mission window, a header with picture and text lines above a map, and stops the
 * map's tile loading when it closes. The constructor lays out the widgets, gives the map its
 * camera, tiles, route and markers, and only then creates the framing state that works on that
 * map. Language-dependent texts are filled in by retranslate, at the end of construction and again
 * on a language change, which is why the input stays stored as a member. Closing by button or by
 * QDialog itself ends in done, where the tile source is removed.
 */
#include "ui/mission_details_dialog.h"

#include "l10n/app_localizations.h"
#include "ui/map/details_header_parts.h"
#include "ui/map/map_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

constexpr QSize kDialogSize(1220, 860);
constexpr double kInitialZoom = 14;

QLabel *smallBodyLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    // Slightly smaller than the default, but at least 8 points: 10 becomes 9.2, while 8.5 would
    // give 7.82 and is raised to 8. A font sized in pixels reports -1 here and also ends at 8.
    font.setPointSizeF(std::max(8.0, font.pointSizeF() * 0.92));
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A plain cross: the platform styles' title-bar icons are tiny or framed at this size.
QIcon closeIcon(QColor colour, qreal dpr)
{
    // The pixmap is sized in device pixels while the painter works in logical ones: at a ratio of
    // 2 it holds 40 by 40 pixels, and the cross still runs from 5 to 15 on a 20-unit square.
    QPixmap pixmap(QSize(20, 20) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 5), QPointF(15, 15));
    p.drawLine(QPointF(15, 5), QPointF(5, 15));
    return QIcon(pixmap);
}

} // namespace

MissionDetailsDialog::MissionDetailsDialog(MissionDetailsInput input, QWidget *parent,
                                           std::optional<PreparedMissionMap> prepared,
                                           MissionDetailsDialogOptions options)
    : QDialog(parent)
    , m_input(std::move(input))
{
    setModal(true);
    setWindowTitle(m_input.title);
    resize(kDialogSize);
    // From here on prepared holds a value, which the unchecked accesses below rely on. Preparing
    // here runs on the calling thread, before the window can appear.
    if (!prepared)
        prepared = prepareMissionMap(m_input.data, m_input.previewBytes, devicePixelRatioF());

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(28, 24, 28, 24);
    outer->setSpacing(0);
    outer->addWidget(buildHeader(prepared->preview));
    auto *divider = new QWidget(this);
    divider->setFixedHeight(1);
    // A plain child widget just shows its parent's background, so without this the line would not
    // be visible.
    divider->setAutoFillBackground(true);
    divider->setBackgroundRole(QPalette::Mid);
    outer->addWidget(divider);

    m_tiles = new app::TileSource(options.tiles, this);
    m_map = new MapView(this);
    m_map->moveCamera({prepared->content.frame.center(), kInitialZoom});
    m_map->setTileSource(m_tiles);
    m_map->setRoute(prepared->content.route);
    m_map->setMarkers(std::move(prepared->markers));
    outer->addWidget(m_map, 1);
    m_state = new MissionDetailsDialogState(m_map, prepared->content.frame, prepared->labelRoom,
                                            options.framing);
    connect(m_state, &MissionDetailsDialogState::refreshed, this, qOverload<>(&QWidget::update));
    retranslate();
}

MissionDetailsDialog::~MissionDetailsDialog() = default;

QWidget *MissionDetailsDialog::buildHeader(const QImage &preview)
{
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(16, 16, 16, 10);
    row->setSpacing(14);
    m_preview = new PreviewBox(preview, header);
    row->addWidget(m_preview, 0, Qt::AlignTop);

    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    m_title = new ElidedLabel(1, header);
    QFont titleFont = m_title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setText(m_input.title);
    m_modified = smallBodyLabel(header);
    m_path = new ElidedLabel(2, header);
    // ElidedLabel is not made by smallBodyLabel, so the reduced font is copied to match the lines
    // around it.
    m_path->setFont(m_modified->font());
    m_waypoints = smallBodyLabel(header);
    m_pois = smallBodyLabel(header);
    column->addWidget(m_title);
    column->addSpacing(8);
    column->addWidget(m_modified);
    column->addSpacing(4);
    column->addWidget(m_path);
    column->addSpacing(4);
    column->addWidget(m_waypoints);
    column->addSpacing(4);
    column->addWidget(m_pois);
    column->addStretch(1);
    row->addLayout(column, 1);

    m_close = new QToolButton(header);
    m_close->setIcon(closeIcon(palette().color(QPalette::ButtonText), devicePixelRatioF()));
    m_close->setIconSize({20, 20});
    m_close->setAutoRaise(true);
    connect(m_close, &QToolButton::clicked, this, &QDialog::reject);
    row->addWidget(m_close, 0, Qt::AlignTop);
    return header;
}

void MissionDetailsDialog::retranslate()
{
    using l10n::tr;
    m_modified->setText(
        tr(QStringLiteral("modifiedAt"), {{QStringLiteral("value"), m_input.modifiedText}}));
    m_path->setText(tr(QStringLiteral("path"), {{QStringLiteral("value"), m_input.path}}));
    m_waypoints->setText(
        tr(QStringLiteral("waypoints"),
           {{QStringLiteral("value"), QString::number(m_input.data.waypoints.size())}}));
    m_pois->setText(tr(QStringLiteral("pois"),
                       {{QStringLiteral("value"), QString::number(m_input.data.pois.size())}}));
    m_close->setToolTip(tr(QStringLiteral("close")));
    m_close->setAccessibleName(m_close->toolTip());
    // The pictures are named for assistive tools, in the language on screen.
    m_preview->setAccessibleName(tr(QStringLiteral("preview")));
    if (m_map)
        m_map->setAccessibleName(tr(QStringLiteral("missionMap")));
}

void MissionDetailsDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void MissionDetailsDialog::done(int result)
{
    // The tile provider goes with the dialog's visible life: no fetching after closing.
    if (m_map)
        m_map->setTileSource(nullptr);
    // The map must have let go of the source before it is deleted. Clearing the pointer makes a
    // second call delete nothing and lets tileSource() report null.
    delete m_tiles;
    m_tiles = nullptr;
    QDialog::done(result);
}

} // namespace velto
