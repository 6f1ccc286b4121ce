#include "app/transfers/transfer_counters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <algorithm>
#include <limits>

namespace velto::app {

namespace {

// A counter file holds a few digits; anything much longer is not ours.
constexpr qint64 kMaxCounterBytes = 64;

// Another running instance may have counted since: what the file holds now, or nothing.
std::optional<int> readCount(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return TransferCounters::parseCount(file.read(kMaxCounterBytes + 1));
}

} // namespace

TransferCounters::TransferCounters(FileResolver resolve)
    : m_resolve(std::move(resolve))
{
}

int TransferCounters::parseCount(const QByteArray &content)
{
    bool ok = false;
    const qlonglong value = QString::fromUtf8(content).trimmed().toLongLong(&ok);
    if (!ok || value < 0 || value > std::numeric_limits<int>::max())
        return 0;
    return int(value);
}

void TransferCounters::init(Counter &counter, const char *fileName)
{
    counter = {};
    if (!m_resolve)
        return;
    counter.file = m_resolve(QString::fromLatin1(fileName));
    if (!counter.file)
        return;
    counter.value = readCount(*counter.file).value_or(0);
}

void TransferCounters::initMandatoryUpdateTransferCounter()
{
    init(m_mandatory, kMandatoryUpdateFile);
}

void TransferCounters::initNonVeltoTransferCounter()
{
    init(m_nonVelto, kNonVeltoFile);
}

void TransferCounters::increment(Counter &counter)
{
    if (!counter.file) {
        if (counter.value < std::numeric_limits<int>::max())
            ++counter.value;
        return;
    }
    QDir().mkpath(QFileInfo(*counter.file).absolutePath());
    // Two running instances share the file: read, count and write under a lock, or one
    // instance's count overwrites the other's. Without the lock (stale after a crash, or a
    // folder that takes none) the count goes on unguarded: it is never worth a failure.
    QLockFile lock(*counter.file + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    const bool locked = lock.tryLock(2000);
    counter.value = std::max(counter.value, readCount(*counter.file).value_or(0));
    if (counter.value < std::numeric_limits<int>::max())
        ++counter.value;
    QSaveFile file(*counter.file);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QByteArray::number(counter.value));
        file.commit();
    }
    if (locked)
        lock.unlock();
}

void TransferCounters::incrementMandatoryUpdateTransferCounter()
{
    increment(m_mandatory);
}

void TransferCounters::incrementNonVeltoTransferCounter()
{
    increment(m_nonVelto);
}

} // namespace velto::app
