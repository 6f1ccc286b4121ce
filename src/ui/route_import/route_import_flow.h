#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

namespace velto::app {
class LocalLibrary;
}

namespace velto::ui {

// Whether a dropped file is a route of another planner to import (".kml", ".gpx", ".csv");
// KMZ files are copied as missions instead.
bool isRouteFileToImport(const QString &path);

// Opens the import dialog for each route in turn; each one saved goes into the library's
// folder, where it is listed and selected.
QCoro::Task<void> importRoutesIntoLibrary(QPointer<QWidget> parent,
                                          QPointer<app::LocalLibrary> library, QStringList paths);

// Asks for a route file, then imports it as above.
QCoro::Task<void> chooseAndImportRoute(QPointer<QWidget> parent,
                                       QPointer<app::LocalLibrary> library);

} // namespace velto::ui
