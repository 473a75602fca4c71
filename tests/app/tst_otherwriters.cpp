/*
 * Tests what the program does when something else writes its data files: a command-line import run
 * while a window has the file open, a file replaced by rename, and a second running copy on the
 * same folder. Each test builds a fresh folder with makeFolder and starts a Program over it. It
 * then changes files on disk and checks the prompts recorded, what the windows show and what is
 * stored. The rule checked again and again: a save into a file changed outside is refused with an
 * error, the file is read again while the typed form is kept, and the next save adds to the fresh
 * content.
 */
#include "app/Main.h"
#include "app/ProgramWindows.h"
#include "common/DayCount.h"
#include "csv/CsvImport.h"
#include "exercises/ExerciseFile.h"
#include "exercises/Vjezbe.h"
#include "goals/Ciljevi.h"
#include "goals/GoalsFile.h"
#include "support/CliRunner.h"
#include "support/TestEnvironment.h"
#include "support/TestPrompts.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {
// The folder's init.ini: the lists that fill the form's choices, and Training_file naming
// workouts.dat, the file every test writes and reads back.
const QByteArray kIni = "[Lists]\nBodypart=,Chest,Back,Legs\nType_cardio=,Running\n"
                        "Type_training=,Light,Heavy\nType_execution=,Working set\n"
                        "[Program]\nTraining_file=workouts.dat\n";
// Two data rows, so the import preview counts 2 workouts and a forced import takes a one-record
// file to 3.
const QByteArray kCsv = "Date,Exercise,Weight (kgs),Reps\n2021-09-09,Squat,100,5\n2021-09-10,Row,60,8\n";

// Encodes one record per pair, in the given order, with only the date, bodypart and training type
// set, and joins the bytes into a training file; an empty list gives an empty file.
QByteArray workouts(const QList<QPair<QDate, QString>> &days)
{
    QByteArray bytes;
    for (const auto &[day, bodypart] : days) {
        WorkoutRecord r;
        r.Date = DayCount::fromDate(day);
        r.Bodypart = bodypart;
        r.TrainingType = 1;
        bytes += r.encode();
    }
    return bytes;
}

// Reads the training file read-only and returns each record's bodypart in stored order; tests
// compare these lists to see which saves landed and in what order.
QStringList storedBodyparts(const QString &path)
{
    TrainingFile f;
    f.open(path, TrainingFile::Access::ReadOnly);
    QStringList result;
    for (int i = 0; i < f.RecordCount(); ++i)
        result << f.ReadRecord(i).Bodypart;
    return result;
}

// A sync tool's way of writing: a new file renamed over the old one.
void replaceByRename(const TestEnvironment &env, const QString &name, const QByteArray &content)
{
    // The content goes under a second name first; std::rename then moves it over the target, so
    // the path names a different file from the one the program opened.
    env.writeFile(name + ".sync", content);
    QVERIFY(std::rename(QFile::encodeName(env.path(name + ".sync")).constData(),
                        QFile::encodeName(env.path(name)).constData()) == 0);
}

// One running copy of the program on a program folder.
struct Program {
    // Answers and records the windows' prompts; tests read them by kind with texts() and clear
    // them with take().
    TestPrompts prompts;
    // Declared after prompts, so it is destroyed first, while the prompts it was built with still
    // exist.
    std::unique_ptr<ProgramWindows> windows;
    explicit Program(const TestEnvironment &env)
    {
        Q_UNUSED(env);
        windows = std::make_unique<ProgramWindows>(prompts);
        windows->startUp();
    }
    TfrmMain &main() const { return windows->mainWindow(); }
    template <typename T>
    T *child(QWidget &window, const char *name) const
    {
        // Looks the control up by object name anywhere under the window; a missing name ends the
        // whole run through qFatal instead of returning null.
        T *widget = window.findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QAction *action(const char *name) const { return child<QAction>(main(), name); }
    QListWidget *list() const { return child<QListWidget>(main(), "lstProsliTreninzi"); }
    // Only sets the form's date and bodypart; nothing is stored until actSpremi is triggered.
    void fillForm(const QDate &day, const QString &bodypart) const
    {
        child<QDateEdit>(main(), "dtpDatum")->setDate(day);
        child<QComboBox>(main(), "cmbDioTijela")->setCurrentText(bodypart);
    }
    QString formBodypart() const { return child<QComboBox>(main(), "cmbDioTijela")->currentText(); }
};
}

class TestOtherWriters : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    // Replaces env, so each test starts in a new folder with the same settings, license, training
    // bytes and in.csv.
    void makeFolder(const QByteArray &training)
    {
        env = std::make_unique<TestEnvironment>();
        env->writeFile("license.txt", "MIT License\n");
        env->writeFile("init.ini", kIni);
        env->writeFile("workouts.dat", training);
        env->writeFile("in.csv", kCsv);
    }

private slots:
    void initTestCase() { pinRegionalSettings(); }

    void importFromATerminalWhileTheWindowHasTheFile()
    {
        // One stored workout, and a second one typed into the form but not saved.
        makeFolder(workouts({{QDate(2009, 3, 12), "Chest"}}));
        Program program(*env);
        program.fillForm(QDate(2009, 3, 14), "Legs"); // a new workout, not saved yet

        CliRun run = runCli({"--folder", env->folder(), "import-csv", "in.csv"}, env->folder());
        // Status 1 and nothing imported while the window has the file; the error names the file.
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("workouts.dat") && run.err.contains("Fortavo has it open"), qPrintable(run.err));
        QCOMPARE(storedBodyparts(env->path("workouts.dat")), QStringList{"Chest"});

        // With --force the 2 CSV rows are added: 1 + 2 = 3 records.
        run = runCli({"--folder", env->folder(), "import-csv", "in.csv", "--force"}, env->folder());
        QCOMPARE(run.status, 0);
        QCOMPARE(storedBodyparts(env->path("workouts.dat")).size(), 3);

        // The save does not go into the replaced file: it is refused and the file read again.
        program.action("actSpremi")->trigger();
        QCOMPARE(program.prompts.texts("error"), QStringList{"The training file was changed outside Fortavo."});
        QCOMPARE(program.list()->count(), 3);
        QCOMPARE(program.formBodypart(), QStringLiteral("Legs"));
        // Clears the recorded prompts, so the next check sees only the second save's.
        program.prompts.take();

        program.action("actSpremi")->trigger();
        QCOMPARE(program.prompts.texts("error"), QStringList());
        const QStringList stored = storedBodyparts(env->path("workouts.dat"));
        QCOMPARE(stored.size(), 4);
        QCOMPARE(stored.first(), QStringLiteral("Chest"));
        QCOMPARE(stored.last(), QStringLiteral("Legs"));
    }

    // The import's preview waits for the user; a sync tool may replace the training
    // file meanwhile. The import then writes nothing: its records would go after the
    // old content and drop the other writer's workouts.
    void aFileChangedWhileTheImportPreviewIsOpenIsNotOverwritten()
    {
        makeFolder(workouts({{QDate(2009, 3, 12), "Chest"}}));
        Program program(*env);
        const QByteArray theirs = workouts({{QDate(2009, 3, 12), "Chest"}, {QDate(2009, 3, 13), "Back"}});
        int previewed = 0;
        // Runs where the preview would wait for the user: it notes the planned count, replaces the
        // file, then accepts the import.
        program.windows->setImportConfirmation([&](const CsvImport::Plan &plan) {
            previewed = plan.workoutsToAdd;
            replaceByRename(*env, "workouts.dat", theirs);
            return true;
        });
        program.prompts.fileAnswers.enqueue(env->path("in.csv"));
        program.action("actImportCsv")->trigger();
        QCOMPARE(previewed, 2);
        QCOMPARE(program.prompts.texts("error"), QStringList{"The training file was changed outside Fortavo."});
        QCOMPARE(program.prompts.texts("information"), QStringList());
        // Byte for byte the other writer's content: nothing was appended.
        QCOMPARE(env->readFile("workouts.dat"), theirs);
        // The reload arrives later through the event loop, so QTRY keeps polling.
        QTRY_COMPARE(program.list()->count(), 2); // the other writer's workouts are shown
    }

    void anEditedWorkoutThatChangedOutsideIsSavedAsANewOne()
    {
        makeFolder(workouts({{QDate(2009, 3, 12), "Chest"}, {QDate(2009, 3, 13), "Back"}}));
        Program program(*env);
        // Row 1 is the Back workout; ShowWorkout(1) loads it into the form, where it is edited to
        // Legs.
        program.list()->setCurrentRow(1);
        program.main().ShowWorkout(1);
        program.fillForm(QDate(2009, 3, 13), "Legs");
        // Outside, the same second workout now reads Chest.
        replaceByRename(*env, "workouts.dat", workouts({{QDate(2009, 3, 12), "Chest"}, {QDate(2009, 3, 13), "Chest"}}));

        program.action("actSpremi")->trigger();
        QCOMPARE(program.prompts.texts("error"), QStringList{"The training file was changed outside Fortavo."});
        program.prompts.take();
        program.action("actSpremi")->trigger();
        // The edit is not written over the record that changed; after the refused save and the
        // reload, it is added as a third record.
        QCOMPARE(storedBodyparts(env->path("workouts.dat")), (QStringList{"Chest", "Chest", "Legs"}));
    }

    void anOutsideRenameRefreshesTheListAndTheNextSaveGoesToTheNewFile()
    {
        makeFolder(workouts({{QDate(2009, 3, 12), "Chest"}}));
        Program program(*env);
        QCOMPARE(program.list()->count(), 1);
        replaceByRename(*env, "workouts.dat", workouts({{QDate(2009, 3, 12), "Chest"}, {QDate(2009, 3, 13), "Back"}}));
        // Nothing was typed, so the list simply follows the new file without any prompt.
        QTRY_COMPARE(program.list()->count(), 2);
        QVERIFY2(program.prompts.shown.isEmpty(), "nothing was being edited: no message");

        program.fillForm(QDate(2009, 3, 16), "Legs");
        program.action("actSpremi")->trigger();
        // The save adds to the renamed-in content: its two records, then Legs.
        QCOMPARE(storedBodyparts(env->path("workouts.dat")), (QStringList{"Chest", "Back", "Legs"}));

        // The watch is set again on the new file: a second replace is seen as well.
        replaceByRename(*env, "workouts.dat", workouts({{QDate(2009, 3, 12), "Chest"}}));
        QTRY_COMPARE(program.list()->count(), 1);
        // The second refresh raises no error either.
        QCOMPARE(program.prompts.texts("error"), QStringList());
    }

    void aSecondCopyOpensTheFileReadOnlyAndSaysSo()
    {
        makeFolder(workouts({{QDate(2009, 3, 12), "Chest"}}));
        // An empty goals file, so the second copy's goals window has a file to refuse to write.
        env->writeFile("goals.dat", QByteArray());
        Program first(*env);
        Program second(*env);
        const QStringList warnings = second.prompts.texts("warning");
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains("open read-only") && warnings.first().contains("another copy of Fortavo"),
                 qPrintable(warnings.first()));
        second.prompts.take();

        second.fillForm(QDate(2009, 3, 13), "Back");
        second.action("actSpremi")->trigger();
        // The read-only copy's save is refused with one error, and the first copy's save goes
        // through.
        QCOMPARE(second.prompts.texts("error").size(), 1);
        first.fillForm(QDate(2009, 3, 14), "Legs");
        first.action("actSpremi")->trigger();
        QCOMPARE(first.prompts.texts("error"), QStringList());
        QCOMPARE(storedBodyparts(env->path("workouts.dat")), (QStringList{"Chest", "Legs"}));
        // Polled: the second copy picks up the first copy's save.
        QTRY_COMPARE(second.list()->count(), 2); // the read-only copy follows the file

        // The second copy's goals window cannot write the goals file either.
        TfrmCiljevi &goals = second.windows->goalsWindow();
        second.child<QLineEdit>(goals, "edtIme")->setText("Run 10 km");
        QTest::mouseClick(second.child<QPushButton>(goals, "bitSpremi"), Qt::LeftButton);
        QCOMPARE(second.prompts.texts("error").size(), 2);
        QVERIFY(second.prompts.texts("error").last().contains("another copy of Fortavo"));
        // Still empty: the second copy's goal was not written.
        QCOMPARE(env->readFile("goals.dat").size(), 0);
    }

    void goalsChangedOutsideAreReadAgain()
    {
        makeFolder(QByteArray());
        GoalRecord run;
        run.Name = "Run";
        // A deadline 30 days ahead, so the goal appears in lstPending.
        run.Deadline = DayCount::fromDate(QDate::currentDate().addDays(30));
        env->writeFile("goals.dat", run.encode());
        Program program(*env);
        TfrmCiljevi &goals = program.windows->goalsWindow();
        auto *pending = program.child<QListWidget>(goals, "lstPending");
        QCOMPARE(pending->count(), 1);

        // A copy of run, so the goals differ only by name.
        GoalRecord swim = run;
        swim.Name = "Swim";
        replaceByRename(*env, "goals.dat", run.encode() + swim.encode());
        QTRY_COMPARE(pending->count(), 2); // refreshed while idle

        // Changed again and saved into before the watch fires: refused, read again, kept.
        GoalRecord row = run;
        row.Name = "Row";
        // The file is replaced and saved into at once, before the event loop can deliver the
        // change.
        replaceByRename(*env, "goals.dat", run.encode() + swim.encode() + row.encode());
        program.child<QLineEdit>(goals, "edtIme")->setText("Lift");
        QTest::mouseClick(program.child<QPushButton>(goals, "bitSpremi"), Qt::LeftButton);
        QCOMPARE(program.prompts.texts("error"), QStringList{"The goals file was changed outside Fortavo."});
        // The refused save read the file again (Run, Swim, Row) and kept the typed name.
        QCOMPARE(pending->count(), 3);
        QCOMPARE(program.child<QLineEdit>(goals, "edtIme")->text(), QStringLiteral("Lift"));
        program.prompts.take();
        QTest::mouseClick(program.child<QPushButton>(goals, "bitSpremi"), Qt::LeftButton);
        GoalsFile check;
        check.openReadOnly(env->path("goals.dat"));
        // Run, Swim, Row, then Lift added by the second save.
        QCOMPARE(check.RecordCount(), 4);
        QCOMPARE(check.ReadRecord(3).Name, QStringLiteral("Lift"));
    }

    void exerciseListChangedOutsideRefreshesTheChoiceAndASaveKeepsBoth()
    {
        makeFolder(QByteArray());
        env->writeFile("exercises.dat", CatalogExercise{"Squat", "Legs", QString()}.encode());
        Program program(*env);
        auto *choice = program.child<QComboBox>(program.main(), "cmbVjezba");
        QVERIFY(choice->findText("Squat") >= 0);

        replaceByRename(*env, "exercises.dat",
                        CatalogExercise{"Squat", "Legs", QString()}.encode() + CatalogExercise{"Row", "Back", QString()}.encode());
        // The exercise choice follows the file without a save.
        QTRY_VERIFY(choice->findText("Row") >= 0);

        // A save over a list changed meanwhile is refused; the grid gains the new names,
        // so the next save keeps them.
        TfrmVjezbe &exercises = program.windows->exerciseWindow();
        // Queued, so the lambda runs inside showModal's event loop, after the window is up;
        // showModal blocks until reject() closes it.
        QMetaObject::invokeMethod(&exercises, [&] {
            replaceByRename(*env, "exercises.dat",
                            CatalogExercise{"Squat", "Legs", QString()}.encode()
                                + CatalogExercise{"Dip", "Chest", QString()}.encode());
            // Refused because the file now holds Squat and Dip; the grid then holds Squat, Row and
            // Dip, and the second save writes all three.
            exercises.actSpremiExecute();
            QCOMPARE(program.prompts.texts("error"), QStringList{"The exercise list was changed outside Fortavo."});
            program.prompts.take();
            exercises.actSpremiExecute();
            exercises.reject();
        }, Qt::QueuedConnection);
        exercises.showModal();
        ExerciseFile check;
        check.open(env->path("exercises.dat"));
        QStringList names;
        for (const CatalogExercise &e : check.readAll())
            names << e.Name;
        QCOMPARE(names, (QStringList{"Squat", "Row", "Dip"}));
    }
};

// Creates the application and runs every private slot as a test.
QTEST_MAIN(TestOtherWriters)
#include "tst_otherwriters.moc"
