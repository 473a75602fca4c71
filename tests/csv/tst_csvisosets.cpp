// The per-set layout with ISO times in UTC (a line per planned set, with the completed
// reps, weight and unit beside the planned ones and the moment each set was done), read
// into exact records; and start times with a fraction of a second, which come back
// unchanged through both of Fortavo's export layouts.

#include "common/DayCount.h"
#include "csv/CsvExport.h"
#include "csv/CsvImport.h"
#include "store/TrainingFile.h"
#include "support/TestEnvironment.h"

#include "WorkoutLines.h"

#include <QTest>

#include <ctime>

namespace {
const QStringList Types = {QString(), "Light", "Heavy"};

const QByteArray Header =
    "Workout DateTime,Program,Day Name,Exercise,Is Warmup Set?,Required Reps,Completed Reps,Is AMRAP?,Required RPE,"
    "Completed RPE,Log RPE?,Required Weight Value,Required Weight Unit,Completed Weight Value,Completed Weight Unit,"
    "Ask Weight?,Completed Reps Time,Target Muscles,Synergist Muscles,Notes\n";

// Newest workout first, as the app writes them. The second workout: a warm-up set
// planned but not done, one done, two equal working sets, one planned but not done,
// and a machine whose weight is in pounds.
const QByteArray Sets =
    Header
    + "2025-04-11T12:47:21.510Z,GZCLP,Day 2,\"Romanian Deadlift, Leverage Machine\",0,12,9,0,,,0,145,kg,180,kg,0,"
      "2025-04-11T13:02:37.049Z,Gluteus Maximus,\"Adductor Magnus,Hamstrings\",\n"
      "2025-04-11T12:47:21.510Z,GZCLP,Day 2,Overhead Press,0,10,10,1,,,0,70,lb,70,lb,0,2025-04-11T13:04:51.128Z,"
      "Deltoid Anterior,Triceps Brachii,\n"
      "2025-04-09T06:23:41.035Z,GZCLP,Day 1,Squat,1,5,,0,,,0,30,kg,,,0,,Quadriceps,\"Gluteus Maximus,Soleus\",\n"
      "2025-04-09T06:23:41.035Z,GZCLP,Day 1,Squat,1,5,5,0,,,0,40,kg,40,kg,0,2025-04-09T06:26:00.100Z,Quadriceps,,\n"
      "2025-04-09T06:23:41.035Z,GZCLP,Day 1,Squat,0,3,3,0,,,0,60,kg,60,kg,0,2025-04-09T06:28:32.644Z,Quadriceps,,\n"
      "2025-04-09T06:23:41.035Z,GZCLP,Day 1,Squat,0,3,3,0,,,0,60,kg,60,kg,0,2025-04-09T06:30:00.936Z,Quadriceps,,\n"
      "2025-04-09T06:23:41.035Z,GZCLP,Day 1,Squat,0,3,,0,,,0,60,kg,,,0,,Quadriceps,,\n"
      "2025-04-09T06:23:41.035Z,GZCLP,Day 1,Leg Press,0,1,15,0,,,0,0,lb,85,lb,0,2025-04-09T07:01:04.423Z,Quadriceps,,\n";

CsvImport::Plan planOf(const QByteArray &csv, CsvImport::WeightUnit unit = CsvImport::WeightUnit::Kg)
{
    return CsvImport::plan(csv, {unit, Types}, {}, {});
}

// A workout as one line: its start to the millisecond, its comment, then its rows.
QStringList describe(const QList<WorkoutRecord> &records)
{
    return WorkoutLines::lines(records, {QStringLiteral("HH:mm:ss.zzz"), false});
}
}

class TestCsvIsoSets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        pinRegionalSettings();
        qputenv("TZ", "Europe/Berlin"); // two hours ahead of UTC in April
        tzset();
    }

    // Every completed set is a row in the weight's own unit converted to the file's;
    // warm-up sets are marked; planned sets without completed reps are left out and
    // counted; each workout is made once, at the local time of its start, whole seconds.
    void completedSetsBecomeRows_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("workouts");
        QTest::newRow("kg") << int(CsvImport::WeightUnit::Kg)
                            << QStringList{"2025-04-09 08:23:41.000 | Day 1 | Squat 1x5 at 40 Warmup | Squat 2x3 at 60 | "
                                           "Leg Press 1x15 at 38.56",
                                           "2025-04-11 14:47:21.000 | Day 2 | Romanian Deadlift, Leverage Machine 1x9 at "
                                           "180 | Overhead Press 1x10 at 31.75"};
        QTest::newRow("lbs") << int(CsvImport::WeightUnit::Lbs)
                             << QStringList{"2025-04-09 08:23:41.000 | Day 1 | Squat 1x5 at 88.18 Warmup | Squat 2x3 at "
                                            "132.28 | Leg Press 1x15 at 85",
                                            "2025-04-11 14:47:21.000 | Day 2 | Romanian Deadlift, Leverage Machine 1x9 "
                                            "at 396.83 | Overhead Press 1x10 at 70"};
    }
    void completedSetsBecomeRows()
    {
        QFETCH(int, unit);
        QFETCH(QStringList, workouts);
        const CsvImport::Plan plan = planOf(Sets, CsvImport::WeightUnit(unit));
        QCOMPARE(describe(plan.toAdd), workouts);
        QCOMPARE(plan.problems.size(), 0);
        QCOMPARE(plan.workoutsFound, 2);
        QCOMPARE(plan.workoutsToAdd, 2);
        QCOMPARE(plan.setsNotDone, 2);
        QVERIFY(plan.reportLines().contains("Sets not done (no completed reps) left out: 2"));
        QCOMPARE(plan.newExercises, (QStringList{"Squat", "Leg Press", "Romanian Deadlift, Leverage Machine", "Overhead Press"}));
    }

    // Fortavo's exports of an imported workout whose start had a fraction of a second
    // read back into the very same records, in both layouts.
    void fractionOfASecondRoundTrip_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("rows") << int(CsvExport::Layout::Rows);
        QTest::newRow("sets") << int(CsvExport::Layout::Sets);
    }
    void fractionOfASecondRoundTrip()
    {
        QFETCH(int, layout);
        const QByteArray csv = Header
                               + "2026-06-29T10:44:27.712Z,P,Day A,Squat,0,5,5,0,,,0,100,kg,100,kg,0,"
                                 "2026-06-29T10:50:00.000Z,,,\n"
                                 "2026-06-29T10:44:27.999Z,P,Day B,Bench,0,5,5,0,,,0,60,kg,60,kg,0,,,,\n";
        TestEnvironment env;
        TrainingFile first;
        first.open(env.path("first.dat"));
        CsvImport::apply(planOf(csv), first, nullptr);
        QCOMPARE(first.RecordCount(), 2);
        QCOMPARE(DayCount::toTime(first.ReadRecord(0).StartTime), QTime(12, 44, 27));

        const QByteArray exported = CsvExport::text(first, CsvExport::Layout(layout), Types);
        QVERIFY2(exported.contains("12:44:27"), exported.constData());
        TrainingFile second;
        second.open(env.path("second.dat"));
        CsvImport::apply(planOf(exported), second, nullptr);
        QCOMPARE(second.RecordCount(), first.RecordCount());
        for (int i = 0; i < first.RecordCount(); ++i)
            QCOMPARE(second.ReadRecord(i), first.ReadRecord(i));
        // And once more: nothing drifts.
        QCOMPARE(CsvExport::text(second, CsvExport::Layout(layout), Types), exported);
    }
};

QTEST_GUILESS_MAIN(TestCsvIsoSets)
#include "tst_csvisosets.moc"
