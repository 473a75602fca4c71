/*
 * Turns one parsed CSV row into a ReadRow. RowReader::read reads the date and time and points the
 * workout fields at the row's memo texts. It then sorts the row into rest, note, empty, not-done,
 * set or cardio, and builds the key that groups rows into workouts. Dates, times and durations
 * come from caches keyed on the field text, so a value repeated down the file is parsed once.
 * Weights and distances are scaled by the factors of weightFactor and metresPer, and a RowError
 * rejects the row with its message.
 */
#include "csv/CsvRowFields.h"

#include <cmath>

using namespace CsvColumns;
using namespace CsvValues;

// A row put together from its fields: the workout it belongs to, and the set, cardio
// row, note or rest timer it holds.
namespace CsvRows {
namespace {
constexpr double LbsPerKg = 2.2046226218487757;
}

// Fills only fields that are still empty, so across a workout's rows the first non-empty value
// wins. The row's fields are pointers into memo texts that a later row's read rewrites, so they
// are copied here, before the next row is read.
void WorkoutFields::takeMissing(const RowWorkoutFields &row)
{
    const auto take = [](QString &field, const QString *text) {
        if (field.isEmpty() && !text->isEmpty())
            field = *text;
    };
    take(workoutName, row.workoutName);
    take(workoutNotes, row.workoutNotes);
    take(comment, row.comment);
    take(bodypart, row.bodypart);
    take(trainingType, row.trainingType);
    if (!workoutMinutes) {
        workoutMinutes = row.workoutMinutes;
        durationCut = row.durationCut;
    }
    if (!endTime.isValid())
        endTime = row.endTime;
}

RowReader::RowReader(const CsvTable &table, const CsvColumns::Header &header, const CsvImport::Options &options)
    : t(table), h(header), o(options)
{
    // Without a unit column every row's unit is the header's.
    m_headerWeightFactor = weightFactor([&](const char *word) { return h.weightUnit == QLatin1StringView(word); });
}

ReadRow RowReader::read(const CsvTable::Row &row) const
{
    ReadRow result;
    const Fields f(*this, row);
    readWhen(f, result);
    SetRow &r = result.set;
    RowWorkoutFields &w = result.workout;
    r.name = f.trimmed(Exercise);
    r.execution = f.trimmed(Execution);
    w.workoutName = &f.trimmed(WorkoutName);
    w.workoutNotes = &f.trimmed(WorkoutNotes);
    const QString &comment = h.fortavoSets ? f.text(WorkoutNotes) : f.text(Comment);
    w.comment = &comment;
    w.bodypart = &f.trimmed(Bodypart);
    w.trainingType = &f.trimmed(TrainingType);
    // Rounded to whole minutes; a value whose rounding would pass MaxDurationMinutes is capped
    // there and flagged as cut.
    if (const std::optional<double> minutes = m_durations.get(f.memo(Duration), anyDurationMinutes)) {
        w.durationCut = *minutes > MaxDurationMinutes + 0.5;
        w.workoutMinutes = w.durationCut ? MaxDurationMinutes : int(std::lround(*minutes));
    }
    if (f.has(EndTime) && !f.blank(EndTime))
        w.endTime = m_times.get(f.memo(EndTime), timeOfDay);
    // The order matters: rest and note rows exist only in foreign files, and an own export's row
    // without an exercise name is Empty. With completedOnly, a row of zero reps and zero seconds
    // is NotDone before readSet can judge it.
    if (!h.ownExport() && f.is(SetOrder, "rest timer")) {
        r.kind = RowKind::Rest;
    } else if (!h.ownExport() && f.is(SetOrder, "note")) {
        r.kind = RowKind::Note;
        r.note = f.trimmed(Notes);
    } else if (h.ownExport() && r.name.isEmpty() && (h.fortavoSets || f.blank(Kind))) {
        r.kind = RowKind::Empty;
    } else if (h.completedOnly && f.number(Reps, "reps").value_or(0) == 0 && f.seconds(Seconds, false).value_or(0) == 0) {
        r.kind = RowKind::NotDone;
    } else {
        readSet(f, r);
    }
    const When &when = result.when;
    // Rows share a workout when their keys match: the day and the time in milliseconds, or -1 plus
    // the workout name when there is no time, so untimed workouts of one day part by name.
    result.groupKey = {when.date.toJulianDay(), when.time.isValid() ? when.time.msecsSinceStartOfDay() : -1,
                       when.time.isValid() ? QString() : f.trimmed(WorkoutName), QString()};
    // The minutes, body part, type and comment are joined with U+001F, so two workouts that differ
    // only in these fields stay apart.
    if (h.ownExport())
        result.groupKey.workout = QStringList{w.workoutMinutes ? QString::number(*w.workoutMinutes) : QString(),
                                              f.trimmed(Bodypart), f.trimmed(TrainingType), comment}
                                      .join(QChar(0x1f));
    return result;
}

void RowReader::readWhen(const Fields &f, ReadRow &r) const
{
    // A time in UTC is converted through the system zone once per text.
    const Memo &date = f.memo(h.has(Date) ? Date : StartTime);
    const QString &dateText = date.text;
    // The date comes from the Date column, else from StartTime; a date that does not parse raises
    // RowError, which reads "no date" when the field is blank.
    const std::optional<When> when = m_dates.get(date, dateTime);
    if (!when)
        throw RowError{dateText.trimmed().isEmpty() ? QStringLiteral("no date")
                                                    : QStringLiteral("date \"%1\" is not a date").arg(dateText)};
    r.when = *when;
    if (h.has(Date) && h.has(StartTime) && !f.blank(StartTime))
        r.when.time = m_times.get(f.memo(StartTime), timeOfDay);
}

void RowReader::readSet(const Fields &f, SetRow &r) const
{
    if (r.name.isEmpty())
        throw RowError{QStringLiteral("no exercise name")};
    const std::optional<double> reps = f.number(Reps, "reps");
    const std::optional<double> weight = f.number(Weight, "weight");
    const std::optional<double> distance = f.number(Distance, "distance");
    const bool noSeconds = f.blank(Seconds);
    const double time = h.has(Seconds) ? f.seconds(Seconds, true).value_or(0) : 0;
    const bool lifted = reps.value_or(0) > 0 || weight.value_or(0) > 0;
    // Elsewhere a row is cardio when nothing is lifted and a distance or time is positive, or when
    // reps and weight are both empty but a distance or seconds field is filled. For example, reps
    // "", weight "", distance "0" is cardio of 0 m, while reps 10 with 30 seconds is a set.
    if (h.fortavoLayout)
        r.cardio = f.trimmed(Kind).compare(QLatin1String("cardio"), Qt::CaseInsensitive) == 0;
    else // a row with a weight is a set, even when it is timed
        r.cardio = !lifted && (distance.value_or(0) > 0 || time > 0 || (!reps && !weight && (distance || !noSeconds)));
    if (r.cardio) {
        r.distanceMetres = distance.value_or(0) * metresPer(f);
        r.seconds = time;
        if (h.has(Seconds))
            checkedMinutes(time / 60, f.text(Seconds));
        r.calories = f.number(Calories, "calories").value_or(0);
        r.cardioStart = m_times.get(f.memo(CardioStart), timeOfDay);
        r.cardioMinutes = durationMinutes(f.text(CardioDuration));
        if (r.distanceMetres > 65535)
            throw RowError{QStringLiteral("distance of %1 m is above 65535 m").arg(r.distanceMetres)};
        if (r.calories > 65535)
            throw RowError{QStringLiteral("calories above 65535")};
        return;
    }
    // A set of no reps and no weight is no set, whether its fields are empty or 0;
    // Fortavo's own exports keep such rows as they were stored.
    if ((!reps && !weight) || (!h.ownExport() && !lifted))
        throw RowError{QStringLiteral("neither reps nor weight")};
    // The limit is 255.5 because the count is rounded next: 255.4 becomes 255 and passes, while
    // 255.5 would round to 256.
    if (reps.value_or(0) >= 255.5)
        throw RowError{QStringLiteral("%1 reps are above 255").arg(f.trimmed(Reps))};
    r.reps = int(std::lround(reps.value_or(0)));
    if (h.fortavoLayout) {
        const double sets = f.number(Sets, "sets").value_or(0);
        if (sets >= 255.5)
            throw RowError{QStringLiteral("%1 sets are above 255").arg(f.trimmed(Sets))};
        r.sets = int(std::lround(sets));
    }
    if (h.fortavoSets) {
        r.setOrder = int(std::lround(std::min(f.number(SetOrder, "set order").value_or(1), 256.0)));
        r.sets = r.setOrder == 0 ? 0 : 1; // an exported row of no sets
    }
    // The weight is converted to the chosen unit before round2, so 100 in a lbs field with kg
    // chosen is 45.359… first; the isfinite check then rejects a weight that is not finite as a
    // float.
    r.weight = float(round2(weight.value_or(0) * weightFactor(f)));
    if (!std::isfinite(r.weight))
        throw RowError{QStringLiteral("weight \"%1\" is too large").arg(f.trimmed(Weight))};
    // Execution is looked for in the set type, then in the set order (foreign files only), then in
    // a Warmup field of "1", and last in the held seconds of a timed set without reps, where 30.4
    // s gives "30 s". A name already in Execution, and every Fortavo set export, skip all of
    // these.
    if (r.execution.isEmpty() && !h.fortavoSets) {
        r.execution = f.execution(SetType);
        if (r.execution.isEmpty() && !h.ownExport())
            r.execution = f.execution(SetOrder);
        if (r.execution.isEmpty() && f.is(Warmup, "1"))
            r.execution = u"Warmup";
        // A timed set with a weight (a hold, a carry): no reps, its seconds noted.
        if (r.execution.isEmpty() && r.reps == 0 && time > 0) {
            m_heldFor = QStringLiteral("%1 s").arg(std::lround(time));
            r.execution = m_heldFor;
        }
    }
}

double RowReader::weightFactor(const Fields &f) const
{
    if (f.blank(CsvColumns::WeightUnit))
        return m_headerWeightFactor;
    return weightFactor([&](const char *word) { return f.is(CsvColumns::WeightUnit, word); });
}

template <typename UnitIs>
double RowReader::weightFactor(UnitIs unitIs) const
{
    // Only a stated unit that differs from the chosen one converts: "kg" with lbs chosen
    // multiplies by 2.2046…, and "lbs" with kg chosen divides by it. An unknown, missing or
    // matching unit gives 1.
    const bool statedKg = unitIs("kg") || unitIs("kgs");
    const bool statedLbs = unitIs("lbs") || unitIs("lb");
    if (statedLbs && o.unit == CsvImport::WeightUnit::Kg)
        return 1 / LbsPerKg;
    if (statedKg && o.unit == CsvImport::WeightUnit::Lbs)
        return LbsPerKg;
    return 1;
}

double RowReader::metresPer(const Fields &f) const
{
    // The row's unit field wins over the header's; 5 in a "mi" field gives 5 × 1609.344 = 8046.72
    // m.
    const bool stated = !f.blank(DistanceUnit);
    const auto unitIs = [&](const char *word) { return stated ? f.is(DistanceUnit, word) : h.distanceUnit == QLatin1StringView(word); };
    if (unitIs("m") || unitIs("metres") || unitIs("meters"))
        return 1;
    if (unitIs("mi") || unitIs("miles") || unitIs("mile"))
        return 1609.344;
    if (unitIs("ft") || unitIs("feet"))
        return 0.3048;
    return 1000; // kilometres, also when no unit is stated
}
}
