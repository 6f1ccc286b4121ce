#pragma once

// Helpers for the controller tests: mission files with chosen dates, a renderer the test
// finishes by hand, and a log recorder.

#include "app/library/local_preview_store.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QStringList>

#include <memory>

namespace velto::test {

using Preview = app::LocalPreviewStore::Preview;

// A KMZ mission of `waypoints` waypoints.
QByteArray missionKmz(int waypoints);
// Writes `bytes` to folder/name and sets its modification time; returns the path.
QString writeMissionFile(const QString &folder, const QString &name, const QByteArray &bytes,
                         const QDateTime &modified);

// Waits (on the event loop) for a preview operation; absent when it does not finish.
Preview awaitPreview(QFuture<Preview> future);

// Every line an object sends through its logMessage signal.
class LogRecorder {
public:
    template <typename Source> explicit LogRecorder(Source *source)
    {
        QObject::connect(source, &Source::logMessage,
                         [this](const QString &line) { lines.append(line); });
    }
    QStringList lines;
    int count(const QString &start) const;
};

// A renderer whose jobs the test finishes (or that finishes each job at once with
// "png:<label>" when `autoFinish`).
class ManualRenderer {
public:
    struct Job {
        QString label;
        std::optional<QByteArray> background;
        std::shared_ptr<QPromise<Preview>> promise;
        bool finished = false;
    };
    bool autoFinish = false;
    QList<Job> jobs;
    int running = 0;
    int mostRunning = 0;

    app::LocalPreviewStore::Renderer renderer();
    void finish(int index, Preview result);
};

} // namespace velto::test
