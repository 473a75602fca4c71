/*
 * Builds the "New record" text after a workout is saved. The saved record is decoded, and per
 * distinct exercise name its best expected-1RM row and its heaviest row are kept. Every other
 * record of the file is then scanned raw, chunk by chunk, for the same exercises. Each distinct
 * stored name is decoded and matched once through a cache. The stored workout before the save is
 * checked for the same exercises. An exercise counts only when its value beats both the other
 * workouts' best and its own earlier best.
 */
#include "progress/NewRecord.h"

#include "common/ValueConversions.h"
#include "progress/RawWorkout.h"
#include "progress/RecordTexts.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <tuple>

namespace {
// One exercise of the saved workout: its best rows there, the best of the other
// workouts and what the workout held before the save.
struct Candidate {
    QString name;       // the spelling of its first row in the saved workout
    QString lowerName;
    float oneRm = 0;    // the saved workout's best expected 1RM and its row
    float oneRmWeight = 0;
    int oneRmReps = 0;
    float heaviest = 0; // its heaviest weight, with the most reps done with it
    int heaviestReps = 0;
    // Set by any row of the exercise in another workout, even one without a weight. An exercise
    // never done elsewhere is left out of the text entirely.
    bool doneElsewhere = false;
    // These stay 0 when no other workout has a loaded row of the exercise, and isRecord then
    // refuses a record.
    float otherOneRm = 0;
    float otherHeaviest = 0;
    float heldOneRm = 0; // by the workout before the save
    float heldHeaviest = 0;
};

// The best expected 1RM and heaviest weight of the rows of the named exercise.
std::pair<float, float> bestsOf(const WorkoutRecord &workout, const QString &lowerName)
{
    float oneRm = 0, heaviest = 0;
    for (const ExerciseEntry &e : workout.Exercises) {
        // Rows with zero reps, a weight isLoad rejects, or a non-matching name add nothing. Both
        // bests start from 0.
        if (e.Reps == 0 || !RawWorkout::isLoad(e.Weight) || !exerciseNameMatches(e.Name, lowerName))
            continue;
        oneRm = std::max(oneRm, EstimateOneRm(e.Reps, e.Weight));
        heaviest = std::max(heaviest, e.Weight);
    }
    return {oneRm, heaviest};
}

QString rowText(float weight, int reps)
{
    // Wraps the weight-and-reps text in parentheses, e.g. "(100 × 5)" as shown in the header's
    // examples.
    return QLatin1Char('(') + weightTimesReps(weight, reps) + QLatin1Char(')');
}
}

QString NewRecordText(TrainingFile &file, int recordIndex, const std::optional<WorkoutRecord> &before)
{
    const int count = file.RecordCount();
    // An index outside the file's whole records gives empty text without reading anything.
    if (recordIndex < 0 || recordIndex >= count)
        return {};
    const QByteArray savedBytes = file.readRaw(recordIndex, 1);
    const WorkoutRecord saved = WorkoutRecord::decode(savedBytes.constData());

    QList<Candidate> candidates;
    for (const ExerciseEntry &e : saved.Exercises) {
        // Rows without a name are skipped. The candidate keeps the spelling of its first named
        // row, while matching goes by the lowercased name.
        if (e.Name.isEmpty())
            continue;
        const QString lower = e.Name.toLower();
        auto it = std::find_if(candidates.begin(), candidates.end(),
                               [&](const Candidate &c) { return c.lowerName == lower; });
        if (it == candidates.end()) {
            candidates.append(Candidate());
            // The iterator is taken again after append, because the earlier one is the end
            // iterator and append may reallocate.
            it = candidates.end() - 1;
            it->name = e.Name;
            it->lowerName = lower;
        }
        // The candidate is created before this test, so an exercise with only unloaded rows still
        // gets one. Its values stay 0, and 0 can never beat another workout's positive best.
        if (e.Reps == 0 || !RawWorkout::isLoad(e.Weight))
            continue;
        const float oneRm = EstimateOneRm(e.Reps, e.Weight);
        if (oneRm > it->oneRm) {
            it->oneRm = oneRm;
            it->oneRmWeight = e.Weight;
            it->oneRmReps = e.Reps;
        }
        // At equal weight more reps win, e.g. 100 × 3 then 100 × 5 keeps 5 reps.
        if (e.Weight > it->heaviest || (e.Weight == it->heaviest && e.Reps > it->heaviestReps)) {
            it->heaviest = e.Weight;
            it->heaviestReps = e.Reps;
        }
    }
    if (candidates.isEmpty())
        return {};
    // With no earlier version of the workout, the held values stay 0, so only the other workouts
    // set the bar.
    if (before)
        for (Candidate &c : candidates)
            std::tie(c.heldOneRm, c.heldHeaviest) = bestsOf(*before, c.lowerName);

    // Only the names of the saved workout matter: each distinct stored name is decoded
    // once and mapped to its candidate or to -1.
    QHash<QByteArray, int> nameCache;
    // A linear search over the candidates, run once per distinct stored name thanks to nameCache;
    // -1 means the name is not in the saved workout.
    const auto candidateOf = [&](const QString &name) {
        for (qsizetype i = 0; i < candidates.size(); ++i) {
            if (exerciseNameMatches(name, candidates.at(i).lowerName))
                return int(i);
        }
        return -1;
    };
    int record = 0;
    // record counts across chunks, because n restarts with each chunk. The saved workout's own
    // slot is skipped so it is never compared with itself.
    file.forEachChunk(0, count, [&](const QByteArray &bytes, int n) {
        for (int r = 0; r < n; ++r, ++record) {
            const char *p = bytes.constData() + qsizetype(r) * WorkoutRecord::Size;
            if (record == recordIndex)
                continue;
            const int rows = RawWorkout::exerciseCount(p);
            for (int i = 0; i < rows; ++i) {
                const char *row = RawWorkout::exerciseRow(p, i);
                // Names that match no candidate give -1 and their rows are passed over.
                const int k = RawWorkout::cachedIndex(nameCache, row, ExerciseEntry::NameCapacity, candidateOf);
                if (k < 0)
                    continue;
                Candidate &c = candidates[k];
                c.doneElsewhere = true;
                const int reps = RawWorkout::reps(row);
                const float weight = RawWorkout::weight(row);
                if (reps == 0 || !RawWorkout::isLoad(weight))
                    continue;
                c.otherOneRm = std::max(c.otherOneRm, EstimateOneRm(quint8(reps), weight));
                c.otherHeaviest = std::max(c.otherHeaviest, weight);
            }
        }
    });

    QStringList parts;
    for (const Candidate &c : candidates) {
        if (!c.doneElsewhere)
            continue;
        // Strictly greater on both counts, and only when another workout has a positive value.
        // Example: a saved 100 × 5 giving 116.67 against another workout's 110 and an earlier 112
        // of this workout is a record. If the other workouts' best equals 116.67, it is not a
        // record.
        const auto isRecord = [](float value, float other, float held) { return other > 0 && value > other && value > held; };
        QStringList beaten;
        if (isRecord(c.oneRm, c.otherOneRm, c.heldOneRm))
            beaten << QStringLiteral("expected 1RM %1 kg/lbs %2")
                          .arg(FixedTwoDecimals(c.oneRm), rowText(c.oneRmWeight, c.oneRmReps));
        if (isRecord(c.heaviest, c.otherHeaviest, c.heldHeaviest))
            beaten << QStringLiteral("heaviest weight %1 kg/lbs %2")
                          .arg(FixedTwoDecimals(c.heaviest), rowText(c.heaviest, c.heaviestReps));
        // Only exercises that beat at least one value get a part. Several parts are joined with ";
        // " below.
        if (!beaten.isEmpty())
            parts << c.name + QStringLiteral(", ") + beaten.join(QStringLiteral(", "));
    }
    if (parts.isEmpty())
        return {};
    return QStringLiteral("New record: ") + parts.join(QStringLiteral("; "));
}
