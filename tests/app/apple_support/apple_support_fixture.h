#pragma once

#include "app/apple_support/apple_support_manager.h"
#include "local_http_server.h"
#include "test_support.h"

#include <QList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace velto::test {

// A machine without (or with) Apple's USB support: fake sc, PowerShell and installer on
// PATH, program files and the user's cache folder in a temporary folder, and a local server for the
// download.
class AppleSetupFixture {
public:
    static constexpr qint64 kMiB = 1024 * 1024;

    AppleSetupFixture();

    // An installer of `size` bytes that runs the fake; signed by `signer` unless empty.
    static QByteArray installerBytes(qint64 size, const QByteArray &signer = "Apple Inc.");

    void setService(bool exists, bool running, bool startAccepted = true);
    void createSupportFolder();
    void setEnv(const char *name, const QByteArray &value);

    app::AppleSupportSetupResult run();

    QString installerPath() const;
    // Lines the fake installer and PowerShell recorded.
    QStringList installerRuns() const;
    QList<QStringList> powershellRuns() const;
    QString setupLog() const;

    QTemporaryDir dir;
    FakeBin bin;
    LocalHttpServer server;
    app::AppleSupportOptions options;
    QString supportFolder;
    QByteArray installer;
    bool sendContentLength = true;
    QList<app::AppleSupportProgress> progress;
    app::AppleSupportSetupResult lastResult;

private:
    std::vector<std::unique_ptr<ScopedEnv>> m_env;
};

} // namespace velto::test
