#include "transports/adb/adb_device_tracker.h"

#include <QCoreApplication>

namespace velto::adb {

namespace {

// A device list of adb's stream is a few lines per device; anything near this is not one.
constexpr int kMaxListBytes = 64 * 1024;

} // namespace

AdbDeviceTracker::AdbDeviceTracker(std::shared_ptr<AdbSession> session, QObject *parent)
    : QObject(parent)
    , m_session(std::move(session))
{
    connect(m_session.get(), &AdbSession::serverReached, this, &AdbDeviceTracker::follow);
}

AdbDeviceTracker::~AdbDeviceTracker()
{
    if (!m_process)
        return;
    m_process->disconnect(this);
    if (m_process->state() == QProcess::NotRunning) {
        delete m_process;
        return;
    }
    // Killed and left to end on its own: waiting for it here would hold the GUI thread at
    // exit. The application object takes it, so it is gone by the end of the application
    // even when no event loop runs again.
    m_process->setParent(QCoreApplication::instance());
    connect(m_process, &QProcess::finished, m_process, &QObject::deleteLater);
    m_process->kill();
}

int AdbDeviceTracker::takeDeviceLists(QByteArray &buffer)
{
    int lists = 0;
    while (buffer.size() >= 4) {
        bool ok = false;
        const int length = buffer.left(4).toInt(&ok, 16);
        if (!ok || length < 0 || length > kMaxListBytes)
            return -1;
        if (buffer.size() < 4 + length)
            break;
        buffer.remove(0, 4 + length);
        ++lists;
    }
    return lists;
}

void AdbDeviceTracker::follow()
{
    const QString program = m_session->lastExecutable();
    if (m_process || program.isEmpty() || m_session->shutdownRunning())
        return;
    m_process = new QProcess(this);
    m_buffer.clear();
    m_sawFirstList = false;
    connect(m_process, &QProcess::readyReadStandardOutput, this, &AdbDeviceTracker::onOutput);
    connect(m_process, &QProcess::finished, this, &AdbDeviceTracker::onFinished);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            onFinished();
    });
    m_process->setProgram(program);
    m_process->setArguments({QStringLiteral("track-devices")});
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    m_session->log(QStringLiteral("[ADB] following device changes: ") + program +
                   QStringLiteral(" track-devices"));
    m_process->start();
}

void AdbDeviceTracker::onOutput()
{
    if (!m_process)
        return;
    m_buffer += m_process->readAllStandardOutput();
    const int lists = takeDeviceLists(m_buffer);
    if (lists < 0) {
        m_session->log(QStringLiteral("[ADB] device change stream unreadable; no longer followed"));
        m_process->kill();
        return;
    }
    int changes = lists;
    if (!m_sawFirstList && lists > 0) {
        m_sawFirstList = true;
        --changes;
    }
    if (changes > 0)
        emit devicesChanged();
}

void AdbDeviceTracker::onFinished()
{
    if (!m_process)
        return;
    m_process->deleteLater();
    m_process = nullptr;
}

} // namespace velto::adb
