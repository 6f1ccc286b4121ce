#pragma once

#include "app/details/mission_map_preparation.h"
#include "core/convert/route_conversion.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace velto::app {

// The state behind the "Import route" dialog: one source file, the options, and the
// mission converted with them, kept current as the options change (a change while a
// conversion runs is applied once it ends, so only the newest options count). The
// conversion, the read-back of the written mission and the map's pins are made off the
// GUI thread. GUI thread only.
class RouteImportController : public QObject {
    Q_OBJECT
public:
    explicit RouteImportController(QString sourcePath, qreal devicePixelRatio = 1,
                                   QObject *parent = nullptr);
    ~RouteImportController() override;

    const QString &sourcePath() const { return m_sourcePath; }
    const convert::ConversionOptions &options() const { return m_options; }
    // Converts again with `options` (now, or after the running conversion).
    void setOptions(const convert::ConversionOptions &options);

    bool isConverting() const { return m_converting; }
    bool hasResult() const { return m_route.has_value(); }
    const std::optional<convert::ConvertedRoute> &route() const { return m_route; }
    // What the map shows of the written mission, as our reader reads it back.
    const std::optional<PreparedMissionMap> &map() const { return m_map; }

    // In the language in force: "12 waypoints from 3400 points", every note, and the reason
    // the file cannot be converted (empty while there is none).
    QString summaryText() const;
    QStringList noteTexts() const;
    QString failureText() const;

    // Writes the mission into `folder` under the source's name (".kmz", or the first free
    // "name (n).kmz"); gives the path written. Throws StateError when it cannot be written.
    QCoro::Task<QString> saveInto(QString folder);

signals:
    // The result (route, map, notes or failure) or the converting state changed.
    void resultChanged();

private:
    QCoro::Task<void> convertUntilCurrent();

    QString m_sourcePath;
    qreal m_devicePixelRatio;
    convert::ConversionOptions m_options;
    bool m_converting = false;
    bool m_pending = false;
    std::optional<convert::ConvertedRoute> m_route;
    std::optional<convert::RouteNote> m_failure;
    std::optional<PreparedMissionMap> m_map;
};

} // namespace velto::app
