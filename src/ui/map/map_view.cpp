/*
 * Turns mouse, wheel, pinch and keyboard input into camera moves, and keeps tiles requested and
 * frames painted to match. Panning, zooming, fitting and flinging all end in moveCamera(), so its
 * limits, repaint, tile request and cameraChanged signal cover them alike. Tile requests wait
 * until the map has been shown with a size and mapReady has gone out; after that, a burst of
 * camera moves shares one deferred request.
 */
#include "ui/map/map_view.h"
#include "ui/widgets/accessible_role.h"

#include "app/details/tile_source.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace velto {

namespace {

const QColor kBackground(224, 224, 224);
constexpr double kWheelZoomPerNotch = 0.5;
constexpr double kKeyPanPixels = 80;
constexpr int kFlingIntervalMs = 16;
constexpr double kFlingFriction = 4;   // velocity falls by e each quarter second
constexpr double kFlingStopSpeed = 30; // pixels per second

} // namespace

MapView::MapView(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    ui::setAccessibleRole(this, QAccessible::Graphic);
    // Qt does not clear the widget before painting then, so paintMap() has to cover the whole area
    // itself, which its first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(64, 64);
    m_fling.setInterval(kFlingIntervalMs);
    connect(&m_fling, &QTimer::timeout, this, &MapView::flingStep);
}

MapView::~MapView() = default;

void MapView::setTileSource(app::TileSource *source)
{
    if (m_tiles)
        disconnect(m_tiles, nullptr, this, nullptr);
    m_tiles = source;
    if (m_tiles) {
        connect(m_tiles, &app::TileSource::tileLoaded, this, [this] { update(); });
        scheduleTileRequest();
    }
}

void MapView::setRoute(const std::vector<geo::LatLng> &points)
{
    m_route.setPoints(points);
    // Zoom and position may still match the held layer, so without this the old route would go on
    // being drawn.
    m_overlay.valid = false;
    update();
}

void MapView::setMarkers(std::vector<MapMarker> markers)
{
    m_markers = std::move(markers);
    m_markerWorld.clear();
    for (const MapMarker &marker : m_markers)
        m_markerWorld.push_back(geo::projectToWorld(marker.position));
    // The zoom is never negative, so -1 forces a new label placement even if the number of markers
    // stays the same.
    m_labelsZoom = -1;
    m_overlay.valid = false;
    update();
}

void MapView::moveCamera(const geo::Camera &camera)
{
    geo::Camera next = camera;
    // The finite check comes first because std::clamp passes NaN through; a zoom that is not
    // finite keeps the current one.
    next.zoom =
        std::clamp(std::isfinite(next.zoom) ? next.zoom : m_camera.zoom, 0.0, geo::kMaxMapZoom);
    next.center.latitude =
        std::clamp(next.center.latitude, -geo::kMaxMercatorLatitude, geo::kMaxMercatorLatitude);
    // A NaN latitude survives the clamp above and is caught here, as is any longitude that is not
    // finite; the camera then stays where it was.
    if (!std::isfinite(next.center.latitude) || !std::isfinite(next.center.longitude))
        return;
    if (next == m_camera)
        return;
    m_camera = next;
    update();
    scheduleTileRequest();
    // Emitted last, so listeners already find the new camera in camera() and may call moveCamera()
    // again from their slot.
    emit cameraChanged(m_camera);
}

void MapView::fitBounds(const geo::LatLngBounds &box, QMarginsF margins)
{
    moveCamera(geo::fitCamera(box, size(), margins));
}

geo::LatLngBounds MapView::visibleBounds() const
{
    return geo::visibleBounds(m_camera, size());
}

QPointF MapView::toScreen(geo::LatLng point) const
{
    return geo::toScreen(point, m_camera, size());
}

void MapView::runAfterNextFrame(std::function<void()> callback)
{
    m_afterFrame.push_back(std::move(callback));
    update();
}

void MapView::checkReady()
{
    // Size and visibility can arrive in either order, so both the show and the resize handler call
    // this; the flag lets it pass once.
    if (m_ready || !isVisible() || width() <= 0 || height() <= 0)
        return;
    m_ready = true;
    // Whoever frames the map does so on mapReady, before the first tiles are asked for.
    QTimer::singleShot(0, this, [this] {
        // Set before the signal, so that camera moves made by its receivers can already schedule
        // tiles.
        m_readyAnnounced = true;
        emit mapReady();
        requestTiles();
    });
}

void MapView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    checkReady();
    scheduleTileRequest();
}

void MapView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_overlay.valid = false;
    checkReady();
    scheduleTileRequest();
}

void MapView::scheduleTileRequest()
{
    if (m_tileRequestPending || !m_tiles || !m_readyAnnounced)
        return;
    m_tileRequestPending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the request, which uses the camera as it stands now, not as it was when
        // the timer was set.
        m_tileRequestPending = false;
        requestTiles();
    });
}

void MapView::requestTiles()
{
    if (m_tiles && isVisible() && width() > 0 && height() > 0)
        m_tiles->request(geo::tilesForView(m_camera, size(), 1));
}

void MapView::panBy(QPointF pixels)
{
    const QPointF middle(width() / 2.0, height() / 2.0);
    // The point now `pixels` away from the middle becomes the centre: a positive x moves the view
    // right and the picture left. Dragging therefore passes the negated pointer movement.
    moveCamera({geo::fromScreen(middle + pixels, m_camera, size()), m_camera.zoom});
}

void MapView::zoomAt(QPointF anchor, double zoom)
{
    // Limited before the new centre is computed; otherwise a wheel step at the greatest zoom would
    // still shift the centre towards the pointer.
    zoom = std::clamp(zoom, 0.0, geo::kMaxMapZoom);
    moveCamera(geo::zoomAround(m_camera, size(), anchor, zoom));
}

bool MapView::event(QEvent *event)
{
    // Touchpad pinch: the gesture's value is the relative change of scale.
    if (event->type() == QEvent::NativeGesture) {
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            m_fling.stop();
            // A value of 1 doubles the scale, log2(2) = 1 level in. The floor of -0.5 keeps the
            // logarithm's argument positive and limits one event to log2(0.5) = 1 level out.
            zoomAt(gesture->position(),
                   m_camera.zoom + std::log2(1 + std::max(gesture->value(), -0.5)));
            return true;
        }
    }
    return QWidget::event(event);
}

void MapView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_fling.stop();
    m_dragging = true;
    m_lastPointer = event->position();
    m_velocity = {};
    m_pointerClock.start();
    setCursor(Qt::ClosedHandCursor);
}

void MapView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return QWidget::mouseMoveEvent(event);
    const QPointF delta = event->position() - m_lastPointer;
    // At least 1 ms, as two events within the same millisecond would otherwise divide by zero.
    const double seconds = std::max(m_pointerClock.restart(), qint64(1)) / 1000.0;
    // A short memory of the pointer's speed: the fling continues the last movement.
    m_velocity = m_velocity * 0.2 + (delta / seconds) * 0.8;
    m_lastPointer = event->position();
    panBy(-delta);
}

void MapView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_dragging = false;
    unsetCursor();
    // A pointer held still before the release means no fling.
    if (m_pointerClock.elapsed() < 80 &&
        std::hypot(m_velocity.x(), m_velocity.y()) > kFlingStopSpeed) {
        m_flingClock.start();
        m_fling.start();
    }
}

void MapView::flingStep()
{
    // Uses the time really passed, not the nominal 16 ms, so a late timer still moves the map by
    // the right distance.
    const double seconds = std::max(m_flingClock.restart(), qint64(1)) / 1000.0;
    // Released at 800 pixels per second, the map coasts for about ln(800 / 30) / 4 = 0.8 seconds
    // and a little under 200 pixels.
    m_velocity *= std::exp(-kFlingFriction * seconds);
    if (std::hypot(m_velocity.x(), m_velocity.y()) < kFlingStopSpeed) {
        m_fling.stop();
        return;
    }
    panBy(-m_velocity * seconds);
}

void MapView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Goes to the next whole level: 13.4 becomes 14, and 14 becomes 15. The tiny addend lets a
    // zoom that rounding left just below 14 count as 14.
    if (event->button() == Qt::LeftButton)
        zoomAt(event->position(), std::floor(m_camera.zoom + 1e-9) + 1);
}

void MapView::wheelEvent(QWheelEvent *event)
{
    // One wheel notch reports 120, half a level here; a finer device reporting 30 moves the zoom
    // by 0.125.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0) {
        m_fling.stop();
        zoomAt(event->position(), m_camera.zoom + notches * kWheelZoomPerNotch);
    }
    event->accept();
}

void MapView::keyPressEvent(QKeyEvent *event)
{
    const QPointF middle(width() / 2.0, height() / 2.0);
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomAt(middle, m_camera.zoom + 1);
        break;
    case Qt::Key_Minus:
        zoomAt(middle, m_camera.zoom - 1);
        break;
    case Qt::Key_Left:
        panBy({-kKeyPanPixels, 0});
        break;
    case Qt::Key_Right:
        panBy({kKeyPanPixels, 0});
        break;
    case Qt::Key_Up:
        panBy({0, -kKeyPanPixels});
        break;
    case Qt::Key_Down:
        panBy({0, kKeyPanPixels});
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    event->accept();
}

void MapView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintMap(painter);
    painter.end();
    if (!m_afterFrame.empty()) {
        // The list is taken out first, so a callback that registers another one adds it to the
        // following frame. The callbacks run from the event loop, outside painting, and are
        // dropped if the map is destroyed before.
        auto callbacks = std::move(m_afterFrame);
        m_afterFrame.clear();
        QTimer::singleShot(0, this, [callbacks = std::move(callbacks)] {
            for (const auto &callback : callbacks)
                callback();
        });
    }
}

void MapView::paintMap(QPainter &painter)
{
    painter.fillRect(rect(), kBackground);
    paintTiles(painter);
    paintOverlay(painter);
    paintAttribution(painter);
}

} // namespace velto
