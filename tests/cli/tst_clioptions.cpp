// fortavo-cli's arguments as Unix tools take them: an option is never a file name, "--"
// ends the options, and the exit status says done (0), failed (1) or a usage error (2)
// alike for every command.

#include "store/TrainingFile.h"
#include "support/CliRunner.h"
#include "support/TestEnvironment.h"
#include "support/WorkoutBuilder.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace WorkoutBuilder;

namespace {
// Lists every file name in the test folder, hidden and system ones included, and sorts them so
// that two listings compare equal whatever order the directory returns. Only names are compared,
// so a refused command must neither add nor remove a file.
QStringList filesIn(const TestEnvironment &env)
{
    QStringList files = QDir(env.folder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    files.sort();
    return files;
}
}

class TestCliOptions : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    // Qt Test calls init before each test function. Replacing the pointer destroys the previous
    // environment, so every test starts from two workouts (1 and 4 March 2024) in workouts.dat and
    // an in.csv holding one readable Squat row.
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        env->writeFile("workouts.dat",
                       fileBytes({workout(QDate(2024, 3, 1), "Legs", 2, {exercise("Squat", 3, 5, 100.0f)}),
                                  workout(QDate(2024, 3, 4), "Chest", 2, {exercise("Bench press", 3, 8, 60.0f)})}));
        env->writeFile("in.csv", "Date,Exercise,Weight,Reps\n2024-06-01,Squat,100,5\n");
    }

    // An argument that begins with "-" where a file (or any operand) is expected is an
    // unknown option: a usage error that names it, and no file is written or read.
    void unknownOptionsRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("export-csv") << QStringList{"export-csv", "--out"} << "export-csv: unknown option '--out'";
        QTest::newRow("export-csv, a single dash") << QStringList{"export-csv", "-o"} << "export-csv: unknown option '-o'";
        QTest::newRow("import-csv") << QStringList{"import-csv", "--dryrun", "in.csv"} << "import-csv: unknown option '--dryrun'";
        QTest::newRow("export-text") << QStringList{"export-text", "1", "--text"} << "export-text: unknown option '--text'";
        QTest::newRow("export-stats") << QStringList{"export-stats", "-x"} << "export-stats: unknown option '-x'";
        QTest::newRow("export-html") << QStringList{"export-html", "1", "-p.html"} << "export-html: unknown option '-p.html'";
        QTest::newRow("exercise-graph") << QStringList{"exercise-graph", "Squat", "--png"}
                                        << "exercise-graph: unknown option '--png'";
        QTest::newRow("convert") << QStringList{"convert", "--keep"} << "convert: unknown option '--keep'";
        QTest::newRow("run") << QStringList{"run", "--verbose", "s.fvs"} << "run: unknown option '--verbose'";
        QTest::newRow("week") << QStringList{"week", "-1"} << "week: unknown option '-1'";
        // "--sets" is an option of export-csv (see the rows below and endOfOptions). export-text
        // still refuses it, even after both of its operands have been given.
        QTest::newRow("an option of another command") << QStringList{"export-text", "1", "out.txt", "--sets"}
                                                      << "export-text: unknown option '--sets'";
        // A trailing option with no value is reported with the values it takes, rather than as an
        // unknown option.
        QTest::newRow("a value missing") << QStringList{"import-csv", "in.csv", "--unit"}
                                         << "import-csv: --unit needs a value (kg|lbs)";
        // A repeated flag is a usage error too, although it would change nothing.
        QTest::newRow("an option given twice") << QStringList{"export-csv", "out.csv", "--sets", "--sets"}
                                               << "export-csv: --sets is given twice";
    }
    void unknownOptionsRefused()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        // The listing is taken before the run so that any file created or removed by a refused
        // command shows up as a difference.
        const QStringList before = filesIn(*env);
        const CliRun run = runCliOver(*env, args);
        // Every refusal ends with the same hint, built from the command name; for example
        // args.first() "export-csv" gives "Try 'fortavo-cli export-csv --help'.". The status is
        // always 2.
        checkFailure(run, 2, message + "\nTry 'fortavo-cli " + args.first() + " --help'.\n");
        QCOMPARE(filesIn(*env), before);
    }

    // After "--" an argument that begins with "-" is a file name.
    void endOfOptions()
    {
        // "--sets" comes before "--" and is still read as an option; only "-odd.csv" after it is
        // taken as the file name.
        CliRun run = runCliOver(*env, {"export-csv", "--sets", "--", "-odd.csv"});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        // "Date,Workout Name," is the header of the per-set layout that --sets chose.
        QVERIFY(env->readFile("-odd.csv").startsWith("Date,Workout Name,"));
        // The file just exported is read back from the same training file, so the dry run finds
        // both workouts already present, and the leading dash of the name is again no option.
        run = runCliOver(*env, {"import-csv", "--dry-run", "--", "-odd.csv"});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains("Workouts skipped as already present: 2\n"), qPrintable(run.out));
        // Neither "-" nor "--help" are options after it.
        run = runCliOver(*env, {"export-csv", "--", "--help"});
        QCOMPARE(run.status, 0);
        // Without --sets the export uses the workout layout, whose header begins "Date,Start
        // time,", and it is written to a file literally named "--help".
        QVERIFY(env->readFile("--help").startsWith("Date,Start time,"));
    }

    // The same statuses for the same kind of outcome, whichever command it is.
    void exitStatuses_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("csv"); // written as in.csv when given
        QTest::addColumn<int>("status");
        // The first data row reads; the second has the date "soon", which cannot be parsed.
        const QByteArray unreadable = "Date,Exercise,Weight,Reps\n2024-06-01,Squat,100,5\nsoon,Squat,100,5\n";
        QTest::newRow("done: list") << QStringList{"list"} << QByteArray() << 0;
        QTest::newRow("done: import") << QStringList{"import-csv", "in.csv"} << QByteArray() << 0;
        // Only reporting unreadable rows is still success: status 0. The real import of the same
        // file below is status 1.
        QTest::newRow("done: a dry run that finds unreadable rows") << QStringList{"import-csv", "--dry-run", "in.csv"}
                                                                    << unreadable << 0;
        QTest::newRow("failed: an import that leaves out unreadable rows") << QStringList{"import-csv", "in.csv"}
                                                                           << unreadable << 1;
        QTest::newRow("failed: a refused CSV file") << QStringList{"import-csv", "in.csv"} << QByteArray("a;b\n1;2\n") << 1;
        // A missing input file is a failure (1), not a usage error (2).
        QTest::newRow("failed: a file that is not there") << QStringList{"import-csv", "absent.csv"} << QByteArray() << 1;
        QTest::newRow("failed: a write into a missing folder") << QStringList{"export-csv", "no/such/folder.csv"}
                                                               << QByteArray() << 1;
        QTest::newRow("failed: an unknown exercise") << QStringList{"records", "--exercise", "Curl"} << QByteArray() << 1;
        QTest::newRow("usage: an unknown command") << QStringList{"frobnicate"} << QByteArray() << 2;
        QTest::newRow("usage: an unknown option") << QStringList{"list", "--all"} << QByteArray() << 2;
        QTest::newRow("usage: a missing operand") << QStringList{"export-text", "1"} << QByteArray() << 2;
        QTest::newRow("usage: a wrong value") << QStringList{"import-csv", "in.csv", "--unit", "st"} << QByteArray() << 2;
        // The environment holds only two workouts, so 9 names none. That counts as a usage error,
        // not a failure.
        QTest::newRow("usage: no such workout") << QStringList{"week", "9"} << QByteArray() << 2;
        QTest::newRow("usage: a second script from standard input") << QStringList{"run", "-", "-"} << QByteArray() << 2;
        QTest::newRow("usage: convert standard input") << QStringList{"convert", "-"} << QByteArray() << 2;
    }
    void exitStatuses()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, csv);
        QFETCH(int, status);
        // An empty csv cell keeps the in.csv written by init.
        if (!csv.isEmpty())
            env->writeFile("in.csv", csv);
        const CliRun run = runCliOver(*env, args);
        QCOMPARE(run.status, status);
        // Standard error is empty exactly when the status is 0. Every failure and usage error
        // explains itself there, and a success prints nothing to it.
        QCOMPARE(run.err.isEmpty(), status == 0);
        // A usage error writes nothing to standard output at all.
        if (status == 2)
            QCOMPARE(run.out, QString());
    }

    // An import that leaves out rows still adds what it could read, and says why it
    // failed on standard error.
    void importWithUnreadableRows()
    {
        env->writeFile("in.csv", "Date,Exercise,Weight,Reps\n2024-06-01,Squat,100,5\nsoon,Squat,100,5\n");
        const CliRun run = runCliOver(*env, {"import-csv", "in.csv"});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.out.contains("  line 3: date \"soon\" is not a date\n"), qPrintable(run.out));
        QVERIFY2(run.err.startsWith("import-csv: 1 rows could not be read and were left out"), qPrintable(run.err));
        TrainingFile training;
        training.open(env->path("workouts.dat"), TrainingFile::Access::ReadOnly);
        // Two workouts from init plus the one readable row give 3 records: the row is added even
        // though the status is 1.
        QCOMPARE(training.RecordCount(), 3);
    }
};

// Provides main() with a non-GUI application object, since these tests only run the command-line
// program.
QTEST_GUILESS_MAIN(TestCliOptions)
#include "tst_clioptions.moc"
