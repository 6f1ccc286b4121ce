#pragma once

// Rules about one adb run's outcome: when to retry, how a time-out reads, and how a
// failure becomes an error. Pure.

#include "core/command_result.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace velto::adb {

// A failed run whose output says the ADB server was only just starting (the first
// command after the server stopped often loses that race); worth exactly one more try.
bool needsDaemonRetry(const CommandResult &result);

// No adb program, a device that did not answer in time, or a cancel: asking the same
// device again step by step (folder by folder, file by file) would only meet the same.
bool deviceCouldNotBeAsked(const CommandResult &result);

// "ADB command timed out after 12s: <executable> <arguments>".
QString timeoutMessage(std::chrono::milliseconds deadline, const QString &executable,
                       const QStringList &arguments);

// Nothing when the run succeeded; otherwise throws CommandFailure for "adb" with the
// arguments and exit code, worded with the trimmed standard error (or "ADB command
// failed") and the hint, when there is one, on a line of its own.
void throwIfFailed(const CommandResult &result, const QStringList &arguments,
                   const std::optional<QString> &mtpHint = std::nullopt);

} // namespace velto::adb
