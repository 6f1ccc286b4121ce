#include "app_test_support.h"

#include "kmz_fixtures.h"
#include "test_support.h"

#include <QFile>
#include <QTest>

namespace velto::test {

QByteArray missionKmz(int waypoints)
{
    return makeKmz(syntheticWaylines(waypoints));
}

QString writeMissionFile(const QString &folder, const QString &name, const QByteArray &bytes,
                         const QDateTime &modified)
{
    const QString path = writeFile(folder + QLatin1Char('/') + name, bytes);
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(modified, QFileDevice::FileModificationTime);
    return path;
}

Preview awaitPreview(QFuture<Preview> future)
{
    if (!QTest::qWaitFor([&] { return future.isFinished(); }, 10000))
        return std::nullopt;
    return future.result();
}

int LogRecorder::count(const QString &start) const
{
    int n = 0;
    for (const QString &line : lines)
        n += line.startsWith(start) ? 1 : 0;
    return n;
}

app::LocalPreviewStore::Renderer ManualRenderer::renderer()
{
    return [this](QByteArray, Preview background, QString label) {
        auto promise = std::make_shared<QPromise<Preview>>();
        promise->start();
        jobs.append(Job{label, background, promise});
        mostRunning = std::max(mostRunning, ++running);
        QFuture<Preview> future = promise->future();
        if (autoFinish)
            finish(int(jobs.size()) - 1, QByteArray("png:" + label.toUtf8()));
        return future;
    };
}

void ManualRenderer::finish(int index, Preview result)
{
    Job &job = jobs[index];
    job.promise->addResult(result);
    job.promise->finish();
    job.finished = true;
    --running;
}

} // namespace velto::test
