#pragma once

#include <QString>

namespace velto::app {

// Exit status of the installer script, and of the signature check, when a file it was
// about to run is not signed by Apple.
inline constexpr int kNotSignedByAppleExitCode = 86;

// "install_apple_support.ps1": checks every package's Authenticode signature, elevates
// itself once, installs the packages silently with msiexec, starts the service and prints
// one compact JSON object.
QString appleSupportInstallerScript();

// A one-line PowerShell command printing {"status": ..., "subject": ...} for the
// Authenticode signature of the file named by VELTOLINK_SIGNATURE_FILE.
QString appleSignatureQueryCommand();

} // namespace velto::app
