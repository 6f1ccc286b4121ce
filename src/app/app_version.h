#pragma once

#include <QString>

namespace velto::app {

// "<version>+<build number>" of this build, e.g. "0.1.0+0". The version is the project's
// CMake version, the build number the cache variable VELTO_BUILD_NUMBER (set by CI or a
// release, 0 otherwise).
QString appVersionText();

// The version part before "+" (what users compare), e.g. "0.1.0".
QString appVersionWithoutBuild();

// Name, organisation domain and version of the running application. The organisation
// *name* stays unset on purpose: it would move the application-support folder that the
// log, the preferences and the command-line program share.
void applyApplicationMetadata();

} // namespace velto::app
