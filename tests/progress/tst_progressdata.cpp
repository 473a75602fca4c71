/*
 * Checks what CollectProgress builds from a training file: dated points per exercise, records per
 * exercise naming the workout each came from, and daily totals. periodsBetween and weeksBetween
 * fold those totals into months, years and Monday weeks. init writes the four-workout history to a
 * fresh file and opens it read-only, and cleanup closes it before deleting its environment. Tests
 * that need other data write their own file in a second TestEnvironment. Expected figures are
 * worked by hand from history(), using an expected 1RM of weight × 36 ÷ (37 − reps) and weight ×
 * 2.1 at 21 reps.
 */
#include "ProgressFixture.h"

#include "progress/ProgressData.h"
#include "progress/RecordTexts.h"
#include "support/TestEnvironment.h"

#include <QTest>

#include <climits>
#include <cstring>
#include <limits>

using namespace ProgressFixture;

// Lets the list serve as a QTest data column in recordsTableRows_data.
Q_DECLARE_METATYPE(QList<WorkoutRecord>)

namespace {
// Four workouts, the last one dated before the others:
//   0  Mon 4.3.2024   Chest 1:30  Bench press 3×5 at 100, 3×8 at 90; Pull-up 3×10 BW
//   1  Wed 6.3.2024   Back  0:45  bench PRESS 1×21 at 40; Pull-up 2×12 BW; Squat 1×0 at 200
//   2  Mon 11.3.2024  Chest 1:00  Bench press 2×5 at 100; Squat 5×5 at 100; Pull-up 1×12 BW
//   3  Fri 1.3.2024   Chest 0:50  BENCH PRESS 4×5 at 100
QList<WorkoutRecord> history()
{
    // Record numbers follow this list order, not dates, so record 3 is the earliest workout.
    // Durations are hours.minutes in a float: 1.30f is 90 minutes and 0.45f is 45.
    return {
        workout(QDate(2024, 3, 4),
                {row("Bench press", 3, 5, 100), row("Bench press", 3, 8, 90), row("Pull-up", 3, 10, 0)},
                "Chest", 1.30f),
        workout(QDate(2024, 3, 6), {row("bench PRESS", 1, 21, 40), row("Pull-up", 2, 12, 0), row("Squat", 1, 0, 200)},
                "Back", 0.45f),
        workout(QDate(2024, 3, 11), {row("Bench press", 2, 5, 100), row("Squat", 5, 5, 100), row("Pull-up", 1, 12, 0)},
                "Chest", 1.00f),
        workout(QDate(2024, 3, 1), {row("BENCH PRESS", 4, 5, 100)}, "Chest", 0.50f),
    };
}

// 100 × 36 ÷ (37 − 5)
constexpr float OneRm100x5 = 112.5f;
}

class TestProgressData : public QObject {
    Q_OBJECT

    TestEnvironment *env = nullptr;
    // Opened in each init and closed in cleanup before env is deleted.
    TrainingFile file;

    ProgressData collect(const QStringList &catalogue)
    {
        return CollectProgress(file, catalogue);
    }

private slots:
    void init()
    {
        // The environment is created per test on the heap so cleanup can delete it after the file
        // closes.
        env = new TestEnvironment;
        env->writeFile(QStringLiteral("workouts.dat"), WorkoutBuilder::fileBytes(history()));
        file.open(env->path(QStringLiteral("workouts.dat")), TrainingFile::Access::ReadOnly);
    }
    void cleanup()
    {
        file.close();
        delete env;
    }

    // Names differing in case are one exercise, named as the catalogue spells it or as
    // first met; a catalogue exercise never done is listed without points or records.
    void exercisesAndNames_data()
    {
        QTest::addColumn<QStringList>("catalogue");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("recordNames");
        // Both lists come out sorted by name, whatever the catalogue order. Deadlift, never done,
        // appears among the exercises but not the records.
        QTest::newRow("no catalogue") << QStringList() << QStringList{"Bench press", "Pull-up", "Squat"}
                                      << QStringList{"Bench press", "Pull-up", "Squat"};
        QTest::newRow("catalogue spelling") << QStringList{"Squat", "Deadlift", "Bench Press"}
                                            << QStringList{"Bench Press", "Deadlift", "Pull-up", "Squat"}
                                            << QStringList{"Bench Press", "Pull-up", "Squat"};
    }
    void exercisesAndNames()
    {
        QFETCH(QStringList, catalogue);
        const ProgressData data = collect(catalogue);
        QStringList names, recordNames;
        for (const ExerciseSeries &s : data.exercises)
            names << s.name;
        for (const ExerciseRecords &r : data.records)
            recordNames << r.name;
        QTEST(names, "names");
        QTEST(recordNames, "recordNames");
        // findExercise matches a whole name in any case and gives its index, or -1 for a mere
        // prefix.
        QCOMPARE(data.findExercise(QStringLiteral("BENCH press")), 0);
        QCOMPARE(data.findExercise(QStringLiteral("Bench")), -1);
    }

    // One point per workout, by date: best expected 1RM (21 reps: × 2.1), heaviest
    // weight with its reps, sets × reps × weight.
    void seriesPoints()
    {
        const ProgressData data = collect({});
        // Points run by date, so index 0 is record 3 of 1.3.
        const QList<ExercisePoint> &bench = data.exercises.at(data.findExercise("Bench press")).points;
        QCOMPARE(bench.size(), 4);
        const int records[] = {3, 0, 1, 2};
        const int days[] = {day(2024, 3, 1), day(2024, 3, 4), day(2024, 3, 6), day(2024, 3, 11)};
        // 40 × 2.1 = 84 on 6.3. On 4.3. the 100 × 5 at 112.5 beats 90 × 8, that is 90 × 36 ÷ 29 ≈
        // 111.72.
        const float oneRm[] = {OneRm100x5, OneRm100x5, 84.0f, OneRm100x5};
        const float heaviest[] = {100, 100, 40, 100};
        const int heaviestReps[] = {5, 5, 21, 5};
        // 1.3.: 4 × 5 × 100 = 2000. 4.3.: 3 × 5 × 100 + 3 × 8 × 90 = 1500 + 2160 = 3660. 6.3.: 1 ×
        // 21 × 40 = 840. 11.3.: 2 × 5 × 100 = 1000.
        const float volume[] = {2000, 3660, 840, 1000};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(bench.at(i).record, records[i]);
            QCOMPARE(bench.at(i).day, days[i]);
            QCOMPARE(bench.at(i).bestOneRm, oneRm[i]);
            QCOMPARE(bench.at(i).heaviest, heaviest[i]);
            QCOMPARE(bench.at(i).heaviestReps, heaviestReps[i]);
            QCOMPARE(bench.at(i).volume, volume[i]);
            // measureValue with Volume must give the same figure as the volume field.
            QCOMPARE(measureValue(bench.at(i), ProgressMeasure::Volume), volume[i]);
        }
        // A row of 0 reps gives neither an expected 1RM nor a heaviest weight.
        const QList<ExercisePoint> &squat = data.exercises.at(data.findExercise("Squat")).points;
        QCOMPARE(squat.size(), 2);
        QCOMPARE(squat.at(0).bestOneRm, 0.0f);
        QCOMPARE(squat.at(0).heaviest, 0.0f);
        QCOMPARE(squat.at(1).heaviest, 100.0f);
    }

    // Of equal values the earlier date counts, even when its record comes later.
    void records()
    {
        const ProgressData data = collect({});
        // findRecords also ignores case.
        const ExerciseRecords &bench = data.records.at(data.findRecords("bench press"));
        QCOMPARE(bench.bestOneRm.value, OneRm100x5);
        // Records 0 and 2 also reach 112.5. Record 3 keeps the mark because 1.3. is the earliest
        // of the three dates.
        QCOMPARE(bench.bestOneRm.day, day(2024, 3, 1));
        QCOMPARE(bench.bestOneRm.record, 3);
        QCOMPARE(bench.bestOneRm.weight, 100.0f);
        QCOMPARE(bench.bestOneRm.reps, 5);
        QCOMPARE(bench.heaviest.value, 100.0f);
        QCOMPARE(bench.heaviest.record, 3);
        // Bench press is never done at weight 0, so it has no bodyweight-reps mark.
        QVERIFY(!bench.bodyweightReps.isSet());
        // 3660 of record 0 beats 2000, 840 and 1000.
        QCOMPARE(bench.bestVolume.value, 3660.0f);
        QCOMPARE(bench.bestVolume.record, 0);

        const ExerciseRecords &pullUp = data.records.at(data.findRecords("Pull-up"));
        // Pull-ups are only ever at weight 0, so the single mark they hold is the most reps in one
        // row: 12.
        QCOMPARE(pullUp.bodyweightReps.reps, 12);
        QCOMPARE(pullUp.bodyweightReps.record, 1); // 12 again on 11.3. does not take it
        QVERIFY(!pullUp.bestOneRm.isSet());
        QVERIFY(!pullUp.heaviest.isSet());
        QVERIFY(!pullUp.bestVolume.isSet());

        const ExerciseRecords &squat = data.records.at(data.findRecords("Squat"));
        QCOMPARE(squat.heaviest.value, 100.0f); // not the 200 of 0 reps
        // 5 × 5 × 100 on 11.3. The 1 × 0 at 200 adds nothing.
        QCOMPARE(squat.bestVolume.value, 2500.0f);

        // Cells: name, 1RM with its date and set, heaviest weight with its reps and date, two
        // empty cells, then best volume and its date. Bench press has no bodyweight-reps mark.
        QCOMPARE(recordsTableRow(bench),
                 (QStringList{"Bench press", "112.50", "1.3.2024", "100 × 5", "100", "5", "1.3.2024", "", "",
                              "3660.00", "4.3.2024"}));
    }

    // Rows of the records table from small files of one exercise, and which workout
    // each mark names (record numbers of the file).
    void recordsTableRows_data()
    {
        QTest::addColumn<QList<WorkoutRecord>>("workouts");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QList<int>>("marks"); // records of the 1RM, heaviest and volume marks
        // Two dates a week apart, put in either file order so that date order and record order
        // disagree. 120 × 6 gives a volume of 720.
        const QDate first(2024, 3, 1), eighth(2024, 3, 8);
        // At the same weight more reps win: 120 × 6 of a later date over 120 × 5
        // (120 × 36 ÷ 31 = 139.35).
        QTest::newRow("heaviest weight tied, more reps")
            << QList<WorkoutRecord>{workout(first, {row("Bench press", 1, 5, 120)}),
                                    workout(eighth, {row("Bench press", 1, 6, 120)})}
            << QStringList{"Bench press", "139.35", "8.3.2024", "120 × 6", "120", "6", "8.3.2024", "", "", "720.00", "8.3.2024"}
            << QList<int>{1, 1, 1};
        // An equal set goes to the earlier date, even when its record comes later.
        QTest::newRow("equal sets, earlier date")
            << QList<WorkoutRecord>{workout(eighth, {row("Bench press", 1, 5, 120)}),
                                    workout(first, {row("Bench press", 1, 5, 120)})}
            << QStringList{"Bench press", "135.00", "1.3.2024", "120 × 5", "120", "5", "1.3.2024", "", "", "600.00", "1.3.2024"}
            << QList<int>{1, 1, 1};
        // Of equal bests on one date the first in file order stays.
        QTest::newRow("equal bests on one date")
            << QList<WorkoutRecord>{workout(first, {row("Bench press", 1, 5, 120)}),
                                    workout(first, {row("Bench press", 1, 5, 120)})}
            << QStringList{"Bench press", "135.00", "1.3.2024", "120 × 5", "120", "5", "1.3.2024", "", "", "600.00", "1.3.2024"}
            << QList<int>{0, 0, 0};
        // The reps beside the heaviest weight are the most done with it in the workout,
        // not those of the best-1RM row (90 × 10: 90 × 36 ÷ 27 = 120).
        QTest::newRow("heaviest set apart from the best 1RM")
            << QList<WorkoutRecord>{workout(first, {row("Bench press", 1, 2, 100), row("Bench press", 1, 3, 100),
                                                    row("Bench press", 1, 10, 90)})}
            << QStringList{"Bench press", "120.00", "1.3.2024", "90 × 10", "100", "3", "1.3.2024", "", "", "1400.00", "1.3.2024"}
            << QList<int>{0, 0, 0};
    }
    void recordsTableRows()
    {
        QFETCH(QList<WorkoutRecord>, workouts);
        QFETCH(QStringList, row);
        QFETCH(QList<int>, marks);
        // Each row gets its own file, so the history opened in init plays no part.
        TestEnvironment other;
        other.writeFile(QStringLiteral("small.dat"), WorkoutBuilder::fileBytes(workouts));
        TrainingFile small;
        small.open(other.path(QStringLiteral("small.dat")), TrainingFile::Access::ReadOnly);
        const ProgressData data = CollectProgress(small, {});
        QCOMPARE(data.records.size(), 1);
        const ExerciseRecords &r = data.records.first();
        QCOMPARE(recordsTableRow(r), row);
        // Marks are record numbers of the small file. In the equal-sets row, record 1 holds the
        // earlier date.
        QCOMPARE((QList<int>{r.bestOneRm.record, r.heaviest.record, r.bestVolume.record}), marks);
    }

    // Weeks up to 53 of them, months up to 120, years beyond.
    void periodLengths_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<int>("length");
        // 1.1.2024 to 6.1.2025 is 371 days, exactly 53 × 7, and stays in weeks. 7.1.2025 makes 372
        // days and tips to months, though it lies in the same Monday week.
        QTest::newRow("one day") << QDate(2024, 3, 4) << QDate(2024, 3, 4) << int(PeriodLength::Week);
        QTest::newRow("53 weeks") << QDate(2024, 1, 1) << QDate(2025, 1, 6) << int(PeriodLength::Week);
        QTest::newRow("a day beyond 53 weeks") << QDate(2024, 1, 1) << QDate(2025, 1, 7) << int(PeriodLength::Month);
        // Months count from the first date's month to the last's, inclusive. January 2015 to
        // December 2024 is 120, even starting on the 31st and ending on the 1st.
        QTest::newRow("120 months") << QDate(2015, 1, 31) << QDate(2024, 12, 1) << int(PeriodLength::Month);
        QTest::newRow("121 months") << QDate(2015, 1, 31) << QDate(2025, 1, 1) << int(PeriodLength::Year);
    }
    void periodLengths()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QTEST(int(periodLengthFor(day(first.year(), first.month(), first.day()), day(last.year(), last.month(), last.day()))),
              "length");
    }

    // Months and years add up their days; a period without workouts between two with
    // workouts is there, empty.
    void monthsAndYears()
    {
        const ProgressData data = collect({});
        // INT_MIN to INT_MAX limits nothing, and every workout falls in March 2024.
        const QList<PeriodTotals> months = periodsBetween(data.days, INT_MIN, INT_MAX, PeriodLength::Month);
        QCOMPARE(months.size(), 1);
        QCOMPARE(months.first().firstDay, day(2024, 3, 1));
        QCOMPARE(months.first().workouts, 4);
        // 50 + 90 + 45 + 60 minutes from 0:50, 1:30, 0:45 and 1:00.
        QCOMPARE(months.first().minutes, qint64(50 + 135 + 60));
        // 2000 of 1.3., 3660 + 840 of 4.3. and 6.3., and 1000 + 2500 of 11.3. Bodyweight and
        // zero-rep rows add nothing.
        QCOMPARE(months.first().volume(), 2000.0f + 4500 + 3500);

        TestEnvironment other;
        // Workouts on 31.12.2023, 29.2.2024 and 1.1.2026 leave January 2024 and all of 2025 empty.
        other.writeFile(QStringLiteral("gaps.dat"),
                        WorkoutBuilder::fileBytes({workout(QDate(2023, 12, 31), {row("Squat", 1, 1, 100)}),
                                                   workout(QDate(2024, 2, 29), {row("Squat", 1, 1, 50)}),
                                                   workout(QDate(2026, 1, 1), {row("Squat", 1, 1, 10)})}));
        TrainingFile gaps;
        gaps.open(other.path(QStringLiteral("gaps.dat")), TrainingFile::Access::ReadOnly);
        const QList<PeriodTotals> gapDays = CollectProgress(gaps, {}).days;
        QList<int> starts;
        QList<float> volumes;
        // The span reaches into March, but March lies after the span's last workout and gets no
        // entry. Empty January, lying between two months with workouts, does get one.
        for (const PeriodTotals &p : periodsBetween(gapDays, day(2023, 12, 1), day(2024, 3, 31), PeriodLength::Month)) {
            starts << p.firstDay;
            volumes << p.volume();
        }
        QCOMPARE(starts, (QList<int>{day(2023, 12, 1), day(2024, 1, 1), day(2024, 2, 1)}));
        QCOMPARE(volumes, (QList<float>{100, 0, 50}));
        starts.clear();
        volumes.clear();
        // The empty year 2025 between 2024 and 2026 appears with volume 0.
        for (const PeriodTotals &p : periodsBetween(gapDays, INT_MIN, INT_MAX, PeriodLength::Year)) {
            starts << p.firstDay;
            volumes << p.volume();
        }
        QCOMPARE(starts, (QList<int>{day(2023, 1, 1), day(2024, 1, 1), day(2025, 1, 1), day(2026, 1, 1)}));
        QCOMPARE(volumes, (QList<float>{100, 50, 0, 10}));
    }

    // Weeks from Monday: volume by body part, workouts and minutes (1.30 is 90 minutes).
    void weeks()
    {
        const ProgressData data = collect({});
        // Body parts appear in first-met file order, and volumeByBodypart follows that order:
        // Chest first, then Back.
        QCOMPARE(data.bodyparts, (QStringList{"Chest", "Back"}));
        const QList<WeekTotals> weeks = weeksBetween(data.days, INT_MIN, INT_MAX);
        QCOMPARE(weeks.size(), 3);
        // 1.3.2024 is a Friday, so the first week starts on Monday 26.2. Records 0 and 1 share the
        // week of 4.3.
        const int firstDays[] = {day(2024, 2, 26), day(2024, 3, 4), day(2024, 3, 11)};
        const QList<float> volumes[] = {{2000, 0}, {3660, 840}, {3500, 0}};
        const int workouts[] = {1, 2, 1};
        const int minutes[] = {50, 135, 60};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(weeks.at(i).firstDay, firstDays[i]);
            QCOMPARE(weeks.at(i).volumeByBodypart, volumes[i]);
            QCOMPARE(weeks.at(i).workouts, workouts[i]);
            QCOMPARE(weeks.at(i).minutes, qint64(minutes[i]));
        }
        // The week's total is its body parts summed: 3660 + 840.
        QCOMPARE(weeks.at(1).volume(), 4500.0f);
    }

    void weekStart_data()
    {
        QTest::addColumn<int>("dayCount");
        QTest::addColumn<int>("monday");
        QTest::newRow("Monday") << day(2024, 3, 4) << day(2024, 3, 4);
        QTest::newRow("Sunday") << day(2024, 3, 10) << day(2024, 3, 4);
        // 25.12.1899 is the Monday of the week holding Friday 29.12.1899.
        QTest::newRow("before 1900") << day(1899, 12, 29) << day(1899, 12, 25);
    }
    void weekStart()
    {
        QFETCH(int, dayCount);
        QTEST(weekStartDay(dayCount), "monday");
    }

    void ranges_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("first");
        QTest::newRow("3 months") << int(ProgressRange::LastThreeMonths) << QDate(2024, 6, 15) << QDate(2024, 3, 15);
        // Three months back keeps the day of the month where it exists. From 31.5. it falls to
        // 29.2., the last day of the leap February.
        QTest::newRow("3 months, shorter month") << int(ProgressRange::LastThreeMonths) << QDate(2024, 5, 31)
                                                 << QDate(2024, 2, 29);
        // A year back from 29.2.2024 lands on 28.2.2023, which has no 29 February.
        QTest::newRow("year from 29 February") << int(ProgressRange::LastYear) << QDate(2024, 2, 29)
                                               << QDate(2023, 2, 28);
    }
    void ranges()
    {
        QFETCH(int, range);
        QFETCH(QDate, today);
        QFETCH(QDate, first);
        QCOMPARE(rangeFirstDay(ProgressRange(range), today), int(DayCount::fromDate(first)));
    }

    // Both ends count.
    void filtering()
    {
        const ProgressData data = collect({});
        const QList<ExercisePoint> &bench = data.exercises.at(0).points;
        // Bench points on 4.3. and 6.3. both count. The All range reaches back past 1.3., so all
        // four points count.
        QCOMPARE(pointsBetween(bench, day(2024, 3, 4), day(2024, 3, 6)).size(), 2);
        QCOMPARE(pointsBetween(bench, rangeFirstDay(ProgressRange::All, QDate(2024, 3, 11)), day(2024, 3, 11)).size(), 4);
    }

    // A week partly outside the span counts only its workouts inside it.
    void weeksOfASpan_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QList<int>>("mondays");
        QTest::addColumn<QList<int>>("workouts");
        QTest::addColumn<QList<float>>("volumes");
        QTest::addColumn<QList<qint64>>("minutes");
        const int week9 = day(2024, 2, 26), week10 = day(2024, 3, 4), week11 = day(2024, 3, 11);
        // Week 9's only workout, 1.3., lies outside the span, so only week 10 appears, with record
        // 0 alone: 3660 and 90 minutes.
        QTest::newRow("Sunday to Monday") << QDate(2024, 3, 3) << QDate(2024, 3, 4) << QList<int>{week10}
                                          << QList<int>{1} << QList<float>{3660} << QList<qint64>{90};
        // Of week 10 only record 1 of 6.3. lies inside the span: 840 and 45 minutes.
        QTest::newRow("Tuesday to Sunday") << QDate(2024, 3, 5) << QDate(2024, 3, 10) << QList<int>{week10}
                                           << QList<int>{1} << QList<float>{840} << QList<qint64>{45};
        // From Saturday 2.3. the Friday workout of week 9 drops out, and weeks 10 and 11 are left
        // whole.
        QTest::newRow("from a Saturday") << QDate(2024, 3, 2) << QDate(2024, 3, 31) << QList<int>{week10, week11}
                                         << QList<int>{2, 1} << QList<float>{4500, 3500} << QList<qint64>{135, 60};
        QTest::newRow("the first day only") << QDate(2024, 3, 1) << QDate(2024, 3, 1) << QList<int>{week9}
                                            << QList<int>{1} << QList<float>{2000} << QList<qint64>{50};
        // No workout from 7.3. to 10.3. means no week at all, not an empty one.
        QTest::newRow("nothing") << QDate(2024, 3, 7) << QDate(2024, 3, 10) << QList<int>{} << QList<int>{}
                                 << QList<float>{} << QList<qint64>{};
    }
    void weeksOfASpan()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QList<int>, mondays);
        QFETCH(QList<int>, workouts);
        QFETCH(QList<float>, volumes);
        QFETCH(QList<qint64>, minutes);
        const ProgressData data = collect({});
        const QList<WeekTotals> weeks = weeksBetween(data.days, day(from.year(), from.month(), from.day()),
                                                     day(to.year(), to.month(), to.day()));
        QList<int> gotMondays, gotWorkouts;
        QList<float> gotVolumes;
        QList<qint64> gotMinutes;
        for (const WeekTotals &w : weeks) {
            gotMondays << w.firstDay;
            gotWorkouts << w.workouts;
            gotVolumes << w.volume();
            gotMinutes << w.minutes;
        }
        QCOMPARE(gotMondays, mondays);
        QCOMPARE(gotWorkouts, workouts);
        QCOMPARE(gotVolumes, volumes);
        QCOMPARE(gotMinutes, minutes);
    }

    // A damaged record (counts above 20, a date that is no number) is read as far as it
    // is sound.
    void damagedRecord()
    {
        // One sound encoded workout is damaged in place: its exercise count byte becomes 200 and
        // its 8-byte date a NaN double.
        QByteArray bytes = workout(QDate(2024, 3, 4), {row("Bench press", 1, 5, 100)}).encode();
        bytes[WorkoutLayout::ExerciseCount] = char(200);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        std::memcpy(bytes.data() + WorkoutLayout::Date, &nan, 8);
        env->writeFile(QStringLiteral("damaged.dat"), bytes);
        TrainingFile damaged;
        damaged.open(env->path(QStringLiteral("damaged.dat")), TrainingFile::Access::ReadOnly);
        const ProgressData data = CollectProgress(damaged, {});
        QCOMPARE(data.records.size(), 1); // the empty rows beyond the one used are no exercise
        // The unreadable date gives day 0, and the bench press row still yields its point.
        QCOMPARE(data.exercises.at(data.findExercise("Bench press")).points.at(0).day, 0);
    }
};

QTEST_GUILESS_MAIN(TestProgressData)
#include "tst_progressdata.moc"
