#pragma once

#include "core/device.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <exception>
#include <optional>

namespace velto::app {

// The error members of a usage event. `code` and `context` are only known for process
// failures (exit code, executable) and file-system failures (system error code, path).
struct AnalyticsErrorInfo {
    QString type;
    QString message;
    QString stack;
    std::optional<qint64> code;
    QString context;
};

AnalyticsErrorInfo buildAnalyticsErrorInfo(std::exception_ptr error, const QString &stackTrace);

// Everything one usage event reports; `appVersionText` is the full "<version>+<build>".
struct UsageEvent {
    QString event;
    QString appVersionText;
    QString platform;
    QString osVersion;
    QString lang;
    QString screen;
    QDateTime timeUtc;
    QString uiMode;
    QString result;
    QString detectedAuthor;
    std::optional<qint64> durationMs;
    std::optional<AnalyticsErrorInfo> error;
    std::optional<Device> device;
    QJsonObject extra;
};

// The JSON text sent to the maker's site, members in their fixed order; optional members
// are left out when absent, limited texts trimmed and cut.
QByteArray usageEventJson(const UsageEvent &event);

// `text` trimmed and cut to its first `maxChars` characters (never inside a surrogate
// pair); empty when nothing but blanks.
QString limitedText(const QString &text, int maxChars);

} // namespace velto::app
