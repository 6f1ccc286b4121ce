#include "app/transfers/transfer_counters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace velto::app {

namespace {

// A counter file holds a few digits; anything much longer is not ours.
constexpr qint64 kMaxCounterBytes = 64;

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
    QFile file(*counter.file);
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return;
    counter.value = parseCount(file.read(kMaxCounterBytes + 1));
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
    if (counter.value < std::numeric_limits<int>::max())
        ++counter.value;
    if (!counter.file)
        return;
    QDir().mkpath(QFileInfo(*counter.file).absolutePath());
    QSaveFile file(*counter.file);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QByteArray::number(counter.value));
        file.commit();
    }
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
