#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace velto::app {

class AppleSupportManager;
class UserPrompts;

// The home screen's answer to an iOS support problem on Windows: missing Apple support
// offers the setup (progress as notices, then the result); missing AFC tools are named.
// `prompts` and `manager` must outlive the task.
QCoro::Task<void> handleAppleSupportProblem(app::UserPrompts *prompts,
                                            const app::AppleSupportManager *manager, QString code);

// Elsewhere the setup never applies: the notice names the system packages instead.
QCoro::Task<void> showIosSystemPackagesHint(app::UserPrompts *prompts, QString code);

} // namespace velto::app
