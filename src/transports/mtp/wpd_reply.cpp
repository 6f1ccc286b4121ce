#include "transports/mtp/wpd_reply.h"

#include "core/errors.h"
#include "platform/startup_diagnostics.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringList>

namespace velto::mtp {

namespace {
constexpr int kLogClip = 700;
} // namespace

QVariantMap toStringKeyedMap(const QJsonObject &object)
{
    return object.toVariantMap();
}

std::optional<QVariantMap> extractLastJsonObject(const QString &output)
{
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (auto text = lines.crbegin(); text != lines.crend(); ++text) {
        const QString line = text->trimmed();
        if (!line.startsWith(QLatin1Char('{')) || !line.endsWith(QLatin1Char('}')))
            continue;
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            continue;
        return toStringKeyedMap(document.object());
    }
    return std::nullopt;
}

QVariantMap resultMapFromData(const QVariant &data)
{
    if (data.typeId() == QMetaType::QVariantMap)
        return data.toMap();
    return QVariantMap{{QStringLiteral("values"), data}};
}

QString clipForLog(const QString &text)
{
    if (text.size() <= kLogClip)
        return text;
    return text.left(kLogClip) + QStringLiteral("...");
}

QVariantMap interpretWpdReply(const QString &action, const QString &standardOutput,
                              const QString &standardError)
{
    const QString joined = standardOutput + QLatin1Char('\n') + standardError;
    const std::optional<QVariantMap> reply = extractLastJsonObject(joined);
    if (!reply) {
        diagLog(QStringLiteral("[MTP/WPD] parse-failed action=%1 output=%2")
                    .arg(action, clipForLog(joined)));
        throw StateError(QStringLiteral("Windows WPD bridge returned no parsable JSON for ") +
                         action);
    }
    const QVariant ok = reply->value(QStringLiteral("ok"));
    if (ok.typeId() == QMetaType::Bool && ok.toBool())
        return resultMapFromData(reply->value(QStringLiteral("data")));

    const QVariant error = reply->value(QStringLiteral("error"));
    const QString message =
        error.isValid() && !error.isNull() ? error.toString() : QStringLiteral("Unknown WPD error");
    diagLog(QStringLiteral("[MTP/WPD] action=%1 error=%2").arg(action, message));
    throw StateError(QStringLiteral("Windows WPD bridge failed (%1): %2").arg(action, message));
}

} // namespace velto::mtp
