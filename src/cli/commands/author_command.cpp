#include "cli/commands/command_files.h"
#include "cli/commands/commands.h"

#include "core/kmz/kmz_mission_rewriter.h"

namespace velto::cli {

namespace {

QCoro::Task<int> runAuthor(CliContext &context, CommandArguments commandArguments)
{
    const QStringList arguments = commandArguments.positional;
    if (arguments.size() != 1)
        co_return usageError(context, authorCommand(), QStringLiteral("needs exactly one FILE"));
    const std::optional<QString> author =
        KmzMissionRewriter::readTemplateAuthor(readInputFile(arguments.first()));
    if (!author)
        co_return 1;
    context.out << *author << '\n';
    context.out.flush();
    co_return 0;
}

} // namespace

CliCommand authorCommand()
{
    return {
        QStringLiteral("author"),
        QStringLiteral("author FILE"),
        QStringLiteral("Print the author recorded in a mission's template."),
        QStringLiteral("The author (trimmed, possibly empty) and a line end. Nothing and exit "
                       "status 1 when the mission has no readable template or no author."),
        &runAuthor,
    };
}

} // namespace velto::cli
