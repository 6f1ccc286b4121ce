#include "transports/ios/afc_program.h"

#include "platform/app_paths.h"

#include <QDir>

namespace velto {

QStringList ownAfcToolCandidates(const QString &folder)
{
    if (isWindowsHost())
        return {};
    const QString name = QLatin1String(kOwnAfcToolName);
    QStringList candidates;
    if (!folder.isEmpty())
        candidates << QDir(folder).filePath(name);
    candidates << name;
    return candidates;
}

QStringList defaultOwnAfcToolCandidates()
{
    return ownAfcToolCandidates(executableFolder());
}

AfcProgramChoice chooseAfcProgram(const QString &recorded, const QString &afcclientTool,
                                  const QStringList &ownCandidates,
                                  const QProcessEnvironment &environment)
{
    if (!recorded.isEmpty())
        return {recorded, false};
    if (!findProgram(afcclientTool, environment).isEmpty())
        return {afcclientTool, false};
    for (const QString &candidate : ownCandidates) {
        const QString found = findProgram(candidate, environment);
        if (!found.isEmpty())
            return {found, true};
    }
    // Not found here: whoever starts it decides (Windows asks "where"), and a failure
    // then names afcclient.
    return {afcclientTool, false};
}

} // namespace velto
