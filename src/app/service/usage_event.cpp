#include "app/service/usage_event.h"

#include "core/errors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>

#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <memory>
#include <typeinfo>
#include <utility>

namespace velto::app {

namespace {

QString typeName(const std::type_info &type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    QString name = QString::fromUtf8(status == 0 && demangled ? demangled.get() : type.name());
    // Our own kinds read as the maker's dashboards know them, without the namespace.
    if (name.startsWith(QLatin1String("velto::")))
        name = name.mid(name.lastIndexOf(QLatin1String("::")) + 2);
    return name;
}

// One member of an object whose member order matters (QJsonObject sorts its keys).
class OrderedJsonObject {
public:
    void add(const char *key, const QJsonValue &value) { m_members.append({key, value}); }
    void addText(const char *key, const QString &text)
    {
        if (!text.isEmpty())
            add(key, text);
    }
    QByteArray toJson() const
    {
        QByteArray out = "{";
        for (const auto &[key, value] : m_members) {
            if (out.size() > 1)
                out += ',';
            out += encode(QString::fromLatin1(key)) + ':' + encode(value);
        }
        return out + '}';
    }

private:
    static QByteArray encode(const QJsonValue &value)
    {
        // A one-element array is the shortest way to have Qt escape any JSON value.
        QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        return text.mid(1, text.size() - 2);
    }
    QList<std::pair<const char *, QJsonValue>> m_members;
};

} // namespace

QString limitedText(const QString &text, int maxChars)
{
    QString trimmed = text.trimmed();
    if (trimmed.size() > maxChars) {
        trimmed.truncate(maxChars);
        if (trimmed.back().isHighSurrogate())
            trimmed.chop(1);
    }
    return trimmed;
}

AnalyticsErrorInfo buildAnalyticsErrorInfo(std::exception_ptr error, const QString &stackTrace)
{
    AnalyticsErrorInfo info;
    info.stack = stackTrace;
    info.message = errorText(error);
    try {
        if (error)
            std::rethrow_exception(error);
        info.type = QStringLiteral("unknown");
    } catch (const CommandFailure &failure) {
        info.type = typeName(typeid(failure));
        info.code = failure.errorCode();
        info.context = failure.executable();
    } catch (const RemoteFileError &failure) {
        info.type = typeName(typeid(failure));
        info.context = failure.remotePath();
    } catch (const std::filesystem::filesystem_error &failure) {
        info.type = typeName(typeid(failure));
        if (failure.code())
            info.code = failure.code().value();
        info.context = QString::fromStdString(failure.path1().string());
    } catch (const std::exception &other) {
        info.type = typeName(typeid(other));
    } catch (...) {
        info.type = QStringLiteral("unknown");
    }
    return info;
}

QByteArray usageEventJson(const UsageEvent &event)
{
    const qsizetype plus = event.appVersionText.indexOf(QLatin1Char('+'));
    OrderedJsonObject json;
    json.add("event", event.event);
    json.add("app_version", plus < 0 ? event.appVersionText : event.appVersionText.left(plus));
    json.add("platform", event.platform);
    json.add("os_version", event.osVersion);
    json.add("lang", event.lang);
    json.add("screen", event.screen);
    json.add("is_debug", false);
    json.add("run_context", QStringLiteral("release"));
    json.add("ts_utc", event.timeUtc.toUTC().toString(Qt::ISODateWithMs));
    json.addText("ui_mode", event.uiMode.trimmed());
    if (plus >= 0)
        json.add("build", event.appVersionText.mid(plus + 1));
    json.addText("result", event.result);
    json.addText("detected_author", event.detectedAuthor);
    if (event.durationMs && *event.durationMs >= 0)
        json.add("duration_ms", *event.durationMs);
    if (event.error) {
        json.addText("error_type", limitedText(event.error->type, 180));
        json.addText("error_message", limitedText(event.error->message, 2000));
        json.addText("error_stack", limitedText(event.error->stack, 6000));
        if (event.error->code)
            json.add("error_code", *event.error->code);
        json.addText("error_context", limitedText(event.error->context, 200));
    }
    if (event.device) {
        json.addText("device_connection_type",
                     limitedText(connectionTypeName(event.device->connectionType), 24));
        json.addText("device_id", limitedText(event.device->id, 260));
        json.addText("device_name", limitedText(event.device->name, 260));
    }
    if (!event.extra.isEmpty())
        json.add("extra", event.extra);
    return json.toJson();
}

} // namespace velto::app
