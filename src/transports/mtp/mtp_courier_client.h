#pragma once

#include "platform/cancellation_token.h"
#include "platform/process_runner.h"
#include "transports/device_transport.h"
#include "transports/mtp/courier_scan_stream.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace velto::mtp {

// Runs of the console program mtp_courier, which reads, overwrites and scans files on a
// portable device directly through Windows Portable Devices. Each job here reports "no
// result" instead of failing where the caller has the WPD action script to fall back on.
// Runs are not queued: a read may start while a scan or an overwrite is running.

struct MtpCourierOptions {
    // Where to look for the program, in order; empty means the standard places
    // (defaultCourierCandidates()).
    QStringList candidates;
    // A read that does not end by then is terminated, killed 250 ms later, and counts as
    // exit status -1.
    std::chrono::milliseconds readDeadline = std::chrono::seconds(25);
    // Overwrite and scan have no deadline of their own; these are only a last resort
    // against a program that never ends.
    std::optional<std::chrono::milliseconds> overwriteDeadline = std::chrono::minutes(10);
    std::optional<std::chrono::milliseconds> scanDeadline = std::chrono::minutes(10);
    // Stops read and overwrite runs (terminate, grace, kill).
    CancellationTokenPtr cancellation;
    // Runs each job (read, overwrite, scan); unset: runProcess().
    ProcessRunner processRunner;
};

// The program's file name on this system: "mtp_courier.exe" on Windows, else "mtp_courier".
QString courierFileName();

// "<app folder>/mtp_courier.exe" ("mtp_courier" elsewhere); never below the working folder.
QStringList defaultCourierCandidates();

// `mtp_courier read <device path> <remote path>`: the file's bytes when it exits with 0
// (possibly none), nullopt for any other outcome, which is logged.
QCoro::Task<std::optional<QByteArray>> readWithCourier(QString courier, QString devicePath,
                                                       QString remotePath,
                                                       std::chrono::milliseconds deadline,
                                                       CancellationTokenPtr cancellation = {},
                                                       ProcessRunner runner = {});

// `mtp_courier <device path> <remote path> <local path>`: the exit status (logged with its
// trimmed standard error). Throws CommandFailure (127) when the program cannot start.
QCoro::Task<int> overwriteWithCourier(QString courier, QString devicePath, QString remotePath,
                                      QString localPath,
                                      std::optional<std::chrono::milliseconds> deadline,
                                      CancellationTokenPtr cancellation = {},
                                      ProcessRunner runner = {});

// `mtp_courier scan <device path> <packages> <folders> <roots>` (lists joined with ";"):
// the mission records, possibly none; nullopt when the run fails or prints something other
// than a JSON array (logged).
QCoro::Task<std::optional<QList<QVariantMap>>>
scanWithCourier(QString courier, QString devicePath, QStringList packages,
                QStringList waypointFolderNames, QStringList candidateRoots,
                std::optional<std::chrono::milliseconds> deadline, ProcessRunner runner = {});

// What `mtp_courier scan-with-files` gave.
struct CourierScanWithFiles {
    // The scan's records; nullopt when the run gave none (it failed before them, printed
    // no JSON array, or the courier has no such command).
    std::optional<QList<QVariantMap>> records;
    // Every record's file was handed to the sink: the run ended with 0 after the files' end.
    bool filesComplete = false;
};

// `mtp_courier scan-with-files <device path> <packages> <folders> <roots>`: the scan and
// its mission files in one run, read as they arrive. `onRecords` hears the records before
// the first file. The deadline counts time without output. Logged like the scan.
QCoro::Task<CourierScanWithFiles> scanWithFilesWithCourier(
    QString courier, QString devicePath, QStringList packages, QStringList waypointFolderNames,
    QStringList candidateRoots, std::optional<std::chrono::milliseconds> deadline,
    ScanRecordsSink onRecords, MissionFileSink files, ProcessRunner runner = {});

// `mtp_courier devices`: its standard output when it exits with 0; nullopt for any other
// outcome (logged), a courier without the command included.
QCoro::Task<std::optional<QByteArray>> listDevicesWithCourier(QString courier,
                                                              std::chrono::milliseconds deadline,
                                                              ProcessRunner runner = {});

// The scan's standard output as mission records: trimmed empty text is an empty list, a
// JSON array gives its object elements in order; anything else is nullopt. Pure.
std::optional<QList<QVariantMap>> parseCourierScanOutput(const QString &standardOutput);

} // namespace velto::mtp
