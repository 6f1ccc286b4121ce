#include "transports/beside_target_temporary.h"

#include <QRegularExpression>

namespace velto {

bool isStaleTemporary(const QString &fileName, qint64 ownProcessId,
                      qint64 nowMillisecondsSinceEpoch,
                      const std::function<bool(qint64)> &processIsRunning)
{
    static const QRegularExpression ours(
        QStringLiteral("^\\.veltolink_push_(\\d{1,18})_(\\d{1,18})\\.tmp$"));
    const QRegularExpressionMatch match = ours.match(fileName);
    if (!match.hasMatch())
        return false;
    const qint64 made = match.captured(1).toLongLong();
    const qint64 process = match.captured(2).toLongLong();
    if (process == ownProcessId)
        return false;
    constexpr qint64 kDayMs = qint64{24} * 60 * 60 * 1000;
    return nowMillisecondsSinceEpoch - made > kDayMs || !processIsRunning(process);
}

QString besideTargetTemporaryPath(const QString &remotePath, qint64 millisecondsSinceEpoch,
                                  qint64 processId)
{
    const qsizetype slash = remotePath.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash <= 0 ? QString() : remotePath.left(slash);
    return folder + QStringLiteral("/.veltolink_push_") + QString::number(millisecondsSinceEpoch) +
           QLatin1Char('_') + QString::number(processId) + QStringLiteral(".tmp");
}

} // namespace velto
