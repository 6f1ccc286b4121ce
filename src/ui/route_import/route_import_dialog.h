#pragma once

// "Import route": the options of the conversion beside a live map of the mission it makes,
// the changes the conversion made, and "Save to folder". The controller does the work; the
// dialog shows its state and passes the options on.

#include "app/details/tile_source.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace velto {
class MapView;
}

namespace velto::app {
class RouteImportController;
}

namespace velto::ui {

class RouteImportDialog : public QDialog {
    Q_OBJECT
public:
    RouteImportDialog(app::RouteImportController &controller, QWidget *parent = nullptr,
                      app::TileSourceOptions tiles = {});
    ~RouteImportDialog() override;

    MapView *map() const { return m_map; }
    app::TileSource *tileSource() const { return m_tiles; }
    QDoubleSpinBox *heightBox() const { return m_height; }
    QDoubleSpinBox *speedBox() const { return m_speed; }
    QSpinBox *maxWaypointsBox() const { return m_maxWaypoints; }
    QDoubleSpinBox *toleranceBox() const { return m_tolerance; }
    QCheckBox *takeOffCheck() const { return m_takeOffGiven; }
    QDoubleSpinBox *takeOffBox() const { return m_takeOff; }
    QLabel *summaryLabel() const { return m_summary; }
    QLabel *notesLabel() const { return m_notes; }
    QPushButton *saveButton() const { return m_save; }

protected:
    void changeEvent(QEvent *event) override;
    void done(int result) override;

private:
    void applyOptions();
    void showResult();
    void frameRoute();
    void retranslate();

    app::RouteImportController &m_controller;
    app::TileSource *m_tiles = nullptr;
    MapView *m_map = nullptr;
    QLabel *m_file = nullptr;
    QLabel *m_heightLabel = nullptr;
    QLabel *m_speedLabel = nullptr;
    QLabel *m_maxWaypointsLabel = nullptr;
    QLabel *m_toleranceLabel = nullptr;
    QDoubleSpinBox *m_height = nullptr;
    QDoubleSpinBox *m_speed = nullptr;
    QSpinBox *m_maxWaypoints = nullptr;
    QDoubleSpinBox *m_tolerance = nullptr;
    QCheckBox *m_takeOffGiven = nullptr;
    QDoubleSpinBox *m_takeOff = nullptr;
    QLabel *m_takeOffHint = nullptr;
    QLabel *m_summary = nullptr;
    QLabel *m_changesTitle = nullptr;
    QLabel *m_notes = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_save = nullptr;
    bool m_framedOnce = false;
};

} // namespace velto::ui
