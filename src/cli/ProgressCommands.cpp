/*
 * Implements the records and progress commands over the per-exercise data that CollectProgress
 * builds from the training file and the names in the exercise list. records prints a tab-separated
 * table covering all exercises or just one. progress picks an exercise, a measure and an optional
 * day range, drops points that have no value, and writes them either as CSV to the output or as a
 * PNG chart drawn by fortavo-graph. Each command checks an exercise name with findExercise before
 * use, and an unknown name ends it with one shared error.
 */
#include "cli/CliCommands.h"

#include "cli/GraphProgram.h"
#include "common/DayCount.h"
#include "common/RegionalSettings.h"
#include "common/WholeFile.h"
#include "exercises/ExerciseFile.h"
#include "progress/ProgressData.h"
#include "progress/RecordTexts.h"

#include <QFileInfo>

#include <bit>
#include <climits>

namespace {
// The names of the exercise list, read without opening the file for writing; none when
// there is no list.
QStringList catalogueNames(CliContext &context)
{
    const QString path = ExerciseFile::resolveName(context.configuration().exerciseFile);
    QStringList names;
    if (!QFileInfo::exists(path))
        return names;
    // The file is decoded as consecutive fixed-size CatalogExercise records; a trailing part
    // shorter than one record is ignored.
    const QByteArray bytes = WholeFile::read(path);
    for (qsizetype at = 0; at + CatalogExercise::Size <= bytes.size(); at += CatalogExercise::Size)
        names << CatalogExercise::decode(bytes.constData() + at).Name;
    return names;
}

[[noreturn]] void unknownExercise(const QString &name)
{
    throw FortavoError(
        QStringLiteral("Unknown exercise \"%1\": it is neither in the exercise list nor in the training file.").arg(name));
}

// A date in the short date format of the regional settings, or as yyyy-MM-dd.
int dayArgument(const QString &option, const QString &text)
{
    // ISO is tried first, so 2026-01-31 is accepted whatever the regional format; a failed
    // regional parse only leaves the date invalid, which turns into the usage error below.
    QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid()) {
        try {
            date = RegionalSettings::current().parseDate(text);
        } catch (const FortavoError &) {
        }
    }
    if (!date.isValid())
        throw CliUsageError(QStringLiteral("%1 takes a date such as %2 or %3, not \"%4\".")
                                .arg(option, RegionalSettings::current().dateText(QDate(2026, 1, 31)),
                                     QStringLiteral("2026-01-31"), text));
    // The day number is the same count as ExercisePoint days, which the --from and --to bounds are
    // compared against.
    return int(DayCount::fromDate(date));
}

// Ties a --measure word to the title used for the CSV column and chart axis and to the
// ProgressMeasure it selects.
struct MeasureName {
    QString option;
    QString title;
    ProgressMeasure measure;
};
const QList<MeasureName> &measureNames()
{
    static const QList<MeasureName> names = {
        {QStringLiteral("1rm"), QStringLiteral("Expected 1RM"), ProgressMeasure::OneRm},
        {QStringLiteral("weight"), QStringLiteral("Heaviest weight"), ProgressMeasure::Weight},
        {QStringLiteral("volume"), QStringLiteral("Volume"), ProgressMeasure::Volume},
        {QStringLiteral("reps"), QStringLiteral("Reps"), ProgressMeasure::Reps},
    };
    return names;
}

// Two decimals with a point whatever the regional separator, as the CSV export writes;
// reps are whole.
QString csvNumber(float value, ProgressMeasure measure)
{
    // For example 102.5 becomes "102.50" and 8 reps become "8"; QString::number uses a point
    // regardless of the regional settings.
    return QString::number(double(value), 'f', measure == ProgressMeasure::Reps ? 0 : 2);
}
}

int recordsCommand(CliContext &context, const CliArguments &args)
{
    args.expectOperands(0);
    const QString name = args.value(QStringLiteral("--exercise"));
    const ProgressData data = CollectProgress(context.trainingFile(), catalogueNames(context));
    // A null name means no --exercise was given and every row is printed; an unknown name fails
    // before the header is written.
    if (!name.isNull() && data.findExercise(name) < 0)
        unknownExercise(name);
    context.out << recordsTableTitles().join(QLatin1Char('\t')) << '\n';
    for (const ExerciseRecords &r : data.records) {
        // Rows are matched ignoring case, so --exercise squat shows the Squat row.
        if (name.isNull() || r.name.compare(name, Qt::CaseInsensitive) == 0)
            context.out << recordsTableRow(r).join(QLatin1Char('\t')) << '\n';
    }
    return 0;
}

int progressCommand(CliContext &context, const CliArguments &args)
{
    args.expectOperands(0);
    const QString name = args.value(QStringLiteral("--exercise"));
    const MeasureName *measure = nullptr; // the exercise's default measure
    if (args.has(QStringLiteral("--measure"))) {
        const QString text = args.value(QStringLiteral("--measure"));
        // The value is lowered before comparing, so --measure 1RM selects "1rm".
        const auto it = std::find_if(measureNames().begin(), measureNames().end(),
                                     [&](const MeasureName &m) { return m.option == text.toLower(); });
        if (it == measureNames().end())
            throw CliUsageError(QStringLiteral("--measure takes 1rm, weight, volume or reps, not \"%1\".").arg(text));
        measure = &*it;
    }
    // A missing bound becomes INT_MIN or INT_MAX so that side of the range keeps every point.
    const int fromDay = args.has(QStringLiteral("--from")) ? dayArgument(QStringLiteral("--from"), args.value(QStringLiteral("--from"))) : INT_MIN;
    const int toDay = args.has(QStringLiteral("--to")) ? dayArgument(QStringLiteral("--to"), args.value(QStringLiteral("--to"))) : INT_MAX;
    const bool csv = args.has(QStringLiteral("--csv"));
    const QString png = args.value(QStringLiteral("--png"));
    if (name.isEmpty())
        throw CliUsageError(QStringLiteral("progress needs --exercise NAME.\n") + args.usageLine);
    // Exactly one output is needed: giving both --csv and --png, or neither, is a usage error.
    if (csv == !png.isEmpty())
        throw CliUsageError(QStringLiteral("progress writes either --csv or --png FILE.\n") + args.usageLine);

    const ProgressData data = CollectProgress(context.trainingFile(), catalogueNames(context));
    const int index = data.findExercise(name);
    if (index < 0)
        unknownExercise(name);
    if (!measure)
        measure = &*std::find_if(measureNames().begin(), measureNames().end(), [&](const MeasureName &m) {
            return m.measure == defaultMeasure(data.exercises.at(index));
        });
    // A workout without a value of the measure (an expected 1RM of body-weight rows) is
    // no point of the chart.
    QList<ExercisePoint> points;
    for (const ExercisePoint &p : pointsBetween(data.exercises.at(index).points, fromDay, toDay)) {
        // Points whose value is zero or below are dropped as well.
        if (measureValue(p, measure->measure) > 0)
            points << p;
    }

    if (csv) {
        context.out << "Date,Workout," << measure->title << '\n';
        // Each CSV line holds the ISO date, the workout's number counted from 1 (record 0 prints
        // 1) and the value.
        for (const ExercisePoint &p : points)
            context.out << DayCount::toDate(p.day).toString(Qt::ISODate) << ',' << p.record + 1 << ','
                        << csvNumber(measureValue(p, measure->measure), measure->measure) << '\n';
        return 0;
    }
    // fortavo-graph --chart reads the PNG's path, the value axis's title and then one
    // point a line: its day and the bits of its single.
    const QString path = cliOutputPath(png);
    // The axis title gets " (kg/lbs)" for every measure but reps, e.g. "Bench press: Volume
    // (kg/lbs)".
    QByteArray input = QByteArray(GraphOutput) + '\n'
        + (data.exercises.at(index).name + QStringLiteral(": ") + measure->title
           + (measure->measure == ProgressMeasure::Reps ? QString() : QStringLiteral(" (kg/lbs)")))
              .toUtf8()
        + '\n';
    // Each value is sent as the integer of its float's bits, so it arrives exactly, without
    // decimal formatting or rounding.
    for (const ExercisePoint &p : points)
        input += QByteArray::number(p.day) + ' '
            + QByteArray::number(std::bit_cast<quint32>(measureValue(p, measure->measure))) + '\n';
    drawWithGraphProgram({QStringLiteral("--chart")}, input, path);
    return 0;
}
