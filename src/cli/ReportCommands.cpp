// The analyses and exports of fortavo-cli: the main window's own commands, run on the
// headless session with workout N standing for the selected line. An error they show
// makes the exit status 1. A file named "-" is standard output.
#include "cli/CliCommands.h"

#include "analysis/AnalysisCommands.h"

int weekCommand(CliContext &context, const CliArguments &args)
{
    args.expectOperands(1);
    context.selectWorkout(args.operands.at(0));
    ShowWeekAnalysis(context.session());
    return 0;
}

int statsCommand(CliContext &context, const CliArguments &args)
{
    args.expectOperands(0);
    ShowTrainingAnalysis(context.session());
    return 0;
}

int densityCommand(CliContext &context, const CliArguments &args)
{
    args.expectOperands(1);
    context.selectWorkout(args.operands.at(0));
    ShowDayDensity(context.session());
    return 0;
}

int exportTextCommand(CliContext &context, const CliArguments &args)
{
    args.expectOperands(2);
    context.selectWorkout(args.operands.at(0));
    context.prompts.fileAnswers.enqueue(cliOutputPath(args.operands.at(1)));
    ExportWorkoutText(context.session());
    return 0;
}

int exportStatsCommand(CliContext &context, const CliArguments &args)
{
    args.expectOperands(1);
    context.prompts.fileAnswers.enqueue(cliOutputPath(args.operands.at(0)));
    ExportAllWeekAnalyses(context.session());
    return 0;
}

int exportHtmlCommand(CliContext &context, const CliArguments &args)
{
    args.expectOperands(2);
    context.selectWorkout(args.operands.at(0));
    if (args.has(QStringLiteral("--template")))
        context.session().templateFile = cliInputPath(args.value(QStringLiteral("--template")));
    context.prompts.fileAnswers.enqueue(cliOutputPath(args.operands.at(1)));
    ExportHtml(context.session());
    return 0;
}
