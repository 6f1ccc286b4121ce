#pragma once

// The large modal dialog behind "Details": the mission's preview, name, time, path and
// counts above an OpenStreetMap map with the route and pins, framed on opening.

#include "app/details/mission_details_input.h"
#include "app/details/mission_map_preparation.h"
#include "app/details/tile_source.h"
#include "ui/map/mission_map_framing.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QToolButton;

namespace velto {

class ElidedLabel;
class MapView;
class PreviewBox;

struct MissionDetailsDialogOptions {
    app::TileSourceOptions tiles;
    MissionMapFramingOptions framing;
};

class MissionDetailsDialog : public QDialog {
    Q_OBJECT
public:
    // `prepared` is the result of prepareMissionMap for this input when the caller already
    // computed it off the GUI thread; otherwise the dialog computes it.
    MissionDetailsDialog(MissionDetailsInput input, QWidget *parent = nullptr,
                         std::optional<PreparedMissionMap> prepared = std::nullopt,
                         MissionDetailsDialogOptions options = {});
    ~MissionDetailsDialog() override;

    MapView *map() const { return m_map; }
    MissionDetailsDialogState *state() const { return m_state; }
    app::TileSource *tileSource() const { return m_tiles; }

protected:
    void changeEvent(QEvent *event) override;
    void done(int result) override;

private:
    QWidget *buildHeader(const QImage &preview);
    void retranslate();

    MissionDetailsInput m_input;
    app::TileSource *m_tiles = nullptr;
    PreviewBox *m_preview = nullptr;
    MapView *m_map = nullptr;
    MissionDetailsDialogState *m_state = nullptr;
    ElidedLabel *m_title = nullptr;
    QLabel *m_modified = nullptr;
    ElidedLabel *m_path = nullptr;
    QLabel *m_waypoints = nullptr;
    QLabel *m_pois = nullptr;
    QToolButton *m_close = nullptr;
};

} // namespace velto
