#pragma once

// A portable device played by a folder, reached through the fake PowerShell
// (tests/support/fakes/fake_wpd_shell.py) and optionally the fake mtp_courier.

#include "core/device.h"
#include "test_support.h"
#include "transports/mtp/mtp_transport.h"

#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>

namespace velto::test {

// The storage a fake Android phone shows, as a Pixel names its own.
inline const QString kStorage = QStringLiteral("Internal shared storage");

// The Shell path the fake gives the device folder `name`.
QString fakeShellPath(const QString &name);

// What the diagnostics log gained since construction.
class DiagnosticsTail {
public:
    DiagnosticsTail();
    QString appended() const;

private:
    QString m_path;
    qint64 m_start = 0;
};

class FakeWpdWorld {
public:
    FakeWpdWorld();

    // A device folder under "This PC"; returns its path.
    QString addDevice(const QString &name);
    // The record MtpTransport lists for a device folder with an Android folder.
    Device deviceRecord(const QString &name) const;
    // A file below a device folder, e.g. file("Pixel", "Internal shared storage/a.txt").
    QString file(const QString &device, const QString &relative, const QByteArray &content);
    QString devicePath(const QString &device, const QString &relative) const;

    // Sets (or, with an empty value, clears) an environment variable for this world.
    void setEnv(const std::string &name, const QByteArray &value);
    // Installs the fake mtp_courier; returns its path (for MtpCourierOptions::candidates).
    QString installCourier();

    // Lines the fakes appended to their logs.
    QStringList shellLog() const;
    QStringList courierLog() const;
    // Just the action names of the shell log's "start" lines, in order.
    QStringList startedActions() const;

    // Transports made with these share the world's session.
    MtpTransportOptions options() const;
    QString tempPath() const { return m_temp.path(); }

    // A fresh one per world: the shell is probed again, the queue is empty.
    mtp::WpdSessionPtr session = mtp::WpdSession::create();

private:
    QTemporaryDir m_temp;
    FakeBin m_bin;
    QString m_courier;
    std::map<std::string, std::unique_ptr<ScopedEnv>> m_env;
};

} // namespace velto::test
