// KmzWaypointParser's preview: reading the route and tracing each step.

#include "core/kmz/kmz_archive.h"
#include "core/kmz/kmz_text.h"
#include "core/kmz/kmz_waypoint_parser.h"
#include "core/kmz/preview_renderer.h"
#include "core/kmz/wpml_route.h"
#include "core/work_interruption.h"

#include <QElapsedTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <cstdio>
#include <exception>

namespace velto {

namespace {

constexpr int kBezierMaxSteps = 24;

// "[PREVIEW][<label>] <ms since start>ms <message>" on standard output, when labelled.
class PreviewTrace {
public:
    explicit PreviewTrace(const QString &label)
        : m_prefix(label.isEmpty() ? QByteArray() : "[PREVIEW][" + label.toUtf8() + "] ")
    {
        m_total.start();
        m_step.start();
    }

    void line(const QString &message) const
    {
        if (m_prefix.isEmpty())
            return;
        const QByteArray text =
            m_prefix + QByteArray::number(m_total.elapsed()) + "ms " + message.toUtf8() + '\n';
        // One write per line keeps lines of concurrent workers whole.
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
        std::fflush(stdout);
    }
    // Milliseconds of the step that just ended; starts the next one.
    qint64 stepDone() { return m_step.restart(); }
    qint64 total() const { return m_total.elapsed(); }

private:
    QByteArray m_prefix;
    QElapsedTimer m_total;
    QElapsedTimer m_step;
};

std::optional<QByteArray> renderTraced(const QByteArray &kmzBytes,
                                       const std::optional<QByteArray> &background,
                                       PreviewTrace &trace)
{
    const std::unique_ptr<detail::KmzArchive> archive = detail::KmzArchive::open(kmzBytes);
    if (!archive)
        throw std::runtime_error("not a ZIP archive");
    trace.line(QStringLiteral("zip decode done in %1ms").arg(trace.stepDone()));

    const std::optional<std::uint64_t> entry = detail::findWaylinesWpmlFile(*archive);
    trace.line(QStringLiteral("find waylines.wpml done in %1ms").arg(trace.stepDone()));
    if (!entry) {
        trace.line(QStringLiteral("no waylines.wpml found"));
        return std::nullopt;
    }

    std::optional<QByteArray> text = detail::readArchiveFileAsString(*archive, *entry);
    trace.line(QStringLiteral("read wpml done in %1ms").arg(trace.stepDone()));
    if (!text) {
        trace.line(QStringLiteral("wpml unreadable"));
        return std::nullopt;
    }

    // One parse serves both extractions; they read the same document.
    pugi::xml_document document;
    detail::loadWpmlText(document, *text);
    const detail::PreviewRoute route = detail::readPreviewRoute(document);
    trace.line(QStringLiteral("parse waypoints done in %1ms (count=%2)")
                   .arg(trace.stepDone())
                   .arg(route.waypoints.size()));
    if (route.waypoints.isEmpty()) {
        trace.line(QStringLiteral("no waypoints found"));
        return std::nullopt;
    }

    const QByteArray png = detail::renderPreview(route.waypoints, background, route.pois);
    trace.line(
        QStringLiteral("render done in %1ms (out=%2B)").arg(trace.stepDone()).arg(png.size()));
    return png;
}

} // namespace

std::optional<QByteArray>
KmzWaypointParser::generatePreviewPng(const QByteArray &kmzBytes,
                                      const std::optional<QByteArray> &background,
                                      const QString &traceLabel)
{
    if (kmzBytes.isEmpty())
        return std::nullopt;
    PreviewTrace trace(traceLabel);
    trace.line(QStringLiteral("start bytes=%1 width=%2 height=%3 bezierMax=%4")
                   .arg(kmzBytes.size())
                   .arg(kPreviewWidth)
                   .arg(kPreviewHeight)
                   .arg(kBezierMaxSteps));
    try {
        std::optional<QByteArray> png = renderTraced(kmzBytes, background, trace);
        if (png)
            trace.line(QStringLiteral("total done in %1ms").arg(trace.total()));
        return png;
    } catch (const WorkInterrupted &) {
        throw;
    } catch (const std::exception &error) {
        trace.line(QStringLiteral("error: ") + QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

QFuture<std::optional<QByteArray>>
KmzWaypointParser::generatePreviewPngInBackground(const QByteArray &kmzBytes,
                                                  const std::optional<QByteArray> &background,
                                                  const QString &traceLabel)
{
    if (kmzBytes.isEmpty())
        return QtFuture::makeReadyFuture(std::optional<QByteArray>());
    // Deep copies: the worker shares no buffer with the caller, whatever the caller does
    // with its arrays meanwhile.
    QByteArray kmzCopy(kmzBytes.constData(), kmzBytes.size());
    std::optional<QByteArray> backgroundCopy;
    if (background)
        backgroundCopy = QByteArray(background->constData(), background->size());
    // An interrupted render is no picture: the waiting caller learns of the interruption
    // from the flag itself.
    return QtConcurrent::run(
        [](QByteArray kmz, std::optional<QByteArray> image, QString label) {
            try {
                return generatePreviewPng(kmz, image, label);
            } catch (const WorkInterrupted &) {
                return std::optional<QByteArray>();
            }
        },
        std::move(kmzCopy), std::move(backgroundCopy), traceLabel);
}

} // namespace velto
