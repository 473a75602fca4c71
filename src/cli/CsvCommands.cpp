/*
 * Runs the CSV import and export commands. The import reads the CSV from a file or standard input
 * and collects the names already in the exercise list. A dry run only reports the plan against the
 * existing training file's workouts. A real import claims the training file first, then lets
 * CsvImport plan and write while that file stays open, and claims the exercise list only when the
 * plan adds exercises. The export writes the training file through CsvExport, as rows or as sets.
 */
#include "cli/CliCommands.h"

#include "csv/CsvExport.h"
#include "csv/CsvImport.h"
#include "exercises/ExerciseFile.h"

#include <QFileInfo>

// Returns 0 when every row was imported and 1 when some rows were left out as unreadable, even
// though the rest was written; a bad --unit is a usage error.
int importCsvCommand(CliContext &context, const CliArguments &args)
{
    args.expectOperands(1);
    const QString file = args.operands.first();
    const bool dryRun = args.has(QStringLiteral("--dry-run"));
    if (args.has(QStringLiteral("--force")))
        context.force = true;
    CsvImport::Options options;
    if (args.has(QStringLiteral("--unit"))) {
        // The unit is compared in lower case, so KG or Lbs pass; the error message quotes the
        // value as given, not lowered.
        const QString unit = args.value(QStringLiteral("--unit")).toLower();
        if (unit != u"kg" && unit != u"lbs")
            throw CliUsageError(QStringLiteral("--unit takes kg or lbs, not \"%1\".").arg(args.value(QStringLiteral("--unit"))));
        options.unit = unit == u"kg" ? CsvImport::WeightUnit::Kg : CsvImport::WeightUnit::Lbs;
    }
    options.trainingTypes = context.configuration().trainingTypes;

    const QByteArray csv = cliReadInput(file);
    // A refused file writes nothing; an import creates the training file when there is
    // none yet.
    TrainingFile training;
    const QString trainingName = context.trainingFileName();
    const QString exerciseName = ExerciseFile::resolveName(context.configuration().exerciseFile);
    ExerciseFile exercises;
    QStringList known;
    // Without an exercise list the known names stay empty and exercises stays unopened, yet both
    // are still handed to the import.
    if (QFileInfo::exists(exerciseName)) {
        exercises.open(exerciseName);
        for (const CatalogExercise &e : exercises.readAll())
            known.append(e.Name);
    }
    const auto report = [&](const CsvImport::Plan &plan) {
        for (const QString &line : plan.reportLines())
            context.out << line << '\n';
    };
    // A dry run opens the training file read-only and claims nothing; with no training file the
    // plan is made against an empty set of workout keys.
    if (dryRun) {
        if (QFileInfo::exists(trainingName))
            training.open(trainingName, TrainingFile::Access::ReadOnly);
        report(CsvImport::plan(csv, options, training.isOpen() ? CsvImport::workoutKeys(training) : QSet<QByteArray>(), known));
        return 0;
    }
    // Held from before the plan is made until the import is written.
    context.claimForWriting(trainingName);
    if (QFileInfo::exists(trainingName))
        training.open(trainingName, TrainingFile::Access::ReadWrite);
    const CsvImport::Plan plan = CsvImport::importWhileReading(
        csv, options, trainingName, training, known, exercises, exerciseName, [&](const CsvImport::Plan &plan) {
            report(plan);
            // The exercise list is claimed only inside the callback, once the plan is known to add
            // exercises, so an import that adds none never claims it.
            if (!plan.newExercises.isEmpty())
                context.claimForWriting(exerciseName);
        });
    if (!training.isOpen())
        training.open(trainingName, TrainingFile::Access::ReadWrite);
    context.out << QStringLiteral("Imported %1 workouts into \"%2\".").arg(plan.workoutsToAdd).arg(trainingName);
    // The record count is added only when it differs, e.g. 3 workouts written as 12 records print
    // "Imported 3 workouts ... (12 records)".
    if (plan.toAdd.size() != plan.workoutsToAdd)
        context.out << QStringLiteral(" (%1 records)").arg(plan.toAdd.size());
    context.out << '\n';
    // Rows left out unread: the import did not take the whole file.
    if (plan.problems.isEmpty())
        return 0;
    // Standard output is flushed first so the summary appears before the error where both reach
    // one terminal.
    context.out.flush();
    context.err << QStringLiteral("import-csv: %1 rows could not be read and were left out (see \"Rows that could not "
                                  "be read\" above).")
                       .arg(plan.problems.size())
                << '\n';
    return 1;
}

int exportCsvCommand(CliContext &context, const CliArguments &args)
{
    args.expectOperands(1);
    CsvExport::write(cliOutputPath(args.operands.first()), context.trainingFile(),
                     args.has(QStringLiteral("--sets")) ? CsvExport::Layout::Sets : CsvExport::Layout::Rows,
                     context.configuration().trainingTypes);
    return 0;
}
