// Where fortavo-cli reads and writes: "-" as standard input and output, targets that
// are no regular file (a pipe, /dev/null, a FIFO, an open descriptor), a reader that
// closes the pipe early, a standard output that fails, and regular files that are still
// replaced whole.

#include "store/TrainingFile.h"
#include "support/CliRunner.h"
#include "support/TestEnvironment.h"
#include "support/WorkoutBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>

using namespace WorkoutBuilder;

namespace {
const QByteArray Template = "<html><body>\r\n$\r\n</body></html>\r\n";
const QByteArray Csv = "Date,Exercise,Weight,Reps\n2024-06-01 08:00:00,Squat,100,5\n2024-06-01 08:00:00,Squat,100,5\n"
                       "2024-06-03 18:00:00,Bench press,60,8\n";

// count workouts of three Squat sets each, one a day from 1 March 2024.
QByteArray trainingFile(int count)
{
    QList<WorkoutRecord> records;
    for (int i = 0; i < count; ++i)
        records << workout(QDate(2024, 3, 1).addDays(i), QStringLiteral("Legs"), 2,
                           {exercise(QStringLiteral("Squat"), 3, 5, 80.0f + float(i % 20))});
    return fileBytes(records);
}

// fortavo-cli over the test's training file, run by bash with the shell text after it,
// e.g. "| head -c 100" or ">> f"; with pipefail, the status is fortavo-cli's. A run
// that does not end is stopped after 45 seconds (status 124).
CliRun bash(const TestEnvironment &env, const QStringList &args, const QString &shellTail)
{
    QProcess process;
    process.setWorkingDirectory(env.folder());
    const QStringList cli = QStringList{cliProgram(), "--folder", env.folder(), "--training", env.path("workouts.dat")} + args;
    process.start(QStringLiteral("bash"),
                  QStringList{"-c", QStringLiteral("set -o pipefail; timeout 45 \"$@\" ") + shellTail, "bash"} + cli);
    CliRun run;
    if (!process.waitForFinished(60000))
        return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.outBytes = process.readAllStandardOutput();
    run.out = QString::fromUtf8(run.outBytes);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QStringList leftoverTemporaries(const TestEnvironment &env)
{
    return QDir(env.folder()).entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden | QDir::System);
}

mode_t fileType(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}
}

class TestCliStreams : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        env->writeFile("workouts.dat", trainingFile(3));
        env->writeFile("t.html", Template);
        env->writeFile("in.csv", Csv);
        env->writeFile("s.fvs", "output(\"from the script\")\n");
    }

    // Each command with "-" gives on standard output the bytes it writes to a file, or
    // takes from standard input what it reads from a file.
    void dashIsStandardInputOrOutput_data()
    {
        QTest::addColumn<QStringList>("withDash");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("withFile"); // writes "out"
        QTest::newRow("export-csv") << QStringList{"export-csv", "-"} << QByteArray() << QStringList{"export-csv", "out"};
        QTest::newRow("export-csv --sets") << QStringList{"export-csv", "-", "--sets"} << QByteArray()
                                           << QStringList{"export-csv", "out", "--sets"};
        QTest::newRow("export-text") << QStringList{"export-text", "2", "-"} << QByteArray()
                                     << QStringList{"export-text", "2", "out"};
        QTest::newRow("export-html") << QStringList{"export-html", "2", "-", "--template", "t.html"} << QByteArray()
                                     << QStringList{"export-html", "2", "out", "--template", "t.html"};
        QTest::newRow("export-html, template from standard input")
            << QStringList{"export-html", "2", "-", "--template", "-"} << Template
            << QStringList{"export-html", "2", "out", "--template", "t.html"};
        QTest::newRow("export-stats") << QStringList{"export-stats", "-"} << QByteArray() << QStringList{"export-stats", "out"};
        QTest::newRow("progress --png") << QStringList{"progress", "--exercise", "Squat", "--png", "-"} << QByteArray()
                                        << QStringList{"progress", "--exercise", "Squat", "--png", "out"};
        QTest::newRow("exercise-graph") << QStringList{"exercise-graph", "Squat", "-"} << QByteArray()
                                        << QStringList{"exercise-graph", "Squat", "out"};
        QTest::newRow("run, script from standard input") << QStringList{"run", "-"} << QByteArray("output(\"from the script\")\n")
                                                         << QStringList{"run", "s.fvs"};
    }
    void dashIsStandardInputOrOutput()
    {
        QFETCH(QStringList, withDash);
        QFETCH(QByteArray, input);
        QFETCH(QStringList, withFile);
        const CliRun toFile = runCliOver(*env, withFile);
        QCOMPARE(toFile.err, QString());
        QCOMPARE(toFile.status, 0);
        const QByteArray expected = QFile::exists(env->path("out")) ? env->readFile("out") : toFile.outBytes;
        QVERIFY(!expected.isEmpty());
        QVERIFY(QFile::remove(env->path("out")) || withFile.first() == u"run");

        const CliRun dash = runCliOver(*env, withDash, input);
        QCOMPARE(dash.err, QString());
        QCOMPARE(dash.status, 0);
        QCOMPARE(dash.outBytes, expected);
        QVERIFY2(!QFileInfo::exists(env->path("-")), "no file named \"-\"");
        QVERIFY(!QFileInfo::exists(env->path("out")));
    }

    // import-csv - reads standard input into the same records as the file gives.
    void importFromStandardInput()
    {
        const QStringList base{"--folder", env->folder(), "--training"};
        const CliRun fromFile = runCli(base + QStringList{env->path("a.dat"), "import-csv", "in.csv"}, env->folder());
        const CliRun fromInput = runCli(base + QStringList{env->path("b.dat"), "import-csv", "-"}, env->folder(), Csv);
        QCOMPARE(fromInput.err, QString());
        QCOMPARE(fromInput.status, 0);
        QVERIFY2(fromInput.out.contains("Workouts to add: 2\n"), qPrintable(fromInput.out));
        QCOMPARE(fromFile.status, 0);
        QCOMPARE(env->readFile("b.dat"), env->readFile("a.dat"));
        QCOMPARE(env->readFile("b.dat").size(), 2 * WorkoutRecord::Size);
    }

    // A reader that closes the pipe after a few bytes ends the command quietly with
    // status 0, however much it had still to write; a file being written meanwhile is
    // written whole.
    void readerClosesThePipeEarly_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("export-csv -") << QStringList{"export-csv", "-"};
        QTest::newRow("export-csv /dev/stdout") << QStringList{"export-csv", "/dev/stdout"};
        QTest::newRow("list") << QStringList{"list"};
        QTest::newRow("a script that never stops writing") << QStringList{"run", "loop.fvs"};
        QTest::newRow("import-csv while its report is cut") << QStringList{"import-csv", "big.csv"};
    }
    void readerClosesThePipeEarly()
    {
        QFETCH(QStringList, args);
        env->writeFile("workouts.dat", trainingFile(3000)); // well beyond a pipe's 64 KiB
        env->writeFile("loop.fvs", "while 1<2\noutput(\"line after line\")\nendwhile\n");
        QByteArray big = "Date,Exercise,Weight,Reps\n";
        for (int i = 0; i < 3000; ++i)
            big += QDate(2030, 1, 1).addDays(i).toString(Qt::ISODate).toLatin1() + " 07:00:00,Exercise " + QByteArray::number(i) + ",10,5\n";
        env->writeFile("big.csv", big);

        const CliRun run = bash(*env, args, QStringLiteral("| head -c 100 > /dev/null"));
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(leftoverTemporaries(*env), QStringList());
        TrainingFile training;
        training.open(env->path("workouts.dat"), TrainingFile::Access::ReadOnly);
        QCOMPARE(training.RecordCount(), args.first() == u"import-csv" ? 6000 : 3000);
    }

    // A target that is no regular file is written straight through and stays what it
    // was; the bytes are those of a regular export.
    void targetsThatAreNoRegularFile()
    {
        QVERIFY(runCliOver(*env, {"export-csv", "regular.csv"}).status == 0);
        const QByteArray expected = env->readFile("regular.csv");

        // The null device. Where the test may make devices (as root, who could also
        // replace the system's /dev/null by mistake), one of its own in its folder.
        QString null = env->path("null");
        if (::mknod(QFile::encodeName(null).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            null = QStringLiteral("/dev/null");
        CliRun run = runCliOver(*env, {"export-csv", null});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(fileType(null), mode_t(S_IFCHR));

        // /dev/stdout into a pipe (the test reads fortavo-cli's output through one).
        run = runCliOver(*env, {"export-csv", "/dev/stdout"});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.outBytes, expected);

        const QString fifo = env->path("fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QProcess cli;
        cli.setWorkingDirectory(env->folder());
        cli.start(cliProgram(), {"--folder", env->folder(), "--training", env->path("workouts.dat"), "export-csv", "fifo"});
        QFile reader(fifo);
        QVERIFY(reader.open(QIODevice::ReadOnly)); // waits for the writer
        const QByteArray fromFifo = reader.readAll();
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(fromFifo, expected);
        QCOMPARE(fileType(fifo), mode_t(S_IFIFO));
        QCOMPARE(leftoverTemporaries(*env), QStringList());
    }

    // Standard output that the shell opened on a file for appending keeps what it held:
    // the export goes after it, never replacing the file.
    void standardOutputAppendedToAFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("-") << "-";
        QTest::newRow("/dev/stdout") << "/dev/stdout";
        QTest::newRow("/dev/fd/1") << "/dev/fd/1";
    }
    void standardOutputAppendedToAFile()
    {
        QFETCH(QString, target);
        QVERIFY(runCliOver(*env, {"export-csv", "regular.csv"}).status == 0);
        env->writeFile("log", "earlier line\n");
        const CliRun run = bash(*env, {"export-csv", target}, QStringLiteral(">> log"));
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(env->readFile("log"), "earlier line\n" + env->readFile("regular.csv"));
    }

    // A regular file is replaced by a new one once the whole content is written: a
    // second name (hard link) of the old file keeps the old content.
    void regularFileReplacedWhole()
    {
        env->writeFile("out.csv", "old content\n");
        QCOMPARE(::link(QFile::encodeName(env->path("out.csv")).constData(), QFile::encodeName(env->path("old.csv")).constData()), 0);
        const CliRun run = runCliOver(*env, {"export-csv", "out.csv"});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QVERIFY(env->readFile("out.csv").startsWith("Date,Start time,"));
        QCOMPARE(env->readFile("old.csv"), QByteArray("old content\n"));
        QCOMPARE(leftoverTemporaries(*env), QStringList());
    }

    // Standard output that cannot be written (a full disk) is a failure with the
    // system's reason, never a success.
    void standardOutputThatFails_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("list") << QStringList{"list"};
        QTest::newRow("export-csv -") << QStringList{"export-csv", "-"};
        QTest::newRow("export-text N -") << QStringList{"export-text", "1", "-"};
    }
    void standardOutputThatFails()
    {
        QFETCH(QStringList, args);
        const CliRun run = bash(*env, args, QStringLiteral("> /dev/full"));
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, QStringLiteral("Cannot write standard output: No space left on device\n"));
    }
};

QTEST_GUILESS_MAIN(TestCliStreams)
#include "tst_clistreams.moc"
