// The commands of every window of the whole program, driven as a user drives them: each
// window's keys are its own and shown in its hints once, Esc leaves each window beside
// the main one from whatever control has the focus, Del deletes in the settings lists,
// and the editor's questions belong to the editor.

#include "app/Main.h"
#include "app/ProgramWindows.h"
#include "common/CommandRegistry.h"
#include "config/Postavke.h"
#include "editing/DrugiProzor.h"
#include "editor/ScriptTextEdit.h"
#include "editor/Skripta.h"
#include "exercises/Vjezbe.h"
#include "goals/Ciljevi.h"
#include "progressview/Napredak.h"
#include "support/WholeProgram.h"
#include "support/WorkoutBuilder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {
// How often the key's text stands in the hint as a key of its own ("Del" in
// "Delete (Del)" once, not in "Delete" or "Ctrl+Del").
qsizetype keyMentions(const QString &hint, const QKeySequence &key)
{
    // NativeText gives the key as the platform shows it in hints, and escaping keeps characters
    // such as '+' in "Ctrl+Del" literal in the pattern.
    const QString text = QRegularExpression::escape(key.toString(QKeySequence::NativeText));
    // The lookarounds forbid a word character or '+' on either side: "Delete (Del)" gives 1 for
    // Del, while "Delete (Ctrl+Del)" gives 0 for Del and 1 for Ctrl+Del.
    return hint.count(QRegularExpression(QStringLiteral("(?<![\\w+])%1(?![\\w+])").arg(text)));
}

// The controls of a window the keyboard can reach.
QList<QWidget *> focusableControls(QWidget *window)
{
    QList<QWidget *> controls;
    // A control is counted when it takes Tab focus, would show with the window, is enabled and
    // hands its focus to no proxy; a proxy that qualifies is counted in its own right.
    for (QWidget *w : window->findChildren<QWidget *>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled() && !w->focusProxy())
            controls << w;
    return controls;
}

QString describe(const QWidget *w)
{
    // Used in failure messages; the class name helps because object names can be empty or shared.
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QLatin1String(w->metaObject()->className()));
}
}

class TestWindowCommands : public QObject {
    Q_OBJECT

    TrappedProgram run;
    // A reference into run, so assigning a new program through it, as progressWindowKeys does,
    // replaces the one that run holds.
    std::unique_ptr<WholeProgram> &program = run.program;

    TfrmMain &main() const { return program->main(); }
    // The window is the application's active one, keyboard included (the window system
    // may tell of the activation before the application takes it).
    static bool becameActive(QWidget *window)
    {
        window->activateWindow();
        // qWaitFor keeps processing events until the predicate holds or its timeout passes, and
        // returns false on timeout.
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    }
    // The key goes to the focused widget, so it passes through that control's own key handling
    // before any window-wide shortcut.
    void press(QKeyCombination key) { QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers()); }
    // Runs work once the modal window that the next step opens waits for input, then
    // closes the window if the work left it open.
    void whenModal(std::function<void(QWidget *)> work)
    {
        // A polling timer is used because the step that opens the modal window blocks in that
        // window's own event loop; the timer keeps firing inside it.
        auto *look = new QTimer(this);
        connect(look, &QTimer::timeout, this, [look, work] {
            if (QWidget *window = QApplication::activeModalWidget()) {
                look->deleteLater();
                // The timer is stopped before the work runs, so a nested event loop started by the
                // work cannot fire it again and repeat the work.
                look->stop();
                // A failed QVERIFY inside work returns from it early, which is why the window is
                // still closed below.
                work(window);
                // Closed also when a check failed and left the work early.
                if (window->isVisible())
                    window->close();
            }
        });
        look->start(20);
    }

private slots:
    void init() { QVERIFY(run.start({WorkoutBuilder::workout(QDate(2009, 3, 2), "Chest")})); }
    void cleanup()
    {
        const QStringList warnings = run.end();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void everyWindowsKeysAreItsOwnAndInTheirHintsOnce()
    {
        ProgramWindows &w = *program->windows;
        w.scriptEditor().findChild<QAction *>(QStringLiteral("mniIndex"))->trigger(); // the help is made when asked for
        QWidget *help = w.scriptEditor().findChild<QWidget *>(QStringLiteral("frmScriptHelp"));
        QVERIFY(help);
        // Eight windows are checked, the help and the settings window included; each is checked
        // against its own registry.
        const QList<QWidget *> windows = {static_cast<QWidget *>(&main()),          &w.exerciseWindow(), &w.goalsWindow(), &w.settingsWindow(),
                                          &w.scriptEditor(), help,               &w.progressWindow(), &w.secondWindow()};
        for (QWidget *window : windows) {
            // Only registries directly under the window count, and there must be exactly one.
            const QList<CommandRegistry *> registries = window->findChildren<CommandRegistry *>(Qt::FindDirectChildrenOnly);
            QVERIFY2(registries.size() == 1, qPrintable(window->objectName()));
            QHash<QKeySequence, QString> holders;
            // Within one registry no key may be held twice. Each key must appear exactly once in
            // the action's tooltip and in the tooltip of every tool button that shows the action.
            for (const QAction *action : registries.first()->actions()) {
                for (const QKeySequence &key : action->shortcuts()) {
                    const QString where = window->objectName() + QLatin1Char(' ') + action->objectName();
                    QVERIFY2(!holders.contains(key), qPrintable(where + " and " + holders.value(key)));
                    holders.insert(key, action->objectName());
                    QVERIFY2(keyMentions(action->toolTip(), key) == 1, qPrintable(where + ": " + action->toolTip()));
                    for (QObject *shown : action->associatedObjects())
                        if (auto *button = qobject_cast<QToolButton *>(shown))
                            QVERIFY2(keyMentions(button->toolTip(), key) == 1, qPrintable(where + ": " + button->toolTip()));
                }
            }
        }
        // A hint that names its key already does not get it twice.
        QCOMPARE(main().findChild<QToolButton *>(QStringLiteral("rbnbitCut"))->toolTip(),
                 QStringLiteral("Cut workout (%1)").arg(QKeySequence(QKeySequence::Cut).toString(QKeySequence::NativeText)));
        // The hint follows a key that moves: Del goes to the exercise grid.
        main().findChild<QWidget *>(QStringLiteral("stgVjezbe"))->setFocus(Qt::TabFocusReason);
        // With the grid focused, workout delete moves to Ctrl+Del and its button's hint is rebuilt
        // with that key, while the row command's hint shows plain Del.
        const QString del = QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText);
        QCOMPARE(main().findChild<QToolButton *>(QStringLiteral("rbnactObrisi"))->toolTip(),
                 QStringLiteral("Delete workout (%1)").arg(QKeySequence(Qt::CTRL | Qt::Key_Delete).toString(QKeySequence::NativeText)));
        QCOMPARE(program->command("actObrisiRed")->toolTip(), QStringLiteral("Delete exercise row (%1)").arg(del));
    }

    void escLeavesEachWindowBesideTheMainOneFromEveryControl_data()
    {
        QTest::addColumn<QKeyCombination>("opening");
        QTest::addColumn<QByteArray>("window");
        QTest::newRow("goals") << (Qt::CTRL | Qt::Key_G) << QByteArray("frmCiljevi");
        QTest::newRow("progress") << (Qt::CTRL | Qt::Key_P) << QByteArray("frmNapredak");
        QTest::newRow("second window") << (Qt::CTRL | Qt::Key_Return) << QByteArray("frmDrugiProzor");
        // F1 opens the help only from the script editor, so open takes a different path for this
        // row.
        QTest::newRow("scripting help") << QKeyCombination(Qt::Key_F1) << QByteArray("frmScriptHelp");
    }
    void escLeavesEachWindowBesideTheMainOneFromEveryControl()
    {
        QFETCH(QKeyCombination, opening);
        QFETCH(QByteArray, window);
        const bool help = window == "frmScriptHelp";
        main().findChild<QListWidget *>(QStringLiteral("lstProsliTreninzi"))->setCurrentRow(0);
        // Returns the matching visible top-level window, or null when activation failed or the key
        // showed nothing. It is called again whenever Esc has hidden the window.
        const auto open = [&]() -> QWidget * {
            if (help) { // from the script editor, whose F1 it is
                TfrmSkripta *editor = &program->windows->scriptEditor();
                // The editor is opened only once; later calls just activate it again.
                if (!editor->isVisible())
                    program->command("actSkriptEditor")->trigger();
                if (!becameActive(editor))
                    return nullptr;
                editor->textArea()->setFocus();
                QTest::keyClick(editor->textArea(), opening.key(), opening.keyboardModifiers());
            } else {
                if (!becameActive(&main()))
                    return nullptr;
                main().findChild<QWidget *>(QStringLiteral("lstProsliTreninzi"))->setFocus();
                press(opening);
            }
            // The window is found by object name among the top-level widgets, since the key shows
            // it and the test has no pointer to it.
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String(window) && top->isVisible())
                    return top;
            return nullptr;
        };
        QWidget *shown = open();
        QVERIFY(shown);
        const QList<QWidget *> controls = focusableControls(shown);
        // At least two controls are required, so the check covers more than one focus position.
        QVERIFY(controls.size() >= 2);
        for (QWidget *control : controls) {
            if (!shown->isVisible())
                QCOMPARE(open(), shown);
            QVERIFY(becameActive(shown));
            control->setFocus(Qt::OtherFocusReason);
            // Focus arrives only after activation settles, hence the retrying check.
            QTRY_VERIFY(QApplication::focusWidget() == control);
            QTest::keyClick(control, Qt::Key_Escape);
            QVERIFY2(!shown->isVisible(), qPrintable(describe(control)));
        }
        QVERIFY(main().isVisible());
    }

    void escHidesTheExerciseAnalysisFromEveryControl()
    {
        QStringList stayed;
        int tried = 0;
        // Set up before Ctrl+E opens the exercise window modally; the work runs inside that
        // window's loop.
        whenModal([&](QWidget *window) {
            QVERIFY(becameActive(window));
            auto *name = window->findChild<QLineEdit *>(QStringLiteral("edtNaziv"));
            name->setText(QStringLiteral("Dips"));
            // An exercise is added so that the grid has a row 0 to analyse.
            window->findChild<QPushButton *>(QStringLiteral("bitDodaj"))->click();
            auto *grid = window->findChild<QTableWidget *>(QStringLiteral("stgVjezbe"));
            auto *analysis = window->findChild<QTabWidget *>(QStringLiteral("tabAnaliza"));
            // Both analysis pages are tried. Before each control's Esc, the analysis is reopened
            // with Ctrl+A, because the previous Esc hid it.
            for (int page : {0, 1}) {
                analysis->setCurrentIndex(page);
                for (QWidget *control : focusableControls(window)) {
                    grid->setCurrentCell(0, 1);
                    grid->setFocus();
                    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier); // analyse the exercise
                    // Controls hidden on the current page, or an analysis that did not appear, are
                    // skipped and not counted in tried.
                    if (!analysis->isVisible() || !control->isVisible())
                        continue;
                    control->setFocus(Qt::OtherFocusReason);
                    QTest::keyClick(control, Qt::Key_Escape);
                    ++tried;
                    if (analysis->isVisible())
                        stayed << describe(control);
                }
            }
            // Closing the window ends its modal loop, so the press below returns.
            window->close();
        });
        press(Qt::CTRL | Qt::Key_E);
        // Once the press returns, no modal window may be left open.
        QVERIFY(!QApplication::activeModalWidget());
        // At least eight Esc presses must really have been tried, so that skipped controls cannot
        // let the test pass with nothing checked.
        QVERIFY2(tried >= 8, qPrintable(QString::number(tried)));
        QVERIFY2(stayed.isEmpty(), qPrintable(stayed.join(", ")));
    }

    void delInASettingsListDeletesItsSelectedEntry()
    {
        QStringList before, after;
        whenModal([&](QWidget *window) {
            QVERIFY(becameActive(window));
            auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("trvDrvo"));
            tree->setCurrentItem(tree->topLevelItem(1)->child(0)); // Lists > Bodypart
            auto *list = window->findChild<QListWidget *>(QStringLiteral("lstBodypart"));
            for (int i = 0; i < list->count(); ++i)
                before << list->item(i)->text();
            // Row 1 is deleted, which is why the expected list below drops index 1 from the
            // entries read before.
            list->setCurrentRow(1);
            list->setFocus(Qt::OtherFocusReason);
            QTRY_VERIFY(list->hasFocus());
            QTest::keyClick(list, Qt::Key_Delete);
            for (int i = 0; i < list->count(); ++i)
                after << list->item(i)->text();
            // Del in the entry field edits its text and leaves the list alone.
            auto *entry = window->findChild<QLineEdit *>(QStringLiteral("ledBodypart"));
            entry->setText(QStringLiteral("Calf"));
            entry->setFocus(Qt::OtherFocusReason);
            entry->setCursorPosition(0);
            QTest::keyClick(entry, Qt::Key_Delete);
            // With the cursor at 0, Del removes the "C" of "Calf"; any mismatch is added to after,
            // so the final comparison fails and shows it.
            if (entry->text() != QLatin1String("alf") || list->count() != after.size())
                after << QStringLiteral("the field's Del reached the list");
            // Cancel closes the modal settings window, so the F2 press below returns.
            window->findChild<QPushButton *>(QStringLiteral("bitCancel"))->click();
        });
        press(QKeyCombination(Qt::Key_F2));
        // At least two entries are required, so that there is a row 1 to delete.
        QVERIFY(before.size() >= 2);
        QStringList expected = before;
        expected.removeAt(1);
        QCOMPARE(after, expected);
    }

    // The Progress window's keys: Ctrl+Tab and Ctrl+Shift+Tab turn its pages from any
    // control; on the records page Enter shows a record's workout and Ctrl+C copies the
    // selected records under the titles.
    void progressWindowKeys()
    {
        // Replaces the program that init made with one holding two dated workouts, so the records
        // page has known values.
        program = std::make_unique<WholeProgram>(
            WholeProgram::DefaultIni,
            QList<WorkoutRecord>{WorkoutBuilder::workout(QDate(2024, 3, 1), "Chest", 0, {WorkoutBuilder::exercise("Bench press", 1, 5, 100)}),
                                 WorkoutBuilder::workout(QDate(2024, 3, 8), "Back", 0, {WorkoutBuilder::exercise("Dips", 3, 12, 0)})});
        QVERIFY(program->waitUntilActive());
        QVERIFY(becameActive(&main()));
        const QString ctrlP = QKeySequence(Qt::CTRL | Qt::Key_P).toString(QKeySequence::NativeText);
        QVERIFY(main().findChild<QToolButton *>(QStringLiteral("rbnactNapredak"))->toolTip().endsWith("(" + ctrlP + ")"));
        press(Qt::CTRL | Qt::Key_P);
        TfrmNapredak &progress = program->windows->progressWindow();
        QVERIFY(becameActive(&progress));
        auto *pages = progress.findChild<QTabWidget *>(QStringLiteral("tabStranice"));
        QStringList stuck;
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            // The tab bar is added because the keyboard reaches it, but it is a child of the tab
            // widget, not of the page.
            const QList<QWidget *> controls = focusableControls(pages->currentWidget()) << pages->tabBar();
            for (QWidget *control : controls) {
                // Qt reports Shift+Tab as Key_Backtab, so Ctrl+Shift+Tab is sent as
                // Ctrl+Shift+Backtab.
                for (const auto &[key, step] : {std::pair{QKeyCombination(Qt::CTRL | Qt::Key_Tab), 1},
                                                std::pair{QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1}}) {
                    pages->setCurrentIndex(page);
                    control->setFocus(Qt::OtherFocusReason);
                    QTest::keyClick(control, key.key(), key.keyboardModifiers());
                    // The expected page wraps around: with 3 pages, forward from page 2 gives
                    // (2+1+3)%3 = 0 and back from page 0 gives (0-1+3)%3 = 2; adding count keeps
                    // the value non-negative.
                    if (pages->currentIndex() != (page + step + pages->count()) % pages->count())
                        stuck << describe(control) + (step > 0 ? " Ctrl+Tab" : " Ctrl+Shift+Tab");
                }
            }
        }
        QVERIFY2(stuck.isEmpty(), qPrintable(stuck.join(", ")));

        // Page 2 is the records page.
        pages->setCurrentIndex(2);
        auto *records = progress.findChild<QTableWidget *>(QStringLiteral("stgRekordi"));
        // Retried, since the rows may be filled only after the page is shown.
        QTRY_COMPARE(records->rowCount(), 2);
        records->setFocus(Qt::OtherFocusReason);
        records->selectAll();
        QTest::keyClick(records, Qt::Key_C, Qt::ControlModifier);
        // One title row and then one tab-separated line per record, with empty cells kept. Bench
        // press, one set of 5 at 100, gives a best volume of 500.00, while Dips at weight 0 fills
        // only the bodyweight reps columns.
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Exercise\tExpected 1RM\tDate\tFrom\tHeaviest weight\tReps\tDate\tReps at BW\tDate\t"
                                "Best volume\tDate\n"
                                "Bench press\t112.50\t1.3.2024\t100 × 5\t100\t5\t1.3.2024\t\t\t500.00\t1.3.2024\n"
                                "Dips\t\t\t\t\t\t\t12\t8.3.2024\t\t\n"));
        records->setCurrentCell(1, 0);
        // Return and keypad Enter are tried on different columns; either one makes the main window
        // show the date of that row's workout.
        QTest::keyClick(records, Qt::Key_Return);
        QCOMPARE(main().findChild<QDateEdit *>(QStringLiteral("dtpDatum"))->date(), QDate(2024, 3, 8));
        records->setCurrentCell(0, 2);
        QTest::keyClick(records, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(main().findChild<QDateEdit *>(QStringLiteral("dtpDatum"))->date(), QDate(2024, 3, 1));
    }

    void theEditorsQuestionsBelongToTheEditor()
    {
        TfrmSkripta &editor = program->windows->scriptEditor();
        press(Qt::ALT | Qt::Key_R);
        QVERIFY(becameActive(&editor));
        QTest::keyClicks(editor.textArea(), QStringLiteral("x = 1"));
        // Real message boxes parented to the main window are used, so the check can see over which
        // window each question actually appears.
        program->prompts.realQuestions = true;
        program->prompts.parent = &main();
        // Both expected questions are answered with Cancel.
        QuestionBoxes boxes({QuestionBoxes::Press::Cancel, QuestionBoxes::Press::Cancel});
        QTest::keyClick(editor.textArea(), Qt::Key_N, Qt::ControlModifier); // New asks to save the text first
        QVERIFY(becameActive(&editor));

        QTest::keyClick(editor.textArea(), Qt::Key_Escape); // and so does closing
        QTRY_VERIFY(boxes.allAnswered());
        QCOMPARE(boxes.asked.size(), 2);
        // Although the parent given was the main window, both questions must appear over the
        // editor, and cancelling must keep the editor open with its text unchanged.
        QCOMPARE(boxes.askedOver, QStringList({"frmSkripta", "frmSkripta"}));
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.textArea()->toPlainText(), QStringLiteral("x = 1"));
    }
};

QTEST_MAIN(TestWindowCommands)
#include "tst_windowcommands.moc"
