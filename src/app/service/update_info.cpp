#include "app/service/update_info.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringDecoder>

#include <cmath>

namespace velto::app {

namespace {

// The member as a text, the way a loosely typed server means it: numbers without a
// trailing ".0", booleans as "true"/"false"; arrays, objects and null have none.
QString textForm(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Only a whole number within 64 bits converts; 1e300 would not (undefined).
        if (std::isfinite(number) && number >= -9223372036854775808.0 &&
            number < 9223372036854775808.0 && number == std::trunc(number))
            return QString::number(static_cast<qint64>(number));
        return QString::number(number, 'g', 17);
    }
    default:
        return {};
    }
}

bool flag(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    const QString text = textForm(value).toLower();
    return text == QLatin1String("1") || text == QLatin1String("true") ||
           text == QLatin1String("yes");
}

} // namespace

std::optional<UpdateInfo> parseUpdateInfo(const QByteArray &body)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(body);
    if (decoder.hasError())
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    UpdateInfo info;
    info.updateAvailable = flag(object.value(QLatin1String("update_available")));
    info.mandatory = flag(object.value(QLatin1String("mandatory")));
    info.latestVersion = textForm(object.value(QLatin1String("latest_version")));
    info.downloadUrl = textForm(object.value(QLatin1String("download_url")));
    info.title = textForm(object.value(QLatin1String("title")));
    info.message = textForm(object.value(QLatin1String("message")));
    return info;
}

} // namespace velto::app
