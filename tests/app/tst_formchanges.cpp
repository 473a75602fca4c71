// Changes typed into the main window's form are never dropped without a question: each
// command that replaces the form or ends the program asks first, and the answer decides
// what the training file and the form hold afterwards.

#include "app/Main.h"
#include "app/ProgramWindows.h"
#include "progressview/Napredak.h"
#include "support/WholeProgram.h"
#include "support/WorkoutBuilder.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {
using Press = QuestionBoxes::Press;

// Must match the box text word for word, because every row compares boxes.asked with it.
const QString Question = QStringLiteral("The workout in the form has changes that are not saved. Save them first?");

// How a command is given: a key pressed in the list or in the comment, or no key.
struct Command {
    // Only checked to be non-null in give(), which shows that the command name was found in the
    // table.
    const char *name;
    QKeyCombination key;
    bool fromList;
};

// What the form shows once a command has gone on: the second workout, the pasted copy, an empty
// form, or no window at all.
enum class After { ShowsSecond, ShowsCopied, Empty, Closed };
}

class TestFormChanges : public QObject {
    Q_OBJECT

    std::unique_ptr<WholeProgram> program;

    TfrmMain &main() const { return program->main(); }
    // Finds a widget by object name; the result is nullptr when there is none.
    template <typename T> T *control(const char *name) const { return main().findChild<T *>(QLatin1String(name)); }
    QListWidget *list() const { return control<QListWidget>("lstProsliTreninzi"); }

    // Selects the list line (0: the first workout, 1: the second) and shows it with
    // Enter, as a user does.
    void showLine(int line)
    {
        // The list gets focus first, so that the Enter key reaches the list.
        list()->setFocus(Qt::OtherFocusReason);
        list()->setCurrentRow(line);
        QTest::keyClick(list(), Qt::Key_Return);
    }
    QString savedComment(int record) const
    {
        // Reads the file bytes straight from disk and decodes the slice of the record, so only
        // what the program really wrote is seen.
        return WorkoutRecord::decode(program->env.readFile(QStringLiteral("workouts.dat"))
                                         .mid(record * WorkoutRecord::Size, WorkoutRecord::Size)
                                         .constData())
            .Comment;
    }

    // Gives the command as the row says; the question, if any, is answered by boxes.
    void give(const QString &command)
    {
        // Choosing a workout in the progress window has no key here; the signal is emitted as if
        // the second workout (index 1) had been chosen.
        if (command == QLatin1String("progress")) {
            emit program->windows->progressWindow().workoutChosen(1);
            return;
        }
        // The file dialog of the import is answered from the prompts' fileAnswers queue, which the
        // test fills beforehand.
        if (command == QLatin1String("import")) {
            program->command("actImportCsv")->trigger();
            return;
        }
        static const QHash<QString, Command> keys = {
            {QStringLiteral("view"), {"mniOpenTraining", Qt::Key_Return, true}},
            {QStringLiteral("new workout"), {"actNovi", Qt::CTRL | Qt::Key_N, false}},
            {QStringLiteral("paste"), {"bitPaste", Qt::CTRL | Qt::Key_V, true}},
            {QStringLiteral("new file"), {"actNoviTrening", Qt::ALT | Qt::Key_N, false}},
            {QStringLiteral("open file"), {"actOtvoriTrening", Qt::ALT | Qt::Key_O, false}},
            {QStringLiteral("exit"), {"actIzadji", Qt::ALT | Qt::Key_F4, false}},
        };
        // An unknown command gives a default Command with a null name, and QVERIFY2 then fails and
        // names the command.
        const Command c = keys.value(command);
        QVERIFY2(c.name, qPrintable(command));
        // Enter shows the list's current row, so the second row is selected here; without this,
        // Enter would show the first workout again.
        if (command == QLatin1String("view"))
            list()->setCurrentRow(1); // the other workout
        // The key goes to whichever widget has focus: the list for view and paste, the comment box
        // for the others.
        QTest::keyClick(QApplication::focusWidget(), c.key.key(), c.key.keyboardModifiers());
    }

private slots:
    void init()
    {
        // Two workouts, Chest and Back, plus a one-row CSV file for import and other.dat holding
        // one workout for open file.
        program = std::make_unique<WholeProgram>(
            WholeProgram::DefaultIni,
            QList<WorkoutRecord>{WorkoutBuilder::workout(QDate(2009, 3, 2), "Chest"),
                                 WorkoutBuilder::workout(QDate(2009, 3, 9), "Back")},
            QList<QPair<QString, QByteArray>>{
                {QStringLiteral("in.csv"), "Date,Exercise,Weight (kgs),Reps\n2021-09-09,Squat,100,5\n"},
                {QStringLiteral("other.dat"), WorkoutBuilder::workout(QDate(2010, 1, 4), "Back").encode()}});
        QVERIFY(program->waitUntilActive());
        program->prompts.realQuestions = true;
        // The import plan is always accepted, so the only question left is the one about unsaved
        // changes.
        program->windows->setImportConfirmation([](const CsvImport::Plan &) { return true; });
    }
    void cleanup() { program.reset(); }

    void commandsAskBeforeTheFormIsReplaced_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<After>("after");
        QTest::addColumn<QString>("fileAnswer"); // a file dialog's answer, if one opens
        const QList<std::tuple<const char *, After, const char *>> commands = {
            {"view", After::ShowsSecond, ""},     {"progress", After::ShowsSecond, ""},
            {"new workout", After::Empty, ""},     {"paste", After::ShowsCopied, ""},
            {"new file", After::Empty, "new.dat"}, {"open file", After::Empty, "other.dat"},
            {"import", After::Empty, "in.csv"},    {"exit", After::Closed, ""},
        };
        QTest::addColumn<QList<Press>>("presses");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("saved");
        // Yes and No let the command go on; only Yes saves. Cancel, Esc and the close box all stop
        // the command.
        const QList<std::tuple<const char *, Press, bool, bool>> answers = {
            {"Yes", Press::Yes, true, true},
            {"No", Press::No, true, false},
            {"Cancel", Press::Cancel, false, false},
            {"Esc", Press::Escape, false, false},
            {"close box", Press::CloseBox, false, false},
        };
        // Eight commands times five answers give 40 rows, tagged like "view, Yes"; the values
        // follow the order in which the columns were added.
        for (const auto &[command, after, file] : commands)
            for (const auto &[answer, press, goesOn, saved] : answers)
                QTest::addRow("%s, %s", command, answer)
                    << QString::fromLatin1(command) << after << QString::fromLatin1(file) << QList<Press>{press}
                    << goesOn << saved;
    }
    void commandsAskBeforeTheFormIsReplaced()
    {
        QFETCH(QString, command);
        QFETCH(After, after);
        QFETCH(QString, fileAnswer);
        QFETCH(QList<Press>, presses);
        QFETCH(bool, goesOn);
        QFETCH(bool, saved);
        // For paste, the second workout is copied with Ctrl+C before the first one is shown, so
        // pasting brings up a copy of Back.
        if (command == QLatin1String("paste")) {
            showLine(1);
            QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
        }
        // The first workout shown, its comment typed into.
        showLine(0);
        auto *comment = control<QPlainTextEdit>("memKomentar");
        comment->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(comment, QStringLiteral("felt strong"));
        if (command == QLatin1String("view") || command == QLatin1String("paste"))
            list()->setFocus(Qt::OtherFocusReason);
        // Kept so that, after a stop, the test can check that focus went back to where the command
        // was given.
        QWidget *focused = QApplication::focusWidget();
        if (!fileAnswer.isEmpty())
            program->prompts.fileAnswers.enqueue(program->env.path(fileAnswer));

        QuestionBoxes boxes(presses);
        give(command);
        // The box can open after give() returns, so the test waits until every press has been
        // used.
        QTRY_VERIFY(boxes.allAnswered());
        QCOMPARE(boxes.asked, QStringList{Question});
        QVERIFY2(boxes.unexpected.isEmpty(), qPrintable(boxes.unexpected.join(u'\n')));

        // The comment of record 0 reads "felt strong" on disk only after Yes; the other answers
        // leave it empty.
        QCOMPARE(savedComment(0), saved ? QStringLiteral("felt strong") : QString());
        // A stopped command leaves the window, the typed form and the open file as they were.
        if (!goesOn) {
            QVERIFY(main().isVisible());
            QCOMPARE(main().shownComment(), QStringLiteral("felt strong"));
            QCOMPARE(main().shownBodypart(), QStringLiteral("Chest"));
            QCOMPARE(main().trainingFileName(), program->env.path(QStringLiteral("workouts.dat")));
            QTRY_COMPARE(QApplication::focusWidget(), focused);
            return;
        }
        switch (after) {
        case After::ShowsSecond:
        case After::ShowsCopied:
            QCOMPARE(main().shownBodypart(), QStringLiteral("Back"));
            QCOMPARE(main().shownComment(), QString());
            break;
        case After::Empty:
            QCOMPARE(main().shownBodypart(), QString());
            QCOMPARE(main().shownComment(), QString());
            break;
        case After::Closed:
            QVERIFY(!main().isVisible());
            break;
        }
        // For new file and open file, the chosen path becomes the training file. Import's answer
        // is the CSV file, so import is left out of this check.
        if (!fileAnswer.isEmpty() && command != QLatin1String("import"))
            QCOMPARE(main().trainingFileName(), program->env.path(fileAnswer));
    }

    void nothingIsAskedWithoutChanges_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("fileAnswer");
        QTest::newRow("just started, view") << "view" << "";
        QTest::newRow("just started, exit") << "exit" << "";
        QTest::newRow("just shown, new workout") << "new workout" << "";
        QTest::newRow("just shown, open file") << "open file" << "other.dat";
        QTest::newRow("just saved, progress") << "progress" << "";
        QTest::newRow("just saved, import") << "import" << "in.csv";
    }
    void nothingIsAskedWithoutChanges()
    {
        QFETCH(QString, command);
        QFETCH(QString, fileAnswer);
        // The prefix of the row's tag decides the setup: nothing shown, the first workout shown,
        // or shown, edited and saved with Ctrl+S.
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        if (row.startsWith(QLatin1String("just shown")) || row.startsWith(QLatin1String("just saved")))
            showLine(0);
        if (row.startsWith(QLatin1String("just saved"))) {
            auto *comment = control<QPlainTextEdit>("memKomentar");
            comment->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(comment, QStringLiteral("felt strong"));
            QTest::keyClick(comment, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(savedComment(0), QStringLiteral("felt strong"));
        }
        if (!fileAnswer.isEmpty())
            program->prompts.fileAnswers.enqueue(program->env.path(fileAnswer));
        QuestionBoxes boxes;
        give(command);
        // There is nothing to wait for, so a fixed pause gives a box time to appear.
        QTest::qWait(200); // time for a box to open, were one to
        QVERIFY2(boxes.unexpected.isEmpty(), qPrintable(boxes.unexpected.join(u'\n')));
        QVERIFY(boxes.asked.isEmpty());
    }

    void aFailedSaveKeepsTheForm()
    {
        // A weight cell that does not read cannot be saved: Yes reports why, and the
        // command stops with the form as it was.
        showLine(0);
        auto *grid = control<QTableWidget>("stgVjezbe");
        // Adds an exercise row; the grid then has that row and an empty one under it.
        QTest::mouseClick(control<QPushButton>("bitDodaj"), Qt::LeftButton);
        QCOMPARE(grid->rowCount(), 2); // the new row and the empty one below it
        // Column 5 is the weight cell, and "heavy" does not read as a number.
        grid->item(0, 5)->setText(QStringLiteral("heavy"));
        const QByteArray before = program->env.readFile(QStringLiteral("workouts.dat"));
        QuestionBoxes boxes({Press::Yes});
        // New workout (Ctrl+N) given from the grid, answered with Yes.
        QTest::keyClick(grid, Qt::Key_N, Qt::ControlModifier);
        QTRY_VERIFY(boxes.allAnswered());
        QCOMPARE(boxes.asked, QStringList{Question});
        QList<QString> kinds;
        // The shown prompts are collected, and at least one of them must be an error.
        for (const TestPrompts::Shown &shown : program->prompts.take())
            kinds << shown.kind;
        QVERIFY(kinds.contains(QStringLiteral("error")));
        // The failed save wrote nothing, the cell kept its text, and the form still shows Chest.
        QCOMPARE(program->env.readFile(QStringLiteral("workouts.dat")), before);
        QCOMPARE(grid->item(0, 5)->text(), QStringLiteral("heavy"));
        QCOMPARE(main().shownBodypart(), QStringLiteral("Chest"));
    }
};

QTEST_MAIN(TestFormChanges)
#include "tst_formchanges.moc"
