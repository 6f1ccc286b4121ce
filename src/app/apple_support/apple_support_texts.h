#pragma once

#include "app/apple_support/apple_support_types.h"

#include <QString>

namespace velto::app {

// What the "iPhone support required" dialog shows while the setup runs.
struct AppleSetupDialogText {
    QString body;
    // From the install stage on the dialog also shows a spinner with "Installing...".
    bool installStageReached = false;
};

// The dialog's text after one progress report, given whether the install stage was
// reached before.
AppleSetupDialogText appleSetupProgressText(const AppleSupportProgress &progress,
                                            bool installStageReached);

// The fixed English text of the "AFC tools missing" dialog (a build without the tools).
QString iosAfcToolsMissingText();

// Outside Windows the Apple setup is never offered; the iOS dialogs name the system
// packages instead.
QString iosSystemPackagesHint();

QString appleSetupResultTitle(const AppleSupportSetupResult &result);
QString appleSetupResultBody(const AppleSupportSetupResult &result);

} // namespace velto::app
