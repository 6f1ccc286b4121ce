#pragma once

// Which program answers afcclient's command line for the iOS transport.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace velto {

// The file name of VeltoLink's own AFC tool (tools/afc_courier), which speaks the part of
// afcclient's command line the transport uses.
inline constexpr auto kOwnAfcToolName = "afc_courier";

// Where our tool is looked for: in `folder` (when given), then on PATH. Empty on Windows,
// where the bundled afcclient.exe is the one used.
QStringList ownAfcToolCandidates(const QString &folder);

// ownAfcToolCandidates() of the running executable's folder (a build folder or an installed
// bin folder): where the transport looks unless its options say otherwise.
QStringList defaultOwnAfcToolCandidates();

struct AfcProgramChoice {
    // What to start.
    QString program;
    // Whether it is our tool (its exit status 3 means "cannot open the container").
    bool ours = false;
};

// The recorded afcclient (the Windows tools setup) when there is one; else `afcclientTool`
// when it can be found (a name with a separator must exist, a bare name is looked up on
// PATH); else the first of `ownCandidates` found the same way (as a full path); else
// `afcclientTool` anyway.
AfcProgramChoice
chooseAfcProgram(const QString &recorded, const QString &afcclientTool,
                 const QStringList &ownCandidates,
                 const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

} // namespace velto
