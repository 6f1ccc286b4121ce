#include "apple_support_fixture.h"

#include "app/apple_support/apple_support_downloader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velto::test {

AppleSetupFixture::AppleSetupFixture()
{
    options.workRoot = dir.filePath("cache/VeltoLink");
    options.downloadUrl = QString::fromLatin1(server.baseUrl()) + "/itunes/download/win64";
    supportFolder = dir.filePath("pf/Common Files/Apple/Mobile Device Support");
    options.supportFolders = {supportFolder};
    bin.installScript("sc", "fake_sc.py");
    bin.installScript("powershell", "fake_apple_powershell.py");
    setEnv("FAKE_SC_STATE", dir.filePath("sc_state.json").toUtf8());
    setEnv("FAKE_SUPPORT_DIR", supportFolder.toUtf8());
    setEnv("FAKE_INSTALLER_LOG", dir.filePath("installer_runs.txt").toUtf8());
    setEnv("FAKE_POWERSHELL_LOG", dir.filePath("powershell_runs.txt").toUtf8());
    installer = installerBytes(21 * kMiB);
    server.setHandler([this](const LocalHttpServer::Request &) {
        LocalHttpServer::Response response;
        response.body = installer;
        response.sendContentLength = sendContentLength;
        return response;
    });
}

QByteArray AppleSetupFixture::installerBytes(qint64 size, const QByteArray &signer)
{
    QByteArray bytes = "#!/bin/sh\n";
    if (!signer.isEmpty())
        bytes += "# SIGNED-BY: " + signer + "\n";
    bytes += "exec python3 '" + fakePath("fake_itunes_installer.py").toUtf8() + "' \"$@\"\n";
    bytes += QByteArray(size - bytes.size(), '#');
    return bytes;
}

void AppleSetupFixture::setService(bool exists, bool running, bool startAccepted)
{
    QJsonObject state;
    state.insert("exists", exists);
    state.insert("running", running);
    state.insert("startAccepted", startAccepted);
    writeFile(dir.filePath("sc_state.json"), QJsonDocument(state).toJson());
}

void AppleSetupFixture::createSupportFolder()
{
    QDir().mkpath(supportFolder);
}

void AppleSetupFixture::setEnv(const char *name, const QByteArray &value)
{
    m_env.push_back(std::make_unique<ScopedEnv>(name, value));
}

app::AppleSupportSetupResult AppleSetupFixture::run()
{
    app::AppleSupportManager manager(options);
    lastResult = runTask(manager.ensureAppleDeviceSupportInstalled(
        [this](const app::AppleSupportProgress &report) { progress.append(report); }));
    return lastResult;
}

QString AppleSetupFixture::installerPath() const
{
    return app::AppleSupportDownloader::installerPath(options, options.downloadUrl);
}

QStringList AppleSetupFixture::installerRuns() const
{
    return QString::fromUtf8(readFile(dir.filePath("installer_runs.txt")))
        .split('\n', Qt::SkipEmptyParts);
}

QList<QStringList> AppleSetupFixture::powershellRuns() const
{
    QList<QStringList> runs;
    for (const QByteArray &line : readFile(dir.filePath("powershell_runs.txt")).split('\n')) {
        if (line.isEmpty())
            continue;
        QStringList arguments;
        for (const QJsonValue &value : QJsonDocument::fromJson(line).array())
            arguments.append(value.toString());
        runs.append(arguments);
    }
    return runs;
}

QString AppleSetupFixture::setupLog() const
{
    QDir logs(options.logsFolder());
    QString text;
    for (const QString &name : logs.entryList({"apple_support_*.log"}, QDir::Files, QDir::Name))
        text += QString::fromUtf8(readFile(logs.filePath(name)));
    return text;
}

} // namespace velto::test
