/*
 * Checks how CsvImport::plan handles borderline CSV input: non-UTF-8 text, dates at the edges of
 * their range, values that are negative, overflowing or beyond what a record stores, and the
 * program's own exports read back. Each test builds the CSV bytes, turns them into a Plan through
 * planOf, and checks toAdd, problems (line and reason text), the counters and reportLines. The
 * round-trip tests write records to a training file in a TestEnvironment, export it, and import
 * the text twice: once with no keys present, and once with the source's workout keys, which must
 * skip every workout. The last two tests go on into CsvImport::apply and check what a failed or
 * refused write leaves on disk.
 */
#include "common/DayCount.h"
#include "common/Errors.h"
#include "csv/CsvExport.h"
#include "csv/CsvImport.h"
#include "csv/CsvTable.h"
#include "exercises/ExerciseFile.h"
#include "store/TrainingFile.h"
#include "support/TestEnvironment.h"
#include "support/WorkoutBuilder.h"

#include <QDir>
#include <QTest>

#include <cmath>

// Inputs of the CSV import that must be refused as bad rows, or read without storing
// a value the record cannot mean.
namespace {
// Training-type names given to every plan and export in this file, so import and export use the
// same list and a round trip can compare TrainingType directly.
const QStringList Types = {QString(), "Light", "Heavy", "Volume", "Experimental"};

// Plans with weights read as kilograms and this file's type list. present holds the workout keys
// already in the target file and known holds the exercise names already listed; both are empty by
// default, so every workout and name counts as new.
CsvImport::Plan planOf(const QByteArray &csv, const QSet<QByteArray> &present = {}, const QStringList &known = {})
{
    return CsvImport::plan(csv, {CsvImport::WeightUnit::Kg, Types}, present, known);
}

// Writes the workouts to a training file in the folder and exports them as CSV.
QByteArray exported(const TestEnvironment &env, const QList<WorkoutRecord> &workouts)
{
    // The records go to disk as a training file's bytes first, because the export reads from an
    // open TrainingFile and not from a list of records.
    env.writeFile("export.dat", WorkoutBuilder::fileBytes(workouts));
    TrainingFile training;
    // Read-only access is enough because the export only reads records.
    training.open(env.path("export.dat"), TrainingFile::Access::ReadOnly);
    // The Rows layout, with the same Types as planOf, so the exported type names read back to the
    // same TrainingType.
    return CsvExport::text(training, CsvExport::Layout::Rows, Types);
}

// Builds the same key the planner uses to decide that a workout is already present; passing these
// keys as present makes a plan behave as an import into the file the records came from.
QSet<QByteArray> keysOf(const QList<WorkoutRecord> &records)
{
    QSet<QByteArray> keys;
    for (const WorkoutRecord &r : records)
        keys.insert(CsvImport::workoutKey(r));
    return keys;
}

// The five columns the value tests fill. Duration comes last, so a row ending in "," leaves it
// empty and no duration check applies.
const QByteArray Head = "Date,Exercise,Weight,Reps,Duration\n";
}

class TestCsvInputs : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test function, so every parse below, such as the decimal comma in
    // "100,5", runs under the same settings.
    void initTestCase() { pinRegionalSettings(); }

    // A spreadsheet's Latin-1 / Windows-1252 file: its letters are kept, never "?".
    void windows1252Text()
    {
        // The bytes 0xFC and 0x80 are not valid UTF-8 on their own, so the planner falls back to
        // Windows-1252, where they are ü and €. The separator is ";" and the weight uses a decimal
        // comma; both must still read.
        const CsvImport::Plan plan = planOf("Date;Exercise;Weight;Reps\n2024-03-05;Kniebeuge \xfc" "ber Kopf;100,5;5\n"
                                            "2024-03-06;Dr\xfc" "cken \x80;20;8\n");
        QCOMPARE(plan.problems.size(), 0);
        QCOMPARE(plan.newExercises, (QStringList{QString::fromUtf8("Kniebeuge über Kopf"), QString::fromUtf8("Drücken €")}));
        QCOMPARE(plan.toAdd[0].Exercises[0].Name, QString::fromUtf8("Kniebeuge über Kopf"));
        // A Windows-1252 read maps these bytes to real letters, so no character of these texts was
        // replaced.
        QCOMPARE(plan.textsWithReplacedCharacters, 0);
        // The report names the encoding that was used instead of UTF-8.
        QVERIFY(plan.reportLines().contains("The file is not UTF-8 text: read as Windows-1252."));
        // UTF-8 stays UTF-8.
        QVERIFY(!planOf("Date;Exercise;Reps\n2024-03-05;Kniebeuge \xc3\xbc" "ber;5\n").reportLines().join('\n').contains("Windows-1252"));
    }

    // Each row puts one date field into a row under Head. An invalid expected date means the row
    // must be refused; the bounds read are 1900-01-01 to 9999-12-31, so 1899-12-31 is one day too
    // early.
    void dates_data()
    {
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<QDate>("expected"); // invalid: a bad row
        // A capital letter O stands where a zero belongs, so the year field holds a non-digit.
        QTest::newRow("letter O in the year") << QByteArray("2O24-03-05 08:00:00") << QDate();
        QTest::newRow("letter in the day") << QByteArray("2024-03-0x 08:00:00") << QDate();
        QTest::newRow("year 1899") << QByteArray("1899-12-31 08:00:00") << QDate();
        QTest::newRow("year 0001") << QByteArray("0001-01-01") << QDate();
        QTest::newRow("first day 1900") << QByteArray("1900-01-01 08:00:00") << QDate(1900, 1, 1);
        QTest::newRow("last day 9999") << QByteArray("9999-12-31") << QDate(9999, 12, 31);
    }
    void dates()
    {
        QFETCH(QByteArray, date);
        QFETCH(QDate, expected);
        // The rest of the row is Squat, 100, 5 and an empty duration, so the date is the only
        // field that can make the row fail.
        const CsvImport::Plan plan = planOf(Head + date + ",Squat,100,5,\n");
        if (!expected.isValid()) {
            QCOMPARE(plan.toAdd.size(), 0);
            QCOMPARE(plan.problems.size(), 1);
            QCOMPARE(plan.problems[0].line, 2);
            // The reason quotes the whole field as given, time included.
            QCOMPARE(plan.problems[0].reason, QStringLiteral("date \"%1\" is not a date").arg(QString::fromLatin1(date)));
            return;
        }
        QCOMPARE(plan.problems.size(), 0);
        // The record stores a day count, which DayCount::toDate turns back into the calendar day.
        QCOMPARE(DayCount::toDate(plan.toAdd[0].Date), expected);
    }

    // Values a record cannot mean are bad rows; the largest the forms show still read.
    void values_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("reason"); // empty: read
        // A header with cardio columns and the start of one row (date and start time). The cardio
        // rows below append duration, empty fields, the kind "cardio", a name, distance, calories,
        // cardio start and cardio duration.
        const QByteArray fortavo = "Date,Start time,Duration,Body part,Type of training,Comment,Kind,Name,Execution,Sets,"
                                   "Reps,Weight,Distance,Calories,Cardio start time,Cardio duration\n2024-03-04,08:00:00,";
        // Of a workout's duration, only a negative one refuses the row; anything longer than 99:59
        // is cut to 99:59.
        QTest::newRow("negative duration") << Head + "2024-03-05,Squat,100,5,-1:30\n" << "duration \"-1:30\" is negative";
        // 35791395 hours is 2,147,483,700 minutes, just above the int maximum of 2,147,483,647, so
        // the cut must happen without the minute count overflowing.
        QTest::newRow("duration overflowing int, cut to 99:59") << Head + "2024-03-05,Squat,100,5,35791395:00\n" << QString();
        QTest::newRow("hours overflowing int, cut to 99:59") << Head + "2024-03-05,Squat,100,5,2147483647h\n" << QString();
        // 100:00 is one minute past 99:59, the smallest duration that gets cut.
        QTest::newRow("100 hours, cut to 99:59") << Head + "2024-03-05,Squat,100,5,100:00\n" << QString();
        QTest::newRow("99:59 reads") << Head + "2024-03-05,Squat,100,5,99:59\n" << QString();
        // 1e39 is above the largest float (about 3.4e38), so a single-precision weight cannot hold
        // it.
        QTest::newRow("weight beyond a single") << Head + "2024-03-05,Squat,1e39,5,\n" << "weight \"1e39\" is too large";
        QTest::newRow("negative weight") << Head + "2024-03-05,Squat,-5,5,\n" << "weight \"-5\" is negative";
        QTest::newRow("negative cardio duration") << fortavo + "1:00,,,,cardio,Running,,,,,1000,10,08:00:00,-0:30\n"
                                                  << "duration \"-0:30\" is negative";
        // Unlike a workout's duration, a cardio duration longer than 99:59 refuses the row. 360000
        // seconds is exactly 100 hours.
        QTest::newRow("cardio seconds beyond 99:59") << QByteArray("Date,Exercise,Distance,Seconds,Reps\n2024-03-05,Run,5,360000,\n")
                                                     << "duration \"360000\" is longer than 99:59, the longest a workout form shows";
        QTest::newRow("negative cardio time") << QByteArray("Date,Exercise,Distance,Seconds,Reps\n2024-03-05,Run,5,-1:00,\n")
                                              << "time \"-1:00\" is negative";
        // Zero minutes with a minus sign still counts as negative, so the sign is seen even though
        // the minutes are 0.
        QTest::newRow("minus zero minutes as a time") << QByteArray("Date,Exercise,Distance,Seconds,Reps\n2024-03-05,Run,5,-0:30,\n")
                                                      << "time \"-0:30\" is negative";
        // A record stores a distance in 16 bits.
        QTest::newRow("65535 m reads") << QByteArray("Date,Exercise,Distance (m),Seconds,Reps\n2024-03-05,Run,65535,600,\n")
                                       << QString();
        // 65536 is one above the largest 16-bit unsigned value, the first distance that cannot be
        // stored.
        QTest::newRow("65536 m") << QByteArray("Date,Exercise,Distance (m),Seconds,Reps\n2024-03-05,Run,65536,600,\n")
                                 << "distance of 65536 m is above 65535 m";
        // The whole field must be a number; a unit written after it makes the row bad rather than
        // being stripped.
        QTest::newRow("weight followed by its unit") << Head + "2024-03-05,Squat,100kg,5,\n" << "weight \"100kg\" is not a number";
        QTest::newRow("reps, a space and more") << Head + "2024-03-05,Squat,100,5 x,\n" << "reps \"5 x\" is not a number";
        // 1e300 parses as a number but is far above 255, the reps limit in the reason, and must
        // not overflow on the way there.
        QTest::newRow("reps beyond int") << Head + "2024-03-05,Squat,100,1e300,\n" << "1e300 reps are above 255";
        // 68 zeros then "1.5" makes 71 characters. The length alone must not refuse it; readValues
        // shows it reads as 1.5.
        const QByteArray longNumber = QByteArray(68, '0') + "1.5";
        QTest::newRow("number of 71 characters") << Head + "2024-03-05,Squat," + longNumber + ",5,\n" << QString();
        // A non-number of the same length is quoted whole in the reason, with nothing cut.
        QTest::newRow("non-number of 71 characters")
            << Head + "2024-03-05,Squat," + QByteArray(70, '1') + "x,5,\n"
            << QStringLiteral("weight \"%1x\" is not a number").arg(QString(70, u'1'));
    }
    void values()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, reason);
        const CsvImport::Plan plan = planOf(csv);
        if (reason.isEmpty()) {
            QCOMPARE(plan.problems.size(), 0);
            QCOMPARE(plan.toAdd.size(), 1);
            return;
        }
        QCOMPARE(plan.toAdd.size(), 0);
        QCOMPARE(plan.problems.size(), 1);
        QCOMPARE(plan.problems[0].line, 2);
        QCOMPARE(plan.problems[0].reason, reason);
    }

    // Checks the values that read at their limits, as stored in the records.
    void readValues()
    {
        const CsvImport::Plan plan = planOf(Head + "2024-03-05 08:00:00,Squat," + QByteArray(68, '0') + "1.5,5,99:59\n"
                                            "2024-03-06 08:00:00,Dips,-0,12,\n");
        QCOMPARE(plan.toAdd.size(), 2);
        QCOMPARE(plan.toAdd[0].Exercises[0].Weight, 1.5f);
        // A duration is stored as a float of hours and minutes, so 99:59 becomes 99.59.
        QCOMPARE(plan.toAdd[0].Duration, 99.59f);
        QCOMPARE(plan.durationsCut, 0); // the longest duration a form shows is no cut one
        QCOMPARE(plan.toAdd[1].Exercises[0].Weight, 0.0f);
        // QCOMPARE treats -0.0f and 0.0f as equal, so only the sign bit shows that "-0" is stored
        // as +0.
        QVERIFY(!std::signbit(plan.toAdd[1].Exercises[0].Weight)); // "-0" is bodyweight, stored as 0
    }

    // The program's own export of workouts it cannot confuse with each other: import into
    // an empty file gives them back, import into the file they came from adds nothing.
    void ownExportRoundTrip_data()
    {
        using namespace WorkoutBuilder;
        QTest::addColumn<QList<WorkoutRecord>>("workouts");
        // morning and evening share the date and time and differ in body part and comment, so
        // their keys must keep them apart.
        WorkoutRecord morning = workout(QDate(2024, 3, 4), "Chest", 2);
        morning.Comment = "morning";
        WorkoutRecord evening = workout(QDate(2024, 3, 4), "Back", 1);
        evening.Comment = "evening";
        QTest::newRow("two workouts at the same date and time") << QList<WorkoutRecord>{morning, evening};
        // a and b are copies of morning with the same exercise; only b's Duration differs, so the
        // duration must be part of what tells workouts apart.
        WorkoutRecord a = morning, b = morning;
        a.Exercises = {exercise("Bench press", 3, 10, 52.5f)};
        b.Duration = 1.05f;
        b.Exercises = {exercise("Bench press", 3, 10, 52.5f)};
        QTest::newRow("differing in the duration only") << QList<WorkoutRecord>{a, b};
        WorkoutRecord spaced = workout(QDate(2024, 3, 5));
        // 49 letters and a space make 50 characters.
        spaced.Exercises = {exercise(QString(49, u'A') + u' ', 3, 10, 50.0f)}; // what a cut to 50 can leave
        spaced.Bodypart = "Upper body ";
        QTest::newRow("texts ending with a space") << QList<WorkoutRecord>{spaced};
        WorkoutRecord negativeZero = workout(QDate(2024, 3, 6));
        // A stored -0 weight must export in a form that imports without a problem.
        negativeZero.Exercises = {exercise("Dips", 2, 12, -0.0f)};
        QTest::newRow("weight -0") << QList<WorkoutRecord>{negativeZero};
    }
    void ownExportRoundTrip()
    {
        QFETCH(QList<WorkoutRecord>, workouts);
        TestEnvironment env;
        const QByteArray csv = exported(env, workouts);

        const CsvImport::Plan intoEmpty = planOf(csv);
        QCOMPARE(intoEmpty.problems.size(), 0);
        QCOMPARE(intoEmpty.toAdd.size(), workouts.size());
        for (qsizetype i = 0; i < workouts.size(); ++i) {
            // The importer trims the body part, so "Upper body " returns as "Upper body".
            QCOMPARE(intoEmpty.toAdd[i].Bodypart, workouts[i].Bodypart.trimmed());
            QCOMPARE(intoEmpty.toAdd[i].TrainingType, workouts[i].TrainingType);
            QCOMPARE(intoEmpty.toAdd[i].Comment, workouts[i].Comment);
            QCOMPARE(intoEmpty.toAdd[i].Exercises.size(), workouts[i].Exercises.size());
        }
        // The source's own keys as present: every workout must be skipped and counted as such.
        const CsvImport::Plan intoSource = planOf(csv, keysOf(workouts));
        QCOMPARE(intoSource.toAdd.size(), 0);
        QCOMPARE(intoSource.skippedAsPresent, workouts.size());
    }

    // The importer's own cut to 50 characters leaves no space at the end, so the export
    // of what it stored imports as present.
    void cutNameImportsTwiceAsOne()
    {
        TestEnvironment env;
        // 49 letters, a space and "BC" make 52 characters. The cut to 50 leaves 49 letters and a
        // space, and that space is trimmed, as the next check shows.
        const QByteArray name = QByteArray(49, 'A') + " BC";
        const CsvImport::Plan first = planOf(Head + "2024-03-05 08:00:00," + name + ",100,5,\n");
        QCOMPARE(first.toAdd[0].Exercises[0].Name, QString(49, u'A'));
        // The export of what the first plan stored, imported with those records' keys, must match
        // every key, so nothing is added twice.
        const CsvImport::Plan again = planOf(exported(env, first.toAdd), keysOf(first.toAdd));
        QCOMPARE(again.toAdd.size(), 0);
    }

    // Names of workouts already present that the exercise list lacks are added too, as
    // an import stopped between the two files leaves them.
    void namesOfPresentWorkoutsAreAdded()
    {
        // Two workouts: Squat on one day and Dips on the next.
        const QByteArray csv = Head + "2024-03-05 08:00:00,Squat,100,5,\n2024-03-06 08:00:00,Dips,0,12,\n";
        const CsvImport::Plan first = planOf(csv);
        QList<WorkoutRecord> present = first.toAdd;
        // Only Squat's workout counts as present.
        present.removeLast();
        // Only "Bench press" is known, so Squat is a new name even though its workout is skipped,
        // and Dips is new with its added workout.
        const CsvImport::Plan again = planOf(csv, keysOf(present), {"Bench press"});
        QCOMPARE(again.toAdd.size(), 1);
        QCOMPARE(again.newExercises, (QStringList{"Dips", "Squat"}));
        // With both workouts present and both names known, no name is new.
        QCOMPARE(planOf(csv, keysOf(first.toAdd), {"Squat", "Dips"}).newExercises, QStringList());
    }

    // A failed write of the workouts leaves no exercise list behind.
    void failedImportCreatesNoExerciseList()
    {
        TestEnvironment env;
        // The training file is opened inside a subfolder, then the file and the folder are
        // removed, so the write through the open file is expected to fail.
        QDir(env.folder()).mkpath("gone");
        const CsvImport::Plan plan = planOf(Head + "2024-03-05 08:00:00,Squat,100,5,\n");
        TrainingFile training;
        training.open(env.path("gone/w.dat"));
        QVERIFY(QFile::remove(env.path("gone/w.dat")));
        QVERIFY(QDir(env.folder()).rmdir("gone"));
        ExerciseFile exercises;
        // apply must throw IoError, and exercises.dat must not exist afterwards.
        QVERIFY_THROWS_EXCEPTION(IoError, CsvImport::apply(plan, training, exercises, env.path("exercises.dat")));
        QVERIFY(!QFile::exists(env.path("exercises.dat")));
    }

    // A training file open read-only, because another copy of the program has it, takes
    // no import: the other copy's file stays as it is.
    void importIntoAReadOnlyTrainingFileIsRefused()
    {
        TestEnvironment env;
        // An empty training file, so its bytes after the import show whether anything was written.
        env.writeFile("w.dat", QByteArray());
        TrainingFile holder, training;
        // The first openForEditing of the path gets read-write; the second, while holder keeps it,
        // gets read-only.
        QCOMPARE(holder.openForEditing(env.path("w.dat")), TrainingFile::Access::ReadWrite);
        QCOMPARE(training.openForEditing(env.path("w.dat")), TrainingFile::Access::ReadOnly);
        try {
            // No exercise list is passed; the refusal must come from the read-only training file.
            CsvImport::apply(planOf(Head + "2024-03-05 08:00:00,Squat,100,5,\n"), training, nullptr);
            QFAIL("the import wrote a training file open read-only");
        } catch (const IoError &e) {
            QVERIFY2(e.message().contains("open read-only"), qPrintable(e.message()));
        }
        QCOMPARE(env.readFile("w.dat"), QByteArray());
        // holder must see no change from outside, so the refusal left the file untouched.
        QVERIFY(!holder.changedOutside());
    }
};

// Generates a main that runs every private slot under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCsvInputs)
#include "tst_csvinputs.moc"
