/*
 * Turns the header row of a workout CSV file into the position of each known column and the units
 * it implies. recognise first matches each trimmed, lower-cased header name against the Names
 * table, with the first column to match a kind keeping it. When that leaves no exercise column, or
 * neither a date nor a start time, the header is taken by position instead, if its field count
 * equals one of the Positional layouts. It then lists weight-like columns left unread and sets the
 * flags that tell Fortavo's own exports apart. ColumnNames gives each column its display name for
 * these reports.
 */
#include "csv/CsvColumns.h"

namespace CsvColumns {
namespace {
// An empty unit string means the name implies no unit; recognise tests only its first character.
struct Name {
    const char *text;
    Column column;
    const char *weightUnit = "";
    const char *distanceUnit = "";
};

// Header names of the layouts we read, lower case. A column headed by a unit alone
// holds that quantity in that unit.
const Name Names[] = {
    {"date", Date}, {"start_time", StartTime}, {"start time", StartTime}, {"end_time", EndTime},
    {"end time", EndTime}, {"workout name", WorkoutName}, {"title", WorkoutName}, {"day name", WorkoutName},
    {"duration", Duration}, {"workout duration", Duration}, {"duration (sec)", Duration},
    {"exercise name", Exercise}, {"exercise_title", Exercise}, {"exercise", Exercise}, {"name", Exercise},
    {"set order", SetOrder}, {"set_index", SetOrder}, {"weight", Weight}, {"weight_kg", Weight, "kg"},
    {"weight (kgs)", Weight, "kg"}, {"weight (kg)", Weight, "kg"}, {"weight_lbs", Weight, "lbs"},
    {"weight (lbs)", Weight, "lbs"}, {"kg", Weight, "kg"}, {"kgs", Weight, "kg"}, {"lbs", Weight, "lbs"},
    {"lb", Weight, "lbs"}, {"completed weight value", Weight}, {"weight unit", WeightUnit},
    {"completed weight unit", WeightUnit}, {"reps", Reps}, {"completed reps", Reps}, {"distance", Distance},
    {"distance_km", Distance, "", "km"}, {"distance (km)", Distance, "", "km"}, {"km", Distance, "", "km"},
    {"distance_mi", Distance, "", "mi"}, {"distance_miles", Distance, "", "mi"}, {"mi", Distance, "", "mi"},
    {"distance (m)", Distance, "", "m"}, {"distance (meters)", Distance, "", "m"}, {"distance unit", DistanceUnit},
    {"seconds", Seconds}, {"duration_seconds", Seconds}, {"time", Seconds},
    {"notes", Notes}, {"exercise_notes", Notes}, {"workout notes", WorkoutNotes}, {"description", WorkoutNotes},
    {"set_type", SetType}, {"is warmup set?", Warmup}, {"workout datetime", Date}, {"kind", Kind},
    {"sets", Sets}, {"execution", Execution}, {"body part", Bodypart}, {"type of training", TrainingType},
    {"comment", Comment}, {"calories", Calories}, {"cardio start time", CardioStart},
    {"cardio duration", CardioDuration},
};

// Indexed by Column, so it must list exactly Count names in the enum's order; columnName relies on
// that.
const char *const ColumnNames[Count] = {
    "Date", "Start time", "End time", "Workout name", "Workout duration", "Exercise", "Set order", "Weight",
    "Weight unit", "Reps", "Distance", "Distance unit", "Seconds", "Notes", "Workout notes", "Set type",
    "Warm-up", "Kind", "Sets", "Execution", "Body part", "Type of training", "Comment", "Calories",
    "Cardio start time", "Cardio duration"};

// The layouts of the app that writes its headers in the phone's language, column by
// column; Count marks a column that is not read.
struct Layout {
    // Position i of the row is read as columns[i]; a Count entry skips that position.
    std::initializer_list<Column> columns;
    const char *weightUnit;
    const char *distanceUnit;
};
// Layouts are told apart by field count alone (12, 14 and 13 fields), so a header matches at most
// one; only the third implies kg and metres.
const Layout Positional[] = {
    {{Date, WorkoutName, Duration, Exercise, SetOrder, Weight, Reps, Distance, Seconds, Notes, WorkoutNotes, Count}, "", ""},
    {{Date, WorkoutName, Exercise, SetOrder, Weight, WeightUnit, Reps, Count, Distance, DistanceUnit, Seconds, Notes,
      WorkoutNotes, Duration},
     "", ""},
    {{Count, Date, WorkoutName, Duration, Exercise, SetOrder, Weight, Reps, Count, Distance, Seconds, Notes, WorkoutNotes},
     "kg", "m"},
};

// Substring tests, so "lb" also catches "lbs" and any name that contains "kg" counts.
bool looksLikeWeight(const QString &name)
{
    for (const char *word : {"weight", "kg", "lb", "poids", "gewicht", "peso", "vikt", "waga"})
        if (name.contains(QLatin1String(word)))
            return true;
    return false;
}
}

// c must be below Count, the array's size.
QString columnName(Column c)
{
    return QString::fromLatin1(ColumnNames[c]);
}

Header recognise(const QStringList &header)
{
    Header h;
    // -1 marks a column kind the header does not have.
    h.index.fill(-1);
    h.fieldCount = int(header.size());
    for (qsizetype i = 0; i < header.size(); ++i) {
        // Trimming and lower case make " Weight (KG) " match "weight (kg)".
        const QString name = header.at(i).trimmed().toLower();
        for (const Name &n : Names) {
            // A later name for a kind already found is skipped together with its unit: after
            // "weight_kg", a "lbs" column leaves Weight at the first one and the unit at kg.
            if (name != QLatin1String(n.text) || h.index[n.column] >= 0)
                continue;
            h.index[n.column] = int(i);
            // A plain "weight" sets no unit and keeps one set by an earlier name.
            if (*n.weightUnit)
                h.weightUnit = QString::fromLatin1(n.weightUnit);
            if (*n.distanceUnit)
                h.distanceUnit = QString::fromLatin1(n.distanceUnit);
        }
    }
    // A header of a known column count whose words are unknown: its columns by position.
    if (!h.has(Exercise) || !(h.has(Date) || h.has(StartTime))) {
        // The first layout whose length equals the header's field count is used; otherwise the
        // partial name match stands.
        for (const Layout &layout : Positional) {
            if (qsizetype(layout.columns.size()) != header.size())
                continue;
            // Everything matched by name is dropped, and the units below are replaced even by the
            // empty ones of the first two layouts.
            h.index.fill(-1);
            int i = 0;
            for (Column c : layout.columns) {
                if (c != Count) {
                    h.index[c] = i;
                    // Each column taken by position is recorded with the header text it came from,
                    // as Date: "..." with the trimmed name.
                    h.takenByPosition.append(QStringLiteral("%1: \"%2\"").arg(columnName(c), header.at(i).trimmed()));
                }
                ++i;
            }
            h.weightUnit = QString::fromLatin1(layout.weightUnit);
            h.distanceUnit = QString::fromLatin1(layout.distanceUnit);
            break;
        }
    }
    // Only when no weight column was found: every header name with a weight-like word is kept,
    // trimmed but in its own case, as a column not read.
    if (!h.has(Weight))
        for (const QString &name : header)
            if (looksLikeWeight(name.trimmed().toLower()))
                h.unreadColumns.append(name.trimmed());
    // fortavoSets below requires fortavoLayout to be false, so at most one of the two flags is
    // set.
    h.fortavoLayout = h.has(Kind) && h.has(Sets);
    h.fortavoSets = !h.fortavoLayout && h.has(SetOrder) && h.has(Bodypart) && h.has(Execution);
    // A warm-up column is enough to set completedOnly.
    h.completedOnly = h.has(Warmup);
    // Fortavo's export states distances in metres, its per-set export in kilometres.
    if (h.fortavoLayout && h.distanceUnit.isEmpty())
        h.distanceUnit = QStringLiteral("m");
    return h;
}
}
