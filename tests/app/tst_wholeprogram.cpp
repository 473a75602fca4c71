/*
 * Drives the whole program through its main window as a user would. It checks the focus at
 * start-up, that Ctrl+P and Esc open and close the progress window, and that each main-window key
 * runs its bound command exactly once from any focused control. It also checks that every command
 * has a single action and that no window has a key on two actions, and how closing the main window
 * ends the program depending on unsaved script text and the answer to the save question. Each test
 * starts from a program with one workout and fails in cleanup if ending it left warnings. The two
 * helpers collect a window's keys, assigning actions held by a menu to the window that holds the
 * menu.
 */
#include "app/Commands.h"
#include "app/Main.h"
#include "common/CommandRegistry.h"
#include "editing/DrugiProzor.h"
#include "editor/Skripta.h"
#include "editor/ScriptTextEdit.h"
#include "exercises/Vjezbe.h"
#include "goals/Ciljevi.h"
#include "progressview/Napredak.h"
#include "support/MainWindowKeys.h"
#include "support/WholeProgram.h"
#include "support/WorkoutBuilder.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {
// The window an action belongs to: that of the nearest widget above it that is no menu.
const QWidget *windowOf(const QObject *action)
{
    // Menus are passed over because a QMenu is a pop-up window of its own, so its window() would
    // be the menu rather than the window the menu serves.
    for (const QObject *o = action->parent(); o; o = o->parent())
        if (o->isWidgetType() && !qobject_cast<const QMenu *>(o))
            return static_cast<const QWidget *>(o)->window();
    // An action with no widget among its ancestors belongs to no window and so is never counted by
    // the callers.
    return nullptr;
}

// Every key held by an action of the window (its menus and pop-ups included) with the
// actions holding it.
QMultiHash<QKeySequence, QString> keyCarriers(const QWidget *window)
{
    // A multi-hash keeps every holder of a key, so a clash shows up as a count above one for that
    // key.
    QMultiHash<QKeySequence, QString> carriers;
    // findChildren searches the whole subtree, which can include actions of other top-level
    // windows parented below this one; the windowOf check keeps only those that resolve to this
    // window.
    for (const QAction *action : window->findChildren<QAction *>())
        if (windowOf(action) == window)
            for (const QKeySequence &key : action->shortcuts())
            carriers.insert(key, action->objectName().isEmpty() ? action->text() : action->objectName());
    return carriers;
}
}

class TestWholeProgram : public QObject {
    Q_OBJECT

    TrappedProgram run;
    // Bound to run's own pointer, so it always sees whatever program run currently holds.
    std::unique_ptr<WholeProgram> &program = run.program;

    // Looks up a main-window control by object name and returns null when there is none, so
    // callers that need the control verify it.
    QWidget *control(const char *name) const { return program->main().findChild<QWidget *>(QLatin1String(name)); }

private slots:
    // Every test begins with a fresh program holding one workout; if the start fails, QtTest skips
    // the test function.
    void init() { QVERIFY(run.start({WorkoutBuilder::workout(QDate(2009, 3, 2), "Chest")})); }
    void cleanup()
    {
        // Any warning collected while the program ran fails the test, with all warnings listed one
        // per line.
        const QStringList warnings = run.end();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void startUpFocusIsOnTheList()
    {
        QCOMPARE(QApplication::focusWidget(), control("lstProsliTreninzi"));
        // Tab from the list reaches the date.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *date = control("dtpDatum");
        // The date control may pass focus to an inner child such as its line edit, so focus inside
        // it also counts.
        QVERIFY(QApplication::focusWidget() == date || date->isAncestorOf(QApplication::focusWidget()));
    }

    void ctrlPOpensTheProgressWindowAndEscClosesIt()
    {
        TfrmNapredak &progress = program->windows->progressWindow();
        QVERIFY(!progress.isVisible());
        // The key goes to whatever holds focus, so it must act as a window-wide key rather than
        // belong to one control.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(progress.isVisible());
        QCOMPARE(progress.windowTitle(), QStringLiteral("Progress"));
        // QTRY_ waits, because activation reaches the application through the window system some
        // time after the window is shown.
        QTRY_COMPARE(QApplication::activeWindow(), &progress);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!progress.isVisible());
        // Esc must hide only the progress window and leave the program running.
        QVERIFY(program->main().isVisible());
    }

    void everyWindowKeyRunsItsCommandOnceFromEveryFocus_data()
    {
        QTest::addColumn<QByteArray>("focus"); // empty: as start-up left it
        QTest::newRow("nothing clicked after start-up") << QByteArray();
        QTest::newRow("application menu button") << QByteArray("btnApplicationMenu");
        QTest::newRow("list") << QByteArray("lstProsliTreninzi");
        QTest::newRow("Date") << QByteArray("dtpDatum");
        QTest::newRow("Comment") << QByteArray("memKomentar");
        QTest::newRow("grid") << QByteArray("stgVjezbe");
        QTest::newRow("exercise choice") << QByteArray("cmbVjezba");
        QTest::newRow("spin box") << QByteArray("spnSerija");
    }
    void everyWindowKeyRunsItsCommandOnceFromEveryFocus()
    {
        QFETCH(QByteArray, focus);
        // Each command only counts how often it runs.
        QHash<QByteArray, int> ran;
        CommandRegistry &commands = program->main().commands();
        for (const auto &[name, key] : mainWindowKeys())
            commands.bind(QLatin1String(name), [&ran, name = name] { ++ran[name]; });
        for (const auto &[name, key] : mainWindowKeys()) {
            // Focus is set again before each key, because handling an earlier key could have moved
            // it.
            if (!focus.isEmpty()) {
                QWidget *widget = control(focus.constData());
                QVERIFY(widget);
                widget->setFocus(Qt::OtherFocusReason);
                QVERIFY(QApplication::focusWidget() == widget || widget->isAncestorOf(QApplication::focusWidget()));
            }
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            // Only the first chord of each sequence is pressed, so each entry of mainWindowKeys
            // must be a single chord.
            QTest::keyClick(focused, key[0].key(), key[0].keyboardModifiers());
            // Exactly one run is required: zero means the focused control swallowed the key, and
            // two means the key reached more than one handler.
            QVERIFY2(ran.value(name) == 1, qPrintable(QStringLiteral("%1 ran %2 times for %3")
                                                          .arg(QLatin1String(name))
                                                          .arg(ran.value(name))
                                                          .arg(key.toString())));
            // No key may close or hide the main window.
            QVERIFY(program->main().isVisible());
        }
    }

    void eachCommandIsOneActionAndNoKeyHasTwo()
    {
        TfrmMain &main = program->main();
        QStringList names;
        // Command names must be unique in mainCommands. Each name must match exactly one action of
        // the main window, counting actions under its menus but not those of other windows.
        for (const MainCommand &command : mainCommands()) {
            const QString name = QLatin1String(command.name);
            QVERIFY2(!names.contains(name), qPrintable(name));
            names << name;
            int actions = 0;
            for (const QAction *action : main.findChildren<QAction *>(name))
                actions += windowOf(action) == &main;
            QCOMPARE(actions, 1);
        }
        // Ribbon button, application menu item and pop-up item show the command's own action.
        QAction *actVjezbe = program->command("actVjezbe");
        // The pointers are compared, so the ribbon button, the application menu and the list's
        // pop-up must hold the same action object, not copies.
        QCOMPARE(main.findChild<QToolButton *>("rbnactVjezbe")->defaultAction(), actVjezbe);
        QVERIFY(main.findChild<QMenu *>("mnuApplication")->actions().contains(actVjezbe));
        QAction *bitCut = program->command("bitCut");
        QCOMPARE(main.findChild<QToolButton *>("rbnbitCut")->defaultAction(), bitCut);
        QVERIFY(main.findChild<QMenu *>("pmnLista")->actions().contains(bitCut));

        // Keys of every window with keys, counted over all their actions.
        program->command("actNapredak")->trigger();
        program->command("actSkriptEditor")->trigger();
        program->command("actCiljevi")->trigger();
        const QList<const QWidget *> windows = {&main, &program->windows->scriptEditor(),
                                                &program->windows->exerciseWindow(), &program->windows->goalsWindow(),
                                                &program->windows->progressWindow()};
        for (const QWidget *window : windows) {
            const QMultiHash<QKeySequence, QString> carriers = keyCarriers(window);
            // uniqueKeys yields each key once, and count then tells how many actions hold it; the
            // message names the window, the key and every holder.
            for (const QKeySequence &key : carriers.uniqueKeys())
                QVERIFY2(carriers.count(key) == 1, qPrintable(QStringLiteral("%1: %2 on %3")
                                                                  .arg(window->objectName(), key.toString(),
                                                                       QStringList(carriers.values(key)).join(", "))));
        }
        // Moving the delete keys keeps them on one command each.
        main.findChild<QWidget *>("stgVjezbe")->setFocus(Qt::TabFocusReason);
        QCOMPARE(program->command("actObrisiRed")->shortcut(), QKeySequence(Qt::Key_Delete));
        const QMultiHash<QKeySequence, QString> moved = keyCarriers(&main);
        QCOMPARE(moved.count(QKeySequence(Qt::Key_Delete)), 1);
        QCOMPARE(moved.count(QKeySequence(Qt::CTRL | Qt::Key_Delete)), 1);
        QCOMPARE(moved.count(QKeySequence(Qt::ALT | Qt::Key_Delete)), 1);
    }

    void closingTheMainWindowEndsTheProgram_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("editorText"); // empty: unmodified
        QTest::addColumn<int>("answer");         // to the save question
        QTest::addColumn<bool>("ends");
        // The answers are stored as ints because the data column is int; -1 means no answer is
        // queued, for rows where nothing was typed and no question should come.
        const int none = -1, yes = int(UserPrompts::Answer::Yes), no = int(UserPrompts::Answer::No),
                  cancel = int(UserPrompts::Answer::Cancel);
        // Each way of closing is tried unmodified, with No and with Cancel; Yes is tried once, by
        // Alt+F4, because it also writes a file.
        for (const QString way : {"Alt+F4", "close box", "Exit"}) {
            QTest::addRow("%s, nothing typed", qPrintable(way)) << way << QString() << none << true;
            QTest::addRow("%s, typed, No", qPrintable(way)) << way << "X = 1" << no << true;
            QTest::addRow("%s, typed, Cancel", qPrintable(way)) << way << "X = 1" << cancel << false;
        }
        QTest::newRow("typed, Yes saves, then ends") << "Alt+F4" << "X = 1" << yes << true;
    }
    void closingTheMainWindowEndsTheProgram()
    {
        QFETCH(QString, way);
        QFETCH(QString, editorText);
        QFETCH(int, answer);
        QFETCH(bool, ends);
        TfrmMain &main = program->main();
        // The progress window, the second window, the goals window and the script editor
        // are open.
        auto *list = main.findChild<QListWidget *>("lstProsliTreninzi");
        list->setCurrentRow(0);
        list->item(0)->setSelected(true);
        program->command("actNapredak")->trigger();
        QVERIFY(program->windows->progressWindow().isVisible());
        program->command("mniSecondWindow")->trigger();
        QVERIFY(program->windows->secondWindow().isVisible());
        program->command("actCiljevi")->trigger();
        QVERIFY(program->windows->goalsWindow().isVisible());
        program->command("actSkriptEditor")->trigger();
        TfrmSkripta &editor = program->windows->scriptEditor();
        QVERIFY(editor.isVisible());
        if (!editorText.isEmpty())
            editor.textArea()->insertPlainText(editorText);
        // The stub's queued answers stand in for the user: first the reply to the save question,
        // then, for Yes only, the path the save dialog returns.
        if (answer >= 0)
            program->prompts.confirmAnswers.enqueue(UserPrompts::Answer(answer));
        const QString saved = program->env.path("saved.fvs");
        if (answer == int(UserPrompts::Answer::Yes))
            program->prompts.fileAnswers.enqueue(saved);
        main.activateWindow();
        // The main window must be active so that Alt+F4 and the close reach it.
        QVERIFY(QTest::qWaitForWindowActive(&main));

        bool closeDone = false;
        // The close runs from inside the event loop started below, so that quitting the program
        // ends a loop that is actually running and exec returns the status.
        QTimer::singleShot(0, &main, [&] {
            if (way == QLatin1String("Alt+F4"))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier);
            else if (way == QLatin1String("close box"))
                main.windowHandle()->close();
            else
                program->command("actIzadji")->trigger();
            // This flag is checked after exec returns, to confirm that the close step ran at all.
            closeDone = true;
        });
        // The program either ends (the loop returns 0) or keeps running until the
        // test ends it.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
        // If the program does not end, the watchdog quits the loop after three seconds with status
        // 7, which differs from the 0 of a normal end.
        watchdog.start(3000);
        const int status = QApplication::exec();
        QVERIFY(closeDone);
        // A cancelled close must leave the loop running until the watchdog ends it with 7; any
        // other outcome must end with 0.
        QCOMPARE(status, ends ? 0 : 7);
        QCOMPARE(main.isVisible(), !ends);
        const QStringList asked = program->prompts.texts(QStringLiteral("confirm"));
        // Typed text must bring exactly this one save question, whatever the way of closing; an
        // unmodified editor must bring none.
        QCOMPARE(asked, editorText.isEmpty() ? QStringList()
                                             : QStringList{QStringLiteral("Content has been modified. Save it first?")});
        if (answer == int(UserPrompts::Answer::Yes))
            QVERIFY(program->env.readFile("saved.fvs").startsWith("X = 1"));
        program->prompts.take();
        // After a cancelled close the editor still holds the typed text; clearing its modified
        // flag keeps cleanup's ending of the program from meeting the save question again.
        if (!ends)
            editor.textArea()->document()->setModified(false);
    }
};

// Creates the QApplication and runs each private slot as a test, with init before it and cleanup
// after it.
QTEST_MAIN(TestWholeProgram)
#include "tst_wholeprogram.moc"
