/*
 * Drives fortavo-cli's import-csv and export-csv on a folder that starts without a training file:
 * a dry run, a real import, a repeated import and an export back to CSV. It also covers how
 * imported rows are counted as workouts and how bad input is refused. Each test makes its own
 * local TestEnvironment and passes its folder with --folder. Each step of the first test therefore
 * depends on the file the previous step wrote.
 */
#include "common/DayCount.h"
#include "store/TrainingFile.h"
#include "support/CliRunner.h"
#include "support/TestEnvironment.h"

#include <QTest>

class TestCsvCli : public QObject {
    Q_OBJECT
    const QByteArray csv = "Date,Exercise,Category,Weight (kgs),Reps\n"
                           "2021-09-09,Squat,Legs,100,5\n"
                           "2021-09-09,Squat,Legs,100,5\n"
                           "2021-09-08,Bench press,Chest,60,8\n"
                           "soon,Squat,Legs,100,5\n";

private slots:
    void importDryRunThenImportThenAgain()
    {
        TestEnvironment env;
        env.writeFile(QStringLiteral("in.csv"), csv);
        const QStringList base{"--folder", env.folder()};

        // The dry run reports what it would do and must not create workouts.dat.
        CliRun run = runCli(base + QStringList{"import-csv", env.path("in.csv"), "--dry-run"});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains("Workouts to add: 2\n"), qPrintable(run.out));
        QVERIFY(run.out.contains("New exercises: Bench press, Squat\n"));
        QVERIFY(run.out.contains("  line 5: date \"soon\" is not a date\n"));
        QVERIFY2(!QFileInfo::exists(env.path("workouts.dat")), "a dry run writes nothing");

        run = runCli(base + QStringList{"import-csv", env.path("in.csv")});
        QCOMPARE(run.status, 1); // the line it could not read is left out
        TrainingFile training;
        training.open(env.path("workouts.dat"), TrainingFile::Access::ReadOnly);
        // Two workouts: the bench press of 8 September and the Squat of 9 September.
        QCOMPARE(training.RecordCount(), 2);
        // The Squat of 9 September is read at index 1, after the earlier bench press.
        const WorkoutRecord squat = training.ReadRecord(1);
        QCOMPARE(DayCount::toDate(squat.Date), QDate(2021, 9, 9));
        QCOMPARE(squat.Exercises.size(), 1);
        // The duplicate rows became one exercise entry with Sets 2 rather than two entries.
        QCOMPARE(int(squat.Exercises[0].Sets), 2);
        // The file is closed before the next run writes to it again.
        training.close();

        run = runCli(base + QStringList{"import-csv", env.path("in.csv")}); // safe to repeat
        QVERIFY(run.out.contains("Workouts to add: 0\n"));
        QVERIFY(run.out.contains("Workouts skipped as already present: 2\n"));
        // The repeated import added nothing: the file is still exactly two records long.
        QCOMPARE(env.readFile("workouts.dat").size(), 2 * WorkoutRecord::Size);

        run = runCli(base + QStringList{"export-csv", env.path("out.csv")});
        QCOMPARE(run.status, 0);
        // With no time in the CSV the start is 00:00:00. The row carries sets 2, reps 5 and weight
        // 100 and ends in CRLF.
        QVERIFY(env.readFile("out.csv").contains("2021-09-09,00:00:00,0:00,,,,exercise,Squat,,2,5,100,,,,\r\n"));
    }

    // The count is of workouts; a workout of more than 20 rows is one workout in two records.
    void importCountsWorkouts()
    {
        TestEnvironment env;
        QByteArray big = "Date,Exercise,Weight,Reps\n";
        // Twenty-one rows with the same timestamp and distinct exercises form one workout, which
        // needs two records.
        for (int i = 1; i <= 21; ++i)
            big += "2021-09-09 08:00:00,Exercise " + QByteArray::number(i) + ",10,5\n";
        env.writeFile(QStringLiteral("in.csv"), big);
        const CliRun run = runCli({"--folder", env.folder(), "import-csv", env.path("in.csv")});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains(QStringLiteral("Imported 1 workouts into \"%1\". (2 records)\n").arg(env.path("workouts.dat"))),
                 qPrintable(run.out));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("status");
        // The length is given explicitly so that the embedded zero bytes stay in the content.
        QTest::newRow("not csv") << QStringList{"import-csv", "in.csv"} << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << 1;
        QTest::newRow("no header") << QStringList{"import-csv", "in.csv"} << QByteArray("a;b\n1;2\n") << 1;
        QTest::newRow("bad unit") << QStringList{"import-csv", "in.csv", "--unit", "st"} << csv << 2;
        // A missing file operand is a usage error (2). Unreadable content (the first two rows) is
        // a failure (1).
        QTest::newRow("no file named") << QStringList{"import-csv"} << csv << 2;
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, content);
        QFETCH(int, status);
        TestEnvironment env;
        env.writeFile(QStringLiteral("in.csv"), content);
        const CliRun run = runCli(QStringList{"--folder", env.folder()} + args, env.folder());
        QCOMPARE(run.status, status);
        // Each refusal, whatever its status, explains itself on standard error.
        QVERIFY(!run.err.isEmpty());
        QVERIFY2(!QFileInfo::exists(env.path("workouts.dat")), "nothing is written");
    }
};

QTEST_GUILESS_MAIN(TestCsvCli)
#include "tst_csvcli.moc"
