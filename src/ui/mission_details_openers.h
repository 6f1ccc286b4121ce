#pragma once

// The home screen's "Details" operations: read and parse the mission off the GUI thread,
// show MissionDetailsDialog, and report failures as an event, a log line and a note.

#include "core/device.h"
#include "missions/mission.h"
#include "ui/mission_details_dialog.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

namespace velto {

// The open details dialogs of a home screen, newest last.
class MissionDetailsDialogRegistry : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    int openCount() const { return m_openCount; }
    void dialogOpened(QDialog *dialog);
    // Never takes the count below 0.
    void dialogClosed(QDialog *dialog);

    // Closes the newest open dialog; false (nothing changes) when none is open. The main
    // window calls this on close and cancels its own close when it answers true.
    bool closeTopMissionDetailsDialogIfOpen();

signals:
    void openCountChanged(int count);

private:
    int m_openCount = 0;
    QList<QPointer<QDialog>> m_dialogs;
};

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
};

using BytesLoader = std::function<QCoro::Task<std::optional<QByteArray>>()>;

// What the operations need from the home screen.
struct MissionDetailsServices {
    QPointer<QWidget> homeScreen; // the dialog's parent; gone: nothing is shown
    QPointer<MissionDetailsDialogRegistry> dialogs;
    std::function<void(const MissionDetailsEvent &)> sendEvent;
    std::function<void(const QString &)> log;
    std::function<void(const QString &text, int milliseconds)> showNote;
    std::function<QString(const QDateTime &)> formatDateTimeExact;
    MissionDetailsDialogOptions dialogOptions;
};

struct LocalMissionRef {
    QString filePath;
    QString fileName;
    QDateTime modified;
};

// Ends when the dialog has closed or the attempt has failed. `loadPreview` may be empty.
QCoro::Task<void> showLocalMissionDetails(MissionDetailsServices services, LocalMissionRef mission,
                                          BytesLoader loadPreview);

// `device` absent: nothing happens. `loadKmzBytes` empty: no mission service for the
// device's connection type (logged, no dialog, no failure event).
QCoro::Task<void> showDeviceMissionDetails(MissionDetailsServices services,
                                           std::optional<Device> device, Mission mission,
                                           BytesLoader loadPreview, BytesLoader loadKmzBytes);

} // namespace velto
