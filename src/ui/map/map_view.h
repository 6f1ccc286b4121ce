#pragma once

// A slippy map of our own (Qt 6.4 on Debian has no map module): spherical Mercator tiles
// under a route line, pins and the attribution. Drag with inertia, wheel and double-click
// zoom around the pointer, keyboard +/-/arrows; no rotation; zoom 0..20.

#include "app/details/map_pins.h"
#include "core/geo/polyline_simplifier.h"
#include "core/geo/web_mercator.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace velto::app {
class TileSource;
}

namespace velto {

class MapView : public QWidget {
    Q_OBJECT
public:
    explicit MapView(QWidget *parent = nullptr);
    ~MapView() override;

    // Tiles come from here (not owned); none or no network: the plain background.
    void setTileSource(app::TileSource *source);
    void setRoute(const std::vector<geo::LatLng> &points);
    // Drawn in order: later markers over earlier ones.
    void setMarkers(std::vector<MapMarker> markers);

    geo::Camera camera() const { return m_camera; }
    // Moves the camera (zoom held to 0..20, latitude to the Mercator range) and reports it.
    void moveCamera(const geo::Camera &camera);
    void fitBounds(const geo::LatLngBounds &box, QMarginsF margins);
    geo::LatLngBounds visibleBounds() const;
    // Whether each marker shows its label at the current zoom (drawn labels never overlap).
    std::vector<bool> markerLabelsShown();
    QPointF toScreen(geo::LatLng point) const;

    // Runs once after the next frame has been drawn (and asks for that frame).
    void runAfterNextFrame(std::function<void()> callback);
    bool isReady() const { return m_ready; }

    void paintMap(QPainter &painter);
    // Forgets the drawn route and markers layer (the next frame draws them anew).
    void invalidateOverlay() { m_overlay.valid = false; }

signals:
    // The first time the map has a size and is shown.
    void mapReady();
    void cameraChanged(velto::geo::Camera camera);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void panBy(QPointF pixels);
    void zoomAt(QPointF anchor, double zoom);
    void scheduleTileRequest();
    void requestTiles();
    void flingStep();
    void checkReady();
    void paintTiles(QPainter &painter);
    bool paintFallbackTile(QPainter &painter, const geo::TileKey &key, const QRectF &target);
    // Route and markers change only with the zoom: drawn once into a layer somewhat larger
    // than the view, which a pan merely shifts.
    void paintOverlay(QPainter &painter);
    void renderOverlay(QPointF viewOrigin);
    void paintRoute(QPainter &painter, QPointF origin, const QRectF &area);
    void paintMarkers(QPainter &painter, QPointF origin, const QRectF &area);
    void placeMarkerLabels();
    const QImage &dotImage(QColor colour, qreal devicePixelRatio);
    void paintAttribution(QPainter &painter);

    geo::Camera m_camera{{0, 0}, 14};
    QPointer<app::TileSource> m_tiles;
    geo::ScreenPolylineCache m_route;
    std::vector<MapMarker> m_markers;
    std::vector<QPointF> m_markerWorld; // zoom-0 world positions of the markers
    // Which markers show their label at `m_labelsZoom` (the others show a dot).
    std::vector<bool> m_labelShown;
    double m_labelsZoom = -1;
    std::map<std::pair<QRgb, qreal>, QImage> m_dotImages;
    std::vector<std::function<void()>> m_afterFrame;
    struct OverlayLayer {
        QImage image;
        double zoom = -1;
        QPointF worldOrigin; // world pixel at the image's top-left corner
        bool valid = false;
    };
    OverlayLayer m_overlay;
    bool m_ready = false;
    bool m_readyAnnounced = false;
    bool m_tileRequestPending = false;

    bool m_dragging = false;
    QPointF m_lastPointer;
    QElapsedTimer m_pointerClock;
    QPointF m_velocity; // pixels per second
    QTimer m_fling;
    QElapsedTimer m_flingClock;
};

} // namespace velto
