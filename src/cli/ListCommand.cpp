/*
 * Prints the context's workout lines, one per output line; takes no operands.
 */
#include "cli/CliCommands.h"

int listCommand(CliContext &context, const CliArguments &args)
{
    args.expectOperands(0);
    for (const QString &line : context.workoutLines())
        context.out << line << '\n';
    return 0;
}
