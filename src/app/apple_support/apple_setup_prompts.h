#pragma once

#include "app/apple_support/apple_support_types.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

namespace velto::app {

class UserPrompts;

// What the iOS support dialogs need from the home screen. Everything must outlive the task.
struct AppleSetupParts {
    UserPrompts *prompts = nullptr;
    // The setup itself (AppleSupportManager::ensureAppleDeviceSupportInstalled).
    std::function<QCoro::Task<AppleSupportSetupResult>(AppleSupportProgressCallback)> runSetup;
    // A console line.
    std::function<void(const QString &)> log;
    // Lists the devices again, so a phone that became reachable shows up.
    std::function<QCoro::Task<void>()> refreshDevices;
};

// The home screen's answer to an iOS support problem on Windows: missing Apple support
// offers the setup, which runs inside the same dialog with its progress, then shows the
// result; missing AFC tools are named. Both dialogs share one guard, so a second setup
// cannot start while one is offered or running.
QCoro::Task<void> handleAppleSupportProblem(AppleSetupParts parts, QString code);

// Elsewhere the setup never applies: the notice names the system packages instead.
QCoro::Task<void> showIosSystemPackagesHint(UserPrompts *prompts);

} // namespace velto::app
