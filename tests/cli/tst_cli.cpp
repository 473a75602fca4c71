/*
 * Runs the fortavo-cli program through runCli and checks its standard output, standard error and
 * exit status. The tests cover listing workouts from a configured or a given training file, the
 * usage and failure messages with their statuses, and the top-level help. Workout files are
 * written from date and body-part pairs by workouts().
 */
#include "support/CliRunner.h"
#include "support/TestEnvironment.h"
#include "support/WorkoutBuilder.h"

#include <QTest>

namespace {
// Builds a workout file's bytes with one record per pair, in the given order, each record made by
// WorkoutBuilder::workout.
QByteArray workouts(const QList<QPair<QDate, QString>> &days)
{
    QList<WorkoutRecord> records;
    for (const auto &[day, bodypart] : days)
        records << WorkoutBuilder::workout(day, bodypart);
    return WorkoutBuilder::fileBytes(records);
}
}

class TestCli : public QObject {
    Q_OBJECT
private slots:
    void listsWorkoutsWithSeparators()
    {
        TestEnvironment env;
        // The type-of-training list begins with an empty entry, and each listed workout shows
        // "Heavy", the list's third item; --date-format gives the dates as dd/MM/yyyy.
        env.writeFile("init.ini", "[Lists]\nType_training=,Light,Heavy\n[Program]\nTraining_file=w.dat\n");
        env.writeFile("w.dat", workouts({{{2009, 3, 6}, "Chest"}, {{2009, 3, 9}, "Back"}}));
        const CliRun run = runCli({"--folder", env.folder(), "--date-format", "dd/MM/yyyy", "list"});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        // The two workouts are printed with a line of dashes between them and none after the last.
        QCOMPARE(run.out, QStringLiteral("06/03/2009 - Chest (Heavy)\n-----------------\n09/03/2009 - Back (Heavy)\n"));
    }

    void trainingOptionAndDefaultsWithoutConfiguration()
    {
        TestEnvironment env;
        env.writeFile("other.dat", workouts({{{2009, 3, 12}, "Legs"}}));
        // No init.ini: the default type-of-training list names index 2.
        const CliRun run = runCli({"--folder", env.folder(), "--training", env.path("other.dat"), "--date-format",
                             "d.M.yyyy", "list"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("12.3.2009 - Legs (Heavy)\n"));
    }

    void errorsAndUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // Status 1 is for work that failed, such as a missing file, and status 2 is for a wrong
        // command line.
        QTest::newRow("missing training file") << QStringList{"--training", "/nonexistent/w.dat", "list"} << 1
                                               << "does not exist";
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << "Unknown command 'frobnicate'";
        QTest::newRow("no command") << QStringList{} << 2 << "No command given.";
        QTest::newRow("option without value") << QStringList{"--folder"} << 2 << "--folder needs a value.";
        QTest::newRow("decimal separator of two characters")
            << QStringList{"--decimal-separator", ".,", "list"} << 2
            << "The decimal separator must be one character, not '.,'.";
        QTest::newRow("list with arguments") << QStringList{"list", "3"} << 2 << "Usage: fortavo-cli [OPTIONS] list\nTry 'fortavo-cli list --help'.";
    }
    void errorsAndUsage()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        const CliRun run = runCli(args);
        QCOMPARE(run.status, status);
        // Each message need only appear somewhere within standard error, and on any error standard
        // output must stay empty.
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(run.out, QString());
    }

    void helpListsTheCommands()
    {
        const CliRun run = runCli({"--help"});
        QCOMPARE(run.status, 0);
        // Entries in the command list are indented by two spaces, so "  list " matches the list
        // command's entry rather than the word appearing elsewhere.
        QVERIFY(run.out.contains("  list "));
        QVERIFY(run.out.contains("--decimal-separator"));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
