#include "ui/route_import/route_import_flow.h"

#include "app/library/local_library.h"
#include "app/route_import/route_import_controller.h"
#include "core/errors.h"
#include "ui/dialogs/dialog_await.h"
#include "ui/route_import/route_import_dialog.h"

namespace velto::ui {

namespace {

QCoro::Task<void> importOne(QPointer<QWidget> parent, QPointer<app::LocalLibrary> library,
                            QString path)
{
    if (!library || !library->folderPath() || library->folderPath()->isEmpty())
        co_return;
    const QString folder = *library->folderPath();
    auto *controller =
        new app::RouteImportController(path, parent ? parent->devicePixelRatioF() : 1.0);
    auto *dialog = new RouteImportDialog(*controller, parent);
    // The controller lives as long as the dialog that shows it.
    controller->setParent(dialog);
    QPointer<RouteImportDialog> guard(dialog);
    QPointer<app::RouteImportController> owner(controller);
    controller->setOptions(controller->options());
    const int result = co_await openAndAwait(dialog);
    if (result == QDialog::Accepted && owner && library) {
        try {
            const QString written = co_await owner->saveInto(folder);
            if (library)
                co_await library->addImportedMission(written);
        } catch (const std::exception &error) {
            if (library)
                library->reportImportError(errorText(error));
        }
    }
    if (guard)
        guard->deleteLater();
}

} // namespace

bool isRouteFileToImport(const QString &path)
{
    const QString lower = path.toLower();
    return lower.endsWith(QLatin1String(".kml")) || lower.endsWith(QLatin1String(".gpx")) ||
           lower.endsWith(QLatin1String(".csv"));
}

QCoro::Task<void> importRoutesIntoLibrary(QPointer<QWidget> parent,
                                          QPointer<app::LocalLibrary> library, QStringList paths)
{
    for (const QString &path : std::as_const(paths))
        co_await importOne(parent, library, path);
}

QCoro::Task<void> chooseAndImportRoute(QPointer<QWidget> parent,
                                       QPointer<app::LocalLibrary> library)
{
    if (!library)
        co_return;
    const QString path = co_await library->chooseRouteFile();
    if (path.isEmpty())
        co_return;
    co_await importOne(parent, library, path);
}

} // namespace velto::ui
