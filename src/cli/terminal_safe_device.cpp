#include "cli/terminal_safe_device.h"

#include <QFileDevice>

namespace velto::cli {

QByteArray withoutControlCharacters(const QByteArray &utf8)
{
    QByteArray safe;
    safe.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // U+0080..U+009F are 0xC2 0x80..0xC2 0x9F in UTF-8.
        if (byte == 0xC2 && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                safe += '?';
                ++i;
                continue;
            }
        }
        const bool control = (byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7F;
        safe += control ? '?' : static_cast<char>(byte);
    }
    return safe;
}

TerminalSafeDevice::TerminalSafeDevice(QIODevice *target)
    : m_target(target)
{
}

qint64 TerminalSafeDevice::readData(char *data, qint64 maxSize)
{
    Q_UNUSED(data);
    Q_UNUSED(maxSize);
    return -1;
}

qint64 TerminalSafeDevice::writeData(const char *data, qint64 size)
{
    const QByteArray safe =
        withoutControlCharacters(QByteArray(data, static_cast<qsizetype>(size)));
    if (m_target->write(safe) != safe.size())
        return -1;
    // QTextStream flushes a file it writes to itself; through this device it cannot, and
    // progress lines must show as they are written.
    if (auto *file = qobject_cast<QFileDevice *>(m_target))
        file->flush();
    return size;
}

} // namespace velto::cli
