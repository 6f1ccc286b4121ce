// main() of every test executable: GoogleTest with a Qt application, so coroutines,
// timers, processes and widgets work.
#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Keeps tests out of the user's real application data.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // A name of its own for each test process: ctest runs them side by side, and a test that
    // reads back the log or the settings must find only what its own process wrote.
    const QString name =
        QStringLiteral("VeltoLinkTests-%1").arg(QCoreApplication::applicationPid());
    QCoreApplication::setApplicationName(name);
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    for (const auto location : {QStandardPaths::AppDataLocation, QStandardPaths::CacheLocation,
                                QStandardPaths::AppConfigLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (folder.endsWith(QLatin1Char('/') + name))
            QDir(folder).removeRecursively();
    }
    return status;
}
