#include "transports/adb/adb_shell.h"

#include <QRegularExpression>

namespace velto::adb {

QString shellQuote(const QString &text)
{
    QString inner = text;
    inner.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

QString remoteBaseName(const QString &path)
{
    QString trimmed = path.trimmed();
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || slash == trimmed.size() - 1)
        return trimmed;
    return trimmed.mid(slash + 1);
}

QString remoteParentFolder(const QString &path)
{
    const QString trimmed = path.trimmed();
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return QStringLiteral("/");
    return trimmed.left(slash);
}

QString listDirectoriesShellText(const QString &quotedPath)
{
    return QStringLiteral("if [ -d ") + quotedPath + QStringLiteral(" ]; then for d in ") +
           quotedPath +
           QStringLiteral("/*; do if [ -d \"$d\" ]; then basename \"$d\"; fi; done; fi");
}

QString existenceTest(RemoteTest test, const QString &quotedPath)
{
    const QString head =
        test == RemoteTest::file ? QStringLiteral("[ -f ") : QStringLiteral("[ -d ");
    return head + quotedPath + QStringLiteral(" ]");
}

QString existenceShellText(RemoteTest test, const QString &quotedPath)
{
    return existenceTest(test, quotedPath) + QStringLiteral(" && echo 1 || echo 0");
}

QString createDirectoryShellText(const QString &quotedPath)
{
    return QStringLiteral("mkdir -p ") + quotedPath;
}

QString deleteFileShellText(const QString &quotedPath)
{
    return QStringLiteral("if [ -f ") + quotedPath + QStringLiteral(" ]; then rm -f ") +
           quotedPath + QStringLiteral("; fi");
}

QString ourTemporariesShellText(const QString &quotedFolder)
{
    return QStringLiteral("cd ") + quotedFolder +
           QStringLiteral(" 2>/dev/null && for f in .veltolink_push_*.tmp; do "
                          "[ -f \"$f\" ] && echo \"$f\"; done; true");
}

QString removeFilesShellText(const QStringList &quotedPaths)
{
    return QStringLiteral("rm -f ") + quotedPaths.join(QLatin1Char(' '));
}

QString lastModifiedShellText(const QString &quotedPath)
{
    const QString &p = quotedPath;
    return QStringLiteral("if [ -e ") + p + QStringLiteral(" ]; then (stat -c %Y ") + p +
           QStringLiteral(" 2>/dev/null || toybox stat -c %Y ") + p +
           QStringLiteral(" 2>/dev/null); fi");
}

QString touchShellText(const QString &quotedPath)
{
    const QString &p = quotedPath;
    return QStringLiteral("if [ -e ") + p + QStringLiteral(" ]; then (touch ") + p +
           QStringLiteral(" 2>/dev/null || toybox touch ") + p +
           QStringLiteral(" 2>/dev/null || busybox touch ") + p +
           QStringLiteral(" 2>/dev/null); fi");
}

QString remoteSizeShellText(const QString &quotedPath)
{
    const QString &p = quotedPath;
    return QStringLiteral("if [ -f ") + p + QStringLiteral(" ]; then (stat -c %s ") + p +
           QStringLiteral(" 2>/dev/null || toybox stat -c %s ") + p +
           QStringLiteral(" 2>/dev/null || wc -c < ") + p + QStringLiteral(" 2>/dev/null); fi");
}

QString stagedCopyShellText(const QString &quotedStaging, const QString &quotedTarget,
                            const QString &quotedTargetParent, bool catOnly)
{
    const QString &qt = quotedStaging;
    const QString &qr = quotedTarget;
    const QString copy = catOnly ? QStringLiteral("cat ") + qt + QStringLiteral(" > ") + qr
                                 : QStringLiteral("(cp ") + qt + QLatin1Char(' ') + qr +
                                       QStringLiteral(" || cat ") + qt + QStringLiteral(" > ") +
                                       qr + QLatin1Char(')');
    return QStringLiteral("mkdir -p ") + quotedTargetParent + QStringLiteral(" && ") + copy +
           QStringLiteral("; rc=$?; if [ $rc -eq 0 ]; then rm -f ") + qt +
           QStringLiteral("; fi; exit $rc");
}

QString renameOverShellText(const QString &quotedTemporary, const QString &quotedTarget)
{
    return QStringLiteral("mv -f ") + quotedTemporary + QLatin1Char(' ') + quotedTarget +
           QStringLiteral(" || { rc=$?; rm -f ") + quotedTemporary +
           QStringLiteral("; exit $rc; }");
}

QStringList outputLines(const QString &output)
{
    QStringList lines;
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    return lines;
}

bool outputSaysYes(const QString &output)
{
    return output.trimmed().endsWith(QLatin1Char('1'));
}

std::optional<qint64> parseEpochSeconds(const QString &output)
{
    bool ok = false;
    const qint64 seconds = output.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return seconds;
}

std::optional<qint64> parseRemoteSize(const QString &output)
{
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    const QRegularExpressionMatch match = digits.match(output.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 size = match.captured().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return size;
}

} // namespace velto::adb
