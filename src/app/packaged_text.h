#pragma once

#include <QString>

namespace velto::app {

// The UTF-8 text of a packaged asset (a resource such as ":/asset/changelog.txt"); empty
// when it is missing or unreadable.
QString readPackagedText(const QString &resourcePath);

} // namespace velto::app
