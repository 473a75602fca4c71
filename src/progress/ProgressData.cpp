/*
 * Gathers progress data in one pass over the training file. The result holds a series of points
 * per exercise, one point per workout that has the exercise, plus each exercise's record marks and
 * per-day totals of volume by bodypart, workout count and minutes. Collector fills these in
 * first-seen order, then CollectProgress sorts exercises by name without case and points by day,
 * and pads each day's bodypart volumes to the final bodypart count. The other functions pick a
 * default measure and fold the day totals into weeks, months or years between two days.
 */
#include "progress/ProgressData.h"

#include "common/DayCount.h"
#include "progress/RawWorkout.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

float measureValue(const ExercisePoint &point, ProgressMeasure measure)
{
    switch (measure) {
    case ProgressMeasure::OneRm:
        return point.bestOneRm;
    case ProgressMeasure::Weight:
        return point.heaviest;
    case ProgressMeasure::Volume:
        return point.volume;
    case ProgressMeasure::Reps:
        return float(point.mostReps);
    }
    // Reached only for a value outside the enum's four cases.
    return 0;
}

ProgressMeasure defaultMeasure(const ExerciseSeries &exercise)
{
    // Any point with a weight chooses 1RM at once. Otherwise reps are chosen if some point has
    // reps, and an exercise with neither falls back to 1RM.
    bool reps = false;
    for (const ExercisePoint &p : exercise.points) {
        if (p.heaviest > 0)
            return ProgressMeasure::OneRm;
        reps = reps || p.mostReps > 0;
    }
    return reps ? ProgressMeasure::Reps : ProgressMeasure::OneRm;
}

float PeriodTotals::volume() const
{
    float sum = 0;
    for (float v : volumeByBodypart)
        sum += v;
    return sum;
}

void PeriodTotals::add(const PeriodTotals &other)
{
    // The shorter list grows with zeros first, so bodyparts this total lacks still add up.
    // firstDay is left as it is.
    if (volumeByBodypart.size() < other.volumeByBodypart.size())
        volumeByBodypart.resize(other.volumeByBodypart.size(), 0.0f);
    for (qsizetype b = 0; b < other.volumeByBodypart.size(); ++b)
        volumeByBodypart[b] += other.volumeByBodypart.at(b);
    workouts += other.workouts;
    minutes += other.minutes;
}

namespace {
// Takes the value when it beats the mark; of equal values the earlier date stays.
// Records are met in file order, so of one date the lower record stays too.
bool improves(const RecordMark &mark, float value, int day)
{
    // Example: a mark of 100 on day 50 is replaced by 100 on day 40, but not by 100 on day 60.
    return !mark.isSet() || value > mark.value || (value == mark.value && day < mark.day);
}

void offer(RecordMark &mark, float value, int day, int record, float weight, int reps)
{
    if (improves(mark, value, day))
        mark = {value, day, record, weight, reps};
}

// The heaviest set: at the same weight more reps win; of equal sets the earlier date.
void offerHeaviest(RecordMark &mark, float weight, int reps, int day, int record)
{
    // Example: 100 × 3 on day 10 then 100 × 5 on day 20 gives 100 × 5 despite the later date.
    if (!mark.isSet() || weight > mark.value || (weight == mark.value && reps > mark.reps)
        || (weight == mark.value && reps == mark.reps && day < mark.day))
        mark = {weight, day, record, weight, reps};
}

// Whole minutes of a duration stored as hours + minutes/100. A damaged value (not a
// number, negative, beyond the mask's 99:99) counts as nothing.
qint64 durationMinutes(float duration)
{
    // !(duration >= 0) also catches NaN. Example: 1.30 gives 60 + lround(30.0) = 90 minutes;
    // lround absorbs the float error in 0.30 × 100.
    if (!(duration >= 0) || duration >= 100)
        return 0;
    const float hours = std::floor(duration);
    return qint64(hours) * 60 + qint64(std::lround((duration - hours) * 100));
}

// What one workout holds of one exercise.
struct WorkoutPart {
    int exercise = -1;
    ExercisePoint point;
    float oneRmWeight = 0;
    int oneRmReps = 0;
    // The most reps of the exercise's rows weighing 0.
    int bodyweightReps = 0;
};

struct Collector {
    QList<ExerciseSeries> series;
    // Index i of records belongs to index i of series; exerciseIndex appends to both together.
    QList<ExerciseRecords> records; // parallel to series
    QHash<QString, int> byLowerName;
    // Maps a name's stored bytes to its series index, so each distinct stored name is decoded
    // once.
    QHash<QByteArray, int> nameCache;
    QHash<QByteArray, int> bodypartCache;
    QStringList bodyparts;
    QMap<int, PeriodTotals> days;

    int exerciseIndex(const QString &name)
    {
        // An empty name gets no series. Otherwise names are merged case-insensitively, and the
        // first spelling met becomes the display name.
        if (name.isEmpty())
            return -1;
        const QString lower = name.toLower();
        const auto it = byLowerName.constFind(lower);
        if (it != byLowerName.constEnd())
            return it.value();
        const int index = int(series.size());
        series.append(ExerciseSeries{name, {}});
        records.append(ExerciseRecords());
        records.last().name = name;
        byLowerName.insert(lower, index);
        return index;
    }

    int bodypartIndex(const QString &text)
    {
        // Bodypart texts are matched exactly, with case, unlike exercise names; an empty text gets
        // an index too.
        const qsizetype i = bodyparts.indexOf(text);
        if (i >= 0)
            return int(i);
        bodyparts.append(text);
        return int(bodyparts.size() - 1);
    }

    void addRecord(const char *bytes, int record)
    {
        const int day = RawWorkout::day(bytes);
        // One slot per distinct exercise of the workout, so several rows of one exercise make a
        // single point.
        WorkoutPart parts[WorkoutRecord::MaxRows];
        int partCount = 0;
        float workoutVolume = 0;
        const int rows = RawWorkout::exerciseCount(bytes);
        for (int i = 0; i < rows; ++i) {
            const char *row = RawWorkout::exerciseRow(bytes, i);
            const int exercise = RawWorkout::cachedIndex(nameCache, row, ExerciseEntry::NameCapacity,
                                                         [this](const QString &name) { return exerciseIndex(name); });
            if (exercise < 0) // a row without a name is no exercise
                continue;
            WorkoutPart *part = std::find_if(parts, parts + partCount,
                                             [exercise](const WorkoutPart &p) { return p.exercise == exercise; });
            if (part == parts + partCount) {
                // find_if returned parts + partCount, so part already points at the new slot that
                // partCount now includes.
                ++partCount;
                part->exercise = exercise;
                part->point.day = day;
                part->point.record = record;
            }
            const int reps = RawWorkout::reps(row);
            const float weight = RawWorkout::weight(row);
            const float volume = RawWorkout::rowVolume(row);
            // Volume is counted before the reps test, so whatever rowVolume gives for a row counts
            // toward the point and the workout even when reps are 0.
            part->point.volume += volume;
            workoutVolume += volume;
            if (reps == 0)
                continue;
            part->point.mostReps = std::max(part->point.mostReps, reps);
            if (RawWorkout::isLoad(weight)) {
                const float oneRm = EstimateOneRm(quint8(reps), weight);
                if (oneRm > part->point.bestOneRm) {
                    part->point.bestOneRm = oneRm;
                    part->oneRmWeight = weight;
                    part->oneRmReps = reps;
                }
                if (weight > part->point.heaviest || (weight == part->point.heaviest && reps > part->point.heaviestReps)) {
                    part->point.heaviest = weight;
                    part->point.heaviestReps = reps;
                }
            } else if (weight == 0) {
                part->bodyweightReps = std::max(part->bodyweightReps, reps);
            }
        }

        // Marks are offered only positive values, so an exercise with only zero-weight rows never
        // gets a 1RM or heaviest mark.
        for (int k = 0; k < partCount; ++k) {
            const WorkoutPart &part = parts[k];
            const ExercisePoint &p = part.point;
            series[part.exercise].points.append(p);
            ExerciseRecords &r = records[part.exercise];
            if (p.bestOneRm > 0)
                offer(r.bestOneRm, p.bestOneRm, day, record, part.oneRmWeight, part.oneRmReps);
            if (p.heaviest > 0)
                offerHeaviest(r.heaviest, p.heaviest, p.heaviestReps, day, record);
            if (part.bodyweightReps > 0)
                offer(r.bodyweightReps, float(part.bodyweightReps), day, record, 0, part.bodyweightReps);
            if (p.volume > 0)
                offer(r.bestVolume, p.volume, day, record, 0, 0);
        }

        // The workout's whole volume goes to its bodypart on its day. days is a QMap, so the days
        // come out ordered by day.
        const int bodypart = RawWorkout::cachedIndex(bodypartCache, bytes + WorkoutLayout::Bodypart,
                                                     WorkoutRecord::BodypartCapacity,
                                                     [this](const QString &text) { return bodypartIndex(text); });
        PeriodTotals &date = days[day];
        date.firstDay = day;
        // The vector grows just far enough to reach this bodypart; it is padded to the full count
        // after the pass.
        if (date.volumeByBodypart.size() <= bodypart)
            date.volumeByBodypart.resize(bodypart + 1, 0.0f);
        date.volumeByBodypart[bodypart] += workoutVolume;
        ++date.workouts;
        date.minutes += durationMinutes(LittleEndian::readSingle(bytes + WorkoutLayout::Duration));
    }
};
}

int ProgressData::findExercise(const QString &name) const
{
    // The first exercise whose name equals the given one without case, or -1.
    for (qsizetype i = 0; i < exercises.size(); ++i) {
        if (exercises.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

int ProgressData::findRecords(const QString &name) const
{
    // records holds only exercises that have points, so its indices differ from those of exercises
    // and need their own lookup.
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

ProgressData CollectProgress(TrainingFile &file, const QStringList &catalogueNames, const ProgressCallback &progress)
{
    Collector c;
    // Catalogue names get series before the scan, so they appear even without any rows; their
    // first spelling is the catalogue's.
    for (const QString &name : catalogueNames)
        c.exerciseIndex(name);
    int record = 0;
    file.forEachChunk(
        0, file.RecordCount(),
        [&](const QByteArray &bytes, int n) {
            for (int i = 0; i < n; ++i)
                c.addRecord(bytes.constData() + qsizetype(i) * WorkoutRecord::Size, record++);
        },
        progress);

    QList<int> order(c.series.size());
    std::iota(order.begin(), order.end(), 0);
    // The index order is sorted, not the series itself, so series and records stay paired while
    // being read out in name order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return c.series.at(a).name.compare(c.series.at(b).name, Qt::CaseInsensitive) < 0;
    });

    ProgressData data;
    data.exercises.reserve(order.size());
    for (int i : order) {
        ExerciseSeries &s = c.series[i];
        // The stable sort keeps file order among points of the same day.
        std::stable_sort(s.points.begin(), s.points.end(),
                         [](const ExercisePoint &a, const ExercisePoint &b) { return a.day < b.day; });
        // Every exercise keeps its series, even an empty one, while a record entry is made only
        // for exercises with points.
        if (!s.points.isEmpty())
            data.records.append(c.records.at(i));
        data.exercises.append(std::move(s));
    }
    data.bodyparts = c.bodyparts;
    data.days.reserve(c.days.size());
    for (PeriodTotals &date : c.days) {
        // Days padded here line up their bodypart indices with data.bodyparts.
        date.volumeByBodypart.resize(c.bodyparts.size(), 0.0f);
        data.days.append(std::move(date));
    }
    return data;
}

int weekStartDay(int day)
{
    // Day 2 (1 January 1900) was a Monday.
    const qint64 sinceMonday = ((qint64(day) - 2) % 7 + 7) % 7;
    // Clamps days so far below zero that the subtraction leaves int's range.
    return int(std::max<qint64>(qint64(day) - sinceMonday, INT_MIN));
}

int rangeFirstDay(ProgressRange range, const QDate &today)
{
    switch (range) {
    case ProgressRange::LastThreeMonths:
        // QDate::addMonths clamps to the last valid day of the target month when the day does not
        // exist there.
        return int(DayCount::fromDate(today.addMonths(-3)));
    case ProgressRange::LastYear:
        return int(DayCount::fromDate(today.addYears(-1)));
    case ProgressRange::All:
        break;
    }
    // All gives INT_MIN so that every day passes a ">= first" test.
    return INT_MIN;
}

QList<ExercisePoint> pointsBetween(const QList<ExercisePoint> &points, int fromDay, int toDay)
{
    QList<ExercisePoint> result;
    for (const ExercisePoint &p : points) {
        // Both ends are inclusive.
        if (p.day >= fromDay && p.day <= toDay)
            result.append(p);
    }
    return result;
}

QList<WeekTotals> weeksBetween(const QList<PeriodTotals> &days, int fromDay, int toDay)
{
    // The weeks of the periods, without the empty ones between.
    QList<WeekTotals> weeks = periodsBetween(days, fromDay, toDay, PeriodLength::Week);
    // Empty weeks come from the padding between used weeks in periodsBetween and are dropped here.
    weeks.removeIf([](const PeriodTotals &week) { return week.workouts == 0; });
    return weeks;
}

PeriodLength periodLengthFor(int firstDay, int lastDay)
{
    const QDate first = DayCount::toDate(firstDay), last = DayCount::toDate(lastDay);
    // Invalid dates and spans of up to 371 days give weeks.
    if (!first.isValid() || !last.isValid() || qint64(lastDay) - firstDay <= 371) // 53 weeks
        return PeriodLength::Week;
    // Calendar months counted inclusively: January of one year to March two years on gives 24 + 2
    // + 1 = 27, hence months. More than 120 months gives years.
    const int months = (last.year() - first.year()) * 12 + last.month() - first.month() + 1;
    return months <= 120 ? PeriodLength::Month : PeriodLength::Year;
}

int periodStart(int day, PeriodLength length)
{
    if (length == PeriodLength::Week)
        return weekStartDay(day);
    const QDate date = DayCount::toDate(day);
    // A day with no valid date is its own period start.
    if (!date.isValid())
        return day;
    return int(DayCount::fromDate(QDate(date.year(), length == PeriodLength::Month ? date.month() : 1, 1)));
}

int nextPeriodStart(int start, PeriodLength length)
{
    if (length == PeriodLength::Week)
        return start + 7;
    const QDate date = DayCount::toDate(start);
    // With no valid date the next start is one day on, so the padding loop still advances.
    if (!date.isValid())
        return start + 1;
    return int(DayCount::fromDate(length == PeriodLength::Month ? date.addMonths(1) : date.addYears(1)));
}

QList<PeriodTotals> periodsBetween(const QList<PeriodTotals> &days, int fromDay, int toDay, PeriodLength length)
{
    QList<PeriodTotals> result;
    // days must come in ascending firstDay order, as CollectProgress leaves them; each day merges
    // into the period it starts in.
    for (const PeriodTotals &date : days) {
        if (date.firstDay < fromDay || date.firstDay > toDay)
            continue;
        const int start = periodStart(date.firstDay, length);
        // Empty periods fill gaps between used ones. Example with weeks: days in the weeks
        // starting 100 and 114 give periods 100, 107 (empty) and 114. The break stops the padding
        // when the next step would pass start.
        while (!result.isEmpty() && result.last().firstDay != start) {
            const int next = nextPeriodStart(result.last().firstDay, length);
            if (next > start)
                break;
            result.append(PeriodTotals());
            result.last().firstDay = next;
        }
        if (result.isEmpty() || result.last().firstDay != start) {
            result.append(PeriodTotals());
            result.last().firstDay = start;
        }
        // add merges the day's bodypart volumes, workouts and minutes into the period.
        result.last().add(date);
    }
    return result;
}
