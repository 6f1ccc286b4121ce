#include "app/apple_support/apple_support_downloader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include <qcoro/qcoronetworkreply.h>

#include <memory>

namespace velto::app {

namespace {

const QString kStage = QStringLiteral("download");

// Streams one reply into a file and reports progress after every chunk; gives up when the
// server stays silent too long. Lives as the reply's child.
class DownloadSink : public QObject {
public:
    DownloadSink(QNetworkReply *reply, QFile *file, std::chrono::milliseconds stallTimeout,
                 AppleSupportProgressCallback onProgress)
        : QObject(reply)
        , m_reply(reply)
        , m_file(file)
        , m_onProgress(std::move(onProgress))
    {
        m_stall.setSingleShot(true);
        m_stall.setInterval(stallTimeout);
        connect(&m_stall, &QTimer::timeout, this, [this] {
            stalled = true;
            m_reply->abort();
        });
        connect(reply, &QNetworkReply::readyRead, this, [this] { drain(); });
        connect(reply, &QNetworkReply::finished, this, [this] {
            m_stall.stop();
            drain();
        });
        m_stall.start();
    }

    qint64 received = 0;
    bool stalled = false;
    bool writeFailed = false;

private:
    void drain()
    {
        const QByteArray chunk = m_reply->readAll();
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (chunk.isEmpty() || status < 200 || status > 299)
            return;
        m_stall.start();
        if (m_file->write(chunk) != chunk.size()) {
            writeFailed = true;
            m_reply->abort();
            return;
        }
        received += chunk.size();
        const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced >= 1 && m_onProgress) {
            const double percent = qBound(0.0, received * 100.0 / announced, 100.0);
            m_onProgress({kStage, QStringLiteral("Downloading Apple components... %1%")
                                      .arg(QString::number(percent, 'f', 1))});
        }
    }

    QNetworkReply *m_reply;
    QFile *m_file;
    AppleSupportProgressCallback m_onProgress;
    QTimer m_stall;
};

void report(const AppleSupportProgressCallback &onProgress, const QString &message)
{
    if (onProgress)
        onProgress({kStage, message});
}

} // namespace

QString AppleSupportDownloader::installerPath(const AppleSupportOptions &options,
                                              const QString &url)
{
    QString name = QUrl(url).path().section(QLatin1Char('/'), -1);
    if (name.isEmpty())
        name = QStringLiteral("AppleDesktopInstaller.exe");
    return QDir::toNativeSeparators(QDir(options.workFolder()).filePath(name));
}

QCoro::Task<QString>
AppleSupportDownloader::downloadInstaller(AppleSupportOptions options, QString url,
                                          AppleSupportProgressCallback onProgress,
                                          AppleSupportLogger logger)
{
    requirePrivateFolder(options.workFolder());
    const QString target = installerPath(options, url);
    if (QFileInfo(target).size() >= kMinimumInstallerBytes) {
        logger.info(kStage, QStringLiteral("Reusing existing installer: ") + target);
        report(onProgress, QStringLiteral("Installer already downloaded; reusing cached file."));
        co_return target;
    }
    logger.info(kStage, QStringLiteral("Downloading Apple installer from ") + url);
    report(onProgress, QStringLiteral("Downloading Apple components..."));

    // A partial or refused download never sits under the installer's name, where the next
    // run would reuse it.
    const QString partial = target + QStringLiteral(".part");
    auto file = std::make_unique<QFile>(partial);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw StateError(QStringLiteral("Cannot write the Apple installer to ") + partial);

    auto manager = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(options.maxRedirects);
    std::unique_ptr<QNetworkReply> reply(manager->get(request));
    auto *sink =
        new DownloadSink(reply.get(), file.get(), options.downloadStallTimeout, onProgress);
    if (!reply->isFinished())
        co_await qCoro(reply.get()).waitForFinished();
    file->close();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    QString failure;
    if (reply->error() == QNetworkReply::TooManyRedirectsError)
        failure = QStringLiteral("Apple installer download failed: too many redirects");
    else if (status != 0 && (status < 200 || status > 299))
        failure = QStringLiteral("Apple installer download failed: HTTP %1").arg(status);
    else if (sink->stalled)
        failure = QStringLiteral("Apple installer download failed: no data for %1 s")
                      .arg(options.downloadStallTimeout.count() / 1000.0);
    else if (sink->writeFailed)
        failure = QStringLiteral("Apple installer download failed: cannot write ") + partial;
    else if (reply->error() != QNetworkReply::NoError)
        failure = QStringLiteral("Apple installer download failed: ") + reply->errorString();
    else if (announced >= 1 && sink->received != announced)
        failure = QStringLiteral("Apple installer download failed: received %1 of %2 bytes")
                      .arg(sink->received)
                      .arg(announced);
    else if (sink->received < kMinimumInstallerBytes)
        failure = QStringLiteral("Downloaded file is smaller than expected; refusing to use it.");
    if (!failure.isEmpty()) {
        QFile::remove(partial);
        throw StateError(failure);
    }
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        throw StateError(QStringLiteral("Cannot move the Apple installer to ") + target);
    }
    logger.info(
        kStage,
        QStringLiteral("Downloaded installer: %1 (%2 bytes)").arg(target).arg(sink->received));
    co_return target;
}

} // namespace velto::app
