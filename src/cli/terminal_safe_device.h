#pragma once

// The program's standard output and error as a terminal should see them: device names,
// file names and tool messages come from outside, and an escape sequence among them would
// retitle the window, move the cursor or recolour the screen.

#include <QByteArray>
#include <QIODevice>

namespace velto::cli {

// UTF-8 text with every control character but tab and line feed replaced by '?': the C0
// characters (carriage return and escape included), DEL and the C1 characters (U+0080 to
// U+009F, which some terminals take as escapes too).
QByteArray withoutControlCharacters(const QByteArray &utf8);

// A write-only device that hands what is written to `target` through
// withoutControlCharacters. `target` must outlive it. Writes are expected in whole
// characters, as QTextStream gives them. A file target is flushed after every write.
class TerminalSafeDevice : public QIODevice {
public:
    explicit TerminalSafeDevice(QIODevice *target);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    QIODevice *m_target;
};

} // namespace velto::cli
