#include "cli/commands/command_files.h"
#include "cli/commands/commands.h"

#include "core/kmz/kmz_mission_rewriter.h"

namespace velto::cli {

namespace {

QCoro::Task<int> runRewriteAuthor(CliContext &context, CommandArguments commandArguments)
{
    const QStringList arguments = commandArguments.positional;
    if (arguments.size() != 2)
        co_return usageError(context, rewriteAuthorCommand(), QStringLiteral("needs IN and OUT"));
    const QByteArray rewritten =
        KmzMissionRewriter::rewriteTemplateAuthor(readInputFile(arguments.at(0)));
    writeOutputFile(arguments.at(1), rewritten);
    co_return 0;
}

} // namespace

CliCommand rewriteAuthorCommand()
{
    return {
        QStringLiteral("rewrite-author"),
        QStringLiteral("rewrite-author IN OUT"),
        QStringLiteral("Write a copy of a mission with \"veltoLink\" as template author."),
        QStringLiteral("Every entry of IN is kept in order; template entries get the new author "
                       "and are re-indented, file entries are recompressed. Exit status 1 when "
                       "IN is not a ZIP archive or OUT cannot be written."),
        &runRewriteAuthor,
    };
}

} // namespace velto::cli
