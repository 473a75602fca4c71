#include "cli/CliCommands.h"

#include "cli/GraphProgram.h"
#include "exercises/ExerciseAnalysis.h"

#include <bit>

namespace {
// The analysis, or a failure that says, as the window does, that not all data could be
// collected, followed by the cause.
ExerciseAnalysis analyse(CliContext &context, const QString &name)
{
    TrainingFile &file = context.trainingFile();
    try {
        return AnalyseExercise(file, name);
    } catch (const FortavoError &e) {
        throw FortavoError(UnableToCollectMessage + QLatin1Char('\n') + e.message());
    }
}


// Draws the graph into a PNG file through fortavo-graph; its failure becomes ours.
void drawGraph(const ExerciseAnalysis &analysis, const QString &path)
{
    QByteArray input = analysis.firstDate.toUtf8() + '\n' + analysis.lastDate.toUtf8() + '\n' + GraphOutput + '\n';
    for (float point : analysis.oneRmPoints)
        input += QByteArray::number(std::bit_cast<quint32>(point)) + '\n';
    drawWithGraphProgram({}, input, path);
}
}

int exerciseAnalysisCommand(CliContext &context, const CliArguments &args)
{
    args.expectOperands(1);
    QString text = analyse(context, args.operands.at(0)).text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    context.out << text << '\n';
    return 0;
}

int exerciseUsageCommand(CliContext &context, const CliArguments &args)
{
    args.expectOperands(1, 2);
    const QStringList &operands = args.operands;
    const int count = operands.size() == 2 ? cliNumberArgument(operands.at(1), QStringLiteral("count")) : 5;
    for (const QStringList &row : ExerciseUsageRows(context.trainingFile(), operands.at(0), count))
        context.out << row.join(QLatin1Char('\t')) << '\n';
    return 0;
}

int exerciseGraphCommand(CliContext &context, const CliArguments &args)
{
    args.expectOperands(2);
    const ExerciseAnalysis analysis = analyse(context, args.operands.at(0));
    drawGraph(analysis, cliOutputPath(args.operands.at(1)));
    return 0;
}
