#include "cli/CliCommands.h"

#include "store/TrainingFileConversion.h"

// Converts an old-layout training file in place, keeping the backup unless told not to.
int convertCommand(CliContext &context, const CliArguments &args)
{
    args.expectOperands(1);
    if (args.operands.first() == u"-")
        throw CliUsageError(QStringLiteral("convert: a training file is converted in place; standard input cannot be."));
    if (args.has(QStringLiteral("--force")))
        context.force = true;
    context.claimForWriting(args.operands.first());
    ConvertTrainingFile(args.operands.first(), !args.has(QStringLiteral("--no-backup")));
    context.out << "Conversion completed!" << '\n';
    return 0;
}
