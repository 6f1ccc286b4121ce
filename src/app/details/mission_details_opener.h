#pragma once

// The home screen's "Details" operations: read and parse the mission off the GUI thread,
// hand it to the screen to show, and report failures as an event, a log line and a note.

#include "app/details/mission_details_input.h"
#include "app/details/mission_map_preparation.h"
#include "app/library/local_mission.h"
#include "core/device.h"
#include "missions/mission.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace velto {

class MissionService;

namespace app {
class DeviceMissionsController;
class LocalPreviewStore;
class LogConsole;
class UsageEvents;
class UserPrompts;
} // namespace app

// A usage event of the details operations.
struct MissionDetailsEvent {
    QString name;   // "mission_details_requested" or "mission_details_fail"
    QString source; // "local_missions" or "device_missions"
    QString result; // "local", the connection type name, or "exception"
    QString error;
    QString stackTrace; // empty: C++ exceptions carry none
    std::optional<Device> device;
    QList<std::pair<QString, QString>>
        extra; // mission_name/mission_path or mission_uuid/mission_path
    // The error itself, so the event names its own type and code; null: `error` only.
    std::exception_ptr failure;
};

using BytesLoader = std::function<QCoro::Task<std::optional<QByteArray>>()>;

// Shows a parsed mission (with its map prepared for it) and ends when the dialog has
// closed; it shows nothing and ends at once when its screen is gone.
using MissionDetailsPresenter =
    std::function<QCoro::Task<void>(MissionDetailsInput input, PreparedMissionMap prepared)>;

// What the operations need from the home screen.
struct MissionDetailsServices {
    MissionDetailsPresenter present; // empty: nothing is shown
    // The pixel ratio the pins and the preview are prepared for; empty: 1.
    std::function<qreal()> devicePixelRatio;
    std::function<void(const MissionDetailsEvent &)> sendEvent;
    std::function<void(const QString &)> log;
    std::function<void(const QString &text, int milliseconds)> showNote;
    std::function<QString(const QDateTime &)> formatDateTimeExact;
};

// The services of the home screen's details operations without the showing: events tracked
// as usage events, failures logged to the console and shown as an error notice, dates
// formatted exactly. All three must outlive every operation they serve.
MissionDetailsServices missionDetailsServicesOver(app::UsageEvents &usage, app::LogConsole &console,
                                                  app::UserPrompts &prompts);

struct LocalMissionRef {
    QString filePath;
    QString fileName;
    QDateTime modified;
};

// Ends when the dialog has closed or the attempt has failed. `loadPreview` may be empty.
QCoro::Task<void> openLocalMissionDetails(MissionDetailsServices services, LocalMissionRef mission,
                                          BytesLoader loadPreview);

// `device` absent: nothing happens. `loadKmzBytes` empty: no mission service for the
// device's connection type (logged, no dialog, no failure event).
QCoro::Task<void> openDeviceMissionDetails(MissionDetailsServices services,
                                           std::optional<Device> device, Mission mission,
                                           BytesLoader loadPreview, BytesLoader loadKmzBytes);

// The loaders the home screen's panels hand to the operations. A preview that fails to load
// or whose store is gone is no preview.
BytesLoader localPreviewLoader(QPointer<app::LocalPreviewStore> store, app::LocalMission mission);
BytesLoader devicePreviewLoader(QPointer<app::DeviceMissionsController> controller,
                                Mission mission);
// The mission's KMZ as `service` reads it from `device`; `service` must outlive the load.
BytesLoader deviceKmzLoader(MissionService *service, Device device, Mission mission);

} // namespace velto
