/*
 * Compares the command line's streaming import, which writes workout records while the CSV is
 * still being read, with the window's import, which plans the whole CSV and then applies it. The
 * workout helpers build dated CSV rows, and importInto runs either path in its own
 * TestEnvironment, optionally seeded with existing workouts, and collects what is left behind: the
 * training file's bytes, the exercise list's bytes, the report lines, how many plans were shown
 * and any .part files. Data rows vary the order of rows, repeated rows, long workouts and a cut
 * last line. Further tests check that an import with nothing to add leaves the training file
 * untouched, and that a refusal leaves every file as it was.
 */
#include "common/DayCount.h"
#include "common/Errors.h"
#include "csv/CsvImport.h"
#include "exercises/ExerciseFile.h"
#include "store/TrainingFile.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

// The command line's import writes the records while it reads the rows. Whatever the
// order of the rows, the training file and the exercise list must come out as the
// window's import (plan, then apply) makes them.
namespace {
// Header row expected by the import; importInto also puts it before the seeded workouts, since
// `existing` is passed without one.
const QByteArray Header = "Date,Workout Name,Exercise Name,Set Order,Weight,Reps\n";

// One workout's rows: sets of day's own exercise, then a squat.
QByteArray workout(int day, int sets = 2)
{
    // Days are counted from 2021-01-01 and every workout starts at 18:00, so day 3 gives
    // "2021-01-04 18:00:00".
    const QByteArray date = QDate(2021, 1, 1).addDays(day).toString(Qt::ISODate).toLatin1() + " 18:00:00";
    QByteArray rows;
    // The exercise name cycles with day % 7, so days 3 and 10 both use "Lift 3"; set s has 5 + s
    // reps, so the default two sets are 6 and 7 reps at 60.
    for (int s = 1; s <= sets; ++s)
        rows += date + ",Evening,Lift " + QByteArray::number(day % 7) + "," + QByteArray::number(s) + ",60,"
                + QByteArray::number(5 + s) + "\n";
    // With the default two sets, each workout has three rows: two of its lift and one squat set.
    return rows + date + ",Evening,Squat,1,100,5\n";
}

// Concatenates the workouts from first to last inclusive; a negative step counts down, so
// workouts(199, 0, -1) lists day 199 first.
QByteArray workouts(int first, int last, int step = 1)
{
    QByteArray csv;
    // The loop condition follows the sign of step, so both directions stop after last.
    for (int day = first; step > 0 ? day <= last : day >= last; day += step)
        csv += workout(day);
    return csv;
}

// Everything one import leaves behind, compared field by field between the two import paths.
struct Result {
    QByteArray training;
    QByteArray exercises;
    QStringList report;
    // Counts plan callbacks; the plan-then-apply path sets it to 1 itself so both paths can be
    // compared.
    int plansShown = 0;
    // Names of *.part files left in the folder, hidden ones included.
    QStringList temporariesLeft;
};

// Imports csv into a folder whose training file first holds the workouts of existing.
Result importInto(const QByteArray &existing, const QByteArray &csv, bool whileReading)
{
    TestEnvironment env;
    const QString trainingName = env.path("workouts.dat"), exerciseName = env.path("exercises.dat");
    TrainingFile training;
    ExerciseFile exercises;
    // Existing workouts are written through the same plan and apply calls, with no keys and no
    // known names; when nothing is seeded, the training file stays unopened here.
    if (!existing.isEmpty()) {
        training.open(trainingName);
        CsvImport::apply(CsvImport::plan(Header + existing, {}, {}, {}), training, exercises, exerciseName);
    }
    // Names already in the exercise list are passed as known, so only names that were not seeded
    // count as new exercises in the report.
    QStringList known;
    if (exercises.isOpen())
        for (const CatalogExercise &e : exercises.readAll())
            known.append(e.Name);
    Result result;
    // The streaming path gets the training file's name together with the TrainingFile object,
    // which may still be unopened, and hands the plan to the callback, which records it.
    if (whileReading) {
        CsvImport::importWhileReading(csv, {}, trainingName, training, known, exercises, exerciseName,
                                      [&](const CsvImport::Plan &plan) {
                                          ++result.plansShown;
                                          result.report = plan.reportLines();
                                      });
    } else {
        // The plan needs the keys of the workouts already stored, so the file is opened here when
        // seeding has not opened it.
        if (!training.isOpen())
            training.open(trainingName);
        // With the stored workout keys, the plan counts those workouts as skipped instead of
        // adding them again.
        const CsvImport::Plan plan = CsvImport::plan(csv, {}, CsvImport::workoutKeys(training), known);
        result.report = plan.reportLines();
        result.plansShown = 1;
        CsvImport::apply(plan, training, exercises, exerciseName);
    }
    // Both files are read back by name after the import, so the comparison covers what is on disk.
    result.training = env.readFile("workouts.dat");
    result.exercises = env.readFile("exercises.dat");
    result.temporariesLeft = QDir(env.folder()).entryList({"*.part"}, QDir::Files | QDir::Hidden);
    return result;
}

// Counts whole records by dividing the byte size by WorkoutRecord::Size; integer division drops a
// trailing partial record.
int recordsIn(const QByteArray &training)
{
    return int(training.size() / WorkoutRecord::Size);
}
}

class TestCsvWhileReading : public QObject {
    Q_OBJECT
private slots:
    // Enough workouts that many go out before the file is read to its end.
    void sameFileAsPlanThenApply_data()
    {
        // Each row gives the seeded workouts, the CSV to import and the number of records the
        // reference import must produce.
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<int>("records");
        QTest::newRow("in date order") << QByteArray() << Header + workouts(0, 256) << 257; // 4 buffers and a record
        // Only the first line of workout(3) is appended, a copy of a row written long before; the
        // count stays at 200, so that row must not produce a workout of its own.
        QTest::newRow("a workout's row far below it") << QByteArray() << Header + workouts(0, 199) + workout(3).left(workout(3).indexOf('\n') + 1) << 200;
        // Untimed workouts of one day, told apart by their names: the stray row goes to
        // the morning's workout, although the day's order stays the same.
        QTest::newRow("a row of a day's first workout after its second")
            << QByteArray()
            << Header + workouts(0, 149) + "2021-06-01,Morning,Squat,1,100,5\n2021-06-01,Noon,Squat,1,100,5\n"
                   + "2021-06-01,Morning,Bench,1,50,5\n"
            << 152;
        // Days 10 to 209 followed by day 0 give 200 + 1 = 201 records: the early workout is still
        // added after later ones have gone out.
        QTest::newRow("an earlier workout last") << QByteArray() << Header + workouts(10, 209) + workout(0) << 201;
        QTest::newRow("newest first") << QByteArray() << Header + workouts(199, 0, -1) << 200;
        // Days 0 to 69 are seeded and skipped as present, so the total is still 200 rather than
        // 270.
        QTest::newRow("some already in the training file") << workouts(0, 69) << Header + workouts(0, 199) << 200;
        // workouts(99, 149) starts with a second copy of day 99, so the result is 150 records, not
        // 151.
        QTest::newRow("a workout's rows repeated right after it") << QByteArray() << Header + workouts(0, 99) + workouts(99, 149) << 150;
        // Day 50 has 24 lift sets plus its squat, 25 rows in all, and still makes one record: 151
        // in total.
        QTest::newRow("a workout of more than 20 rows") << QByteArray() << Header + workouts(0, 49) + workout(50, 24) + workouts(51, 149) << 151;
        // The first 30 characters of day 200's first row end at ",Evening,Li"; the count of 200
        // shows that this cut line produces no workout.
        QTest::newRow("cut in the last line") << QByteArray() << Header + workouts(0, 199) + workout(200).left(30) << 200;
    }
    // The plan-then-apply run is the reference. The streaming run must show the plan exactly once,
    // leave no temporaries, and match the report and both files byte for byte; the records column
    // first checks the reference itself.
    void sameFileAsPlanThenApply()
    {
        QFETCH(QByteArray, existing);
        QFETCH(QByteArray, csv);
        QFETCH(int, records);
        const Result expected = importInto(existing, csv, false);
        const Result got = importInto(existing, csv, true);
        QCOMPARE(recordsIn(expected.training), records);
        QCOMPARE(got.plansShown, 1);
        QCOMPARE(got.temporariesLeft, QStringList());
        QCOMPARE(got.report, expected.report);
        QVERIFY(got.training == expected.training);
        QCOMPARE(got.exercises, expected.exercises);
    }

    // A workout made and written out while reading comes back after a workout the
    // training file has and a later one: its late set belongs to it, not to a workout of
    // its own, nor is it dropped as a copy of the first.
    void rowsBackToAWorkoutMadeBeforeAPresentOne()
    {
        // This row is both the seeded workout and a row of the CSV, placed between the two squat
        // sets of the 18:00 workout.
        const QByteArray present = "2021-03-02 19:30:00,Late,Row,1,60,8\n";
        // Set 1 of the 18:00 squat, then the present 19:30 row, then the next day's bench, then
        // set 2 returning to the 18:00 workout.
        const QByteArray csv = Header + "2021-03-02 18:00:00,Evening,Squat,1,100,5\n" + present
                               + "2021-03-03 18:00:00,Evening,Bench,1,50,5\n"
                               + "2021-03-02 18:00:00,Evening,Squat,2,100,5\n";
        const Result got = importInto(present, csv, true);
        QCOMPARE(got.temporariesLeft, QStringList());
        QStringList stored;
        // Each whole record is decoded and shown as "date time comment: name SETSxREPS at weight",
        // so order and merging can be compared as text.
        for (qsizetype at = 0; at + WorkoutRecord::Size <= got.training.size(); at += WorkoutRecord::Size) {
            const WorkoutRecord w = WorkoutRecord::decode(got.training.constData() + at);
            QStringList rows;
            for (const ExerciseEntry &e : w.Exercises)
                rows << QStringLiteral("%1 %2x%3 at %4").arg(e.Name).arg(e.Sets).arg(e.Reps).arg(double(e.Weight));
            stored << DayCount::toDate(w.Date).toString(Qt::ISODate) + u' '
                          + DayCount::toTime(w.StartTime).toString(QStringLiteral("HH:mm")) + u' ' + w.Comment + ": "
                          + rows.join(QStringLiteral(", "));
        }
        // The seeded Late record comes first; the Evening record holds both squat sets as "Squat
        // 2x5"; Bench follows. The report shows 2 workouts added and 1 skipped.
        QCOMPARE(stored, (QStringList{"2021-03-02 19:30 Late: Row 1x8 at 60", "2021-03-02 18:00 Evening: Squat 2x5 at 100",
                                      "2021-03-03 18:00 Evening: Bench 1x5 at 50"}));
        QCOMPARE(got.report, (QStringList{"Workouts to add: 2", "Workouts skipped as already present: 1",
                                          "New exercises: Squat, Bench", "Rows that could not be read: 0"}));
    }

    // Nothing to add: the training file is not written at all, and the plan is still
    // shown.
    void secondImportLeavesTheFile()
    {
        TestEnvironment env;
        const QString trainingName = env.path("workouts.dat");
        // The first import writes the 100 workouts; the second imports the same CSV, so all 100
        // are skipped as present.
        const QByteArray csv = Header + workouts(0, 99);
        TrainingFile training;
        training.open(trainingName);
        ExerciseFile exercises;
        CsvImport::importWhileReading(csv, {}, trainingName, training, {}, exercises, env.path("exercises.dat"),
                                      [](const CsvImport::Plan &) {});
        const QByteArray before = env.readFile("workouts.dat");
        QCOMPARE(recordsIn(before), 100);
        // The modification time and the metadata change time are kept as well, because rewriting
        // or replacing the file with the same bytes would change them.
        const QDateTime modified = QFileInfo(trainingName).lastModified();
        const auto inode = QFileInfo(trainingName).fileTime(QFileDevice::FileMetadataChangeTime);

        // Receives the plan given to the callback; its report must match the plan the call
        // returns.
        CsvImport::Plan shown;
        const CsvImport::Plan plan = CsvImport::importWhileReading(
            csv, {}, trainingName, training, {}, exercises, env.path("exercises.dat"),
            [&](const CsvImport::Plan &p) { shown = p; });
        QCOMPARE(plan.skippedAsPresent, 100);
        QCOMPARE(shown.reportLines(), plan.reportLines());
        QCOMPARE(env.readFile("workouts.dat"), before);
        QCOMPARE(QFileInfo(trainingName).lastModified(), modified);
        QCOMPARE(QFileInfo(trainingName).fileTime(QFileDevice::FileMetadataChangeTime), inode);
        // The two files are the training file and the exercise list.
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files | QDir::Hidden).size(), 2); // no temporary file
    }

    // A refused file, or a refusal once the plan stands (the exercise list in use),
    // leaves every file as it was, even with records already written out.
    void refusalLeavesEveryFile_data()
    {
        // Each row says whether a training file is seeded first, which CSV to import, and whether
        // the callback throws.
        QTest::addColumn<bool>("trainingExists");
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<bool>("refuseThePlan");
        // The "a;b" rows lack the expected header; the callback does not throw, yet the import
        // must still fail, or QFAIL is reached.
        QTest::newRow("no header, no training file yet") << false << QByteArray("a;b\n1;2\n") << false;
        QTest::newRow("no header") << true << QByteArray("a;b\n1;2\n") << false;
        // 300 workouts, so records are written out before the callback throws.
        QTest::newRow("plan refused, no training file yet") << false << Header + workouts(0, 299) << true;
        QTest::newRow("plan refused") << true << Header + workouts(0, 299) << true;
        // Same row shape as "an earlier workout last": day 0 comes after days 10 to 209.
        QTest::newRow("plan refused after a restart") << true << Header + workouts(10, 209) + workout(0) << true;
    }
    void refusalLeavesEveryFile()
    {
        QFETCH(bool, trainingExists);
        QFETCH(QByteArray, csv);
        QFETCH(bool, refuseThePlan);
        TestEnvironment env;
        const QString trainingName = env.path("workouts.dat");
        TrainingFile training;
        ExerciseFile exercises;
        QByteArray before;
        // One workout, day 400, is seeded so that a training file exists; otherwise before stays
        // empty.
        if (trainingExists) {
            training.open(trainingName);
            CsvImport::apply(CsvImport::plan(Header + workout(400), {}, {}, {}), training, exercises, env.path("exercises.dat"));
            before = env.readFile("workouts.dat");
        }
        // The folder listing, hidden files included, and the exercise list's bytes are taken
        // before the import, to be compared afterwards.
        const QStringList files = QDir(env.folder()).entryList(QDir::Files | QDir::Hidden);
        const QByteArray exerciseList = env.readFile("exercises.dat");
        // Both a refusal by the import and the IoError thrown by the callback must end in the
        // catch below; returning normally fails the test.
        try {
            CsvImport::importWhileReading(csv, {}, trainingName, training, {}, exercises, env.path("exercises.dat"),
                                          [&](const CsvImport::Plan &) {
                                              if (refuseThePlan)
                                                  throw IoError(QStringLiteral("in use"));
                                          });
            QFAIL("accepted");
        } catch (const FortavoError &) {
        }
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files | QDir::Hidden), files);
        QCOMPARE(env.readFile("workouts.dat"), before);
        QCOMPARE(env.readFile("exercises.dat"), exerciseList);
    }
};

// No window is used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestCsvWhileReading)
#include "tst_csvwhilereading.moc"
