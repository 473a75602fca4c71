/*
 * Drives the progress window through the real program windows in Qt Test cases. Each case calls
 * start() to write a fresh environment (ini, license and a workout file built from WorkoutRecord
 * values), build ProgramWindows around the shared TestPrompts and show the main window.
 * openProgress() then fires the progress command and waits for the records table to fill. Cases
 * read the window's widgets and chart specs, act through actions, clicks and double clicks, and
 * check the outcome through the main window's selected record, date field and status bar.
 * cleanup() destroys the windows after every case and requires that no prompt was left untaken.
 */
#include "app/Main.h"
#include "app/ProgramWindows.h"
#include "chart/Chart.h"
#include "common/CommandRegistry.h"
#include "progressview/ChartView.h"
#include "progressview/Napredak.h"
#include "store/WorkoutList.h"
#include "support/TestEnvironment.h"
#include "support/TestPrompts.h"
#include "support/WorkoutBuilder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

using WorkoutBuilder::exercise;
using Rows = QList<ExerciseEntry>;
// Registers the row list as a Qt metatype so QTest::addColumn<Rows> and QFETCH can carry it in
// data rows.
Q_DECLARE_METATYPE(Rows)

namespace {
// Gives the lists and program settings every case starts with; Training_file names workouts.dat,
// the file start() writes from the case's records.
const QByteArray kIni = "[Lists]\nBodypart=,Chest,Back,Legs\nType_cardio=,Running\n"
                        "Type_training=,Light,Heavy\nType_execution=,Warmup,Working set\n"
                        "[Program]\nTop=100\nLeft=50\nTraining_file=workouts.dat\n";

WorkoutRecord workout(const QDate &day, const QList<ExerciseEntry> &rows)
{
    return WorkoutBuilder::workout(day, QStringLiteral("Chest"), 1, rows);
}

// Values whose texts sort otherwise than their numbers: expected 1RM 30.00, 112.50,
// 8.00 (the estimate: weight × 36 / (37 − reps)) and dates 12.3.2023, 5.1.2024, 20.2.2024.
const QList<WorkoutRecord> kRecords = {
    workout(QDate(2023, 3, 12), {exercise("Squat", 1, 1, 30)}),
    workout(QDate(2024, 1, 5), {exercise("Bench press", 1, 5, 100)}),
    workout(QDate(2024, 2, 20), {exercise("Curl", 1, 1, 8), exercise("Pull-ups", 3, 12, 0)}),
};
}

// Each private slot is a Qt Test case; a slot ending in _data supplies the rows of the case with
// the same name.
class TestProgressWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Kept as a member so a case can queue file answers before a command and read the prompts
    // raised after it.
    TestPrompts prompts;
    std::unique_ptr<ProgramWindows> windows;

    TfrmMain &main() const { return windows->mainWindow(); }
    TfrmNapredak &progress() const { return windows->progressWindow(); }

    // Tears down the previous windows before the environment is replaced, so they never outlive
    // the folder they were started in. Prompts are reset so queued answers and raised prompts from
    // an earlier case do not leak into this one.
    void start(const QList<WorkoutRecord> &records)
    {
        windows.reset();
        env = std::make_unique<TestEnvironment>();
        prompts = TestPrompts();
        env->writeFile("license.txt", "MIT License\n");
        env->writeFile("init.ini", kIni);
        env->writeFile("workouts.dat", WorkoutBuilder::fileBytes(records));
        windows = std::make_unique<ProgramWindows>(prompts);
        windows->startUp();
        main().show();
    }
    void openProgress()
    {
        main().commands().action(QStringLiteral("actNapredak"))->trigger();
        QVERIFY(progress().isVisible());
        // The collection runs once the command has ended.
        QTRY_VERIFY(progress().stgRekordi->rowCount() > 0);
    }
    // Reads one column of the records table in its current row order, so after a sort it gives the
    // sorted order.
    QStringList column(int c) const
    {
        QStringList cells;
        for (int row = 0; row < progress().stgRekordi->rowCount(); ++row)
            cells << progress().stgRekordi->item(row, c)->text();
        return cells;
    }
    // Maps the single selected line of the main window's workout list back to a record number. It
    // gives -2 when zero or several lines are selected, a value no case expects, so the comparison
    // then fails.
    int shownRecord() const
    {
        auto *list = main().findChild<QListWidget *>(QStringLiteral("lstProsliTreninzi"));
        const QList<QListWidgetItem *> selected = list->selectedItems();
        if (selected.size() != 1)
            return -2;
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return WorkoutList::RecordNumberOfItem(lines, list->row(selected.first()));
    }
    QDate shownDate() const { return main().findChild<QDateEdit *>(QStringLiteral("dtpDatum"))->date(); }
    QString statusText() const { return main().statusBar()->currentMessage(); }

private slots:
    // Runs after every case; any prompt a case expects must be taken by the case itself, or this
    // check fails.
    void cleanup()
    {
        windows.reset();
        QVERIFY(prompts.take().isEmpty());
    }

    void progressCommandSitsInTrainingAnalysisAndOpensTheWindow()
    {
        start(kRecords);
        QAction *command = main().commands().action(QStringLiteral("actNapredak"));
        QVERIFY(command);
        QCOMPARE(command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        auto *button = main().findChild<QToolButton *>(QStringLiteral("rbnactNapredak"));
        QVERIFY(button);
        QCOMPARE(button->defaultAction(), command);
        QCOMPARE(button->text(), QStringLiteral("Progress"));
        auto *group = qobject_cast<QGroupBox *>(button->parentWidget());
        QVERIFY(group);
        QCOMPARE(group->title(), QStringLiteral("Training analysis"));
        QVERIFY(!progress().isVisible());
        button->click();
        QVERIFY(progress().isVisible());
        QVERIFY(!progress().isModal());
        QCOMPARE(progress().windowTitle(), QStringLiteral("Progress"));
        // Four rows, one per distinct exercise in kRecords: Squat, Bench press, Curl and Pull-ups.
        QTRY_COMPARE(progress().stgRekordi->rowCount(), 4);
    }

    // The expected orders only hold if columns sort by value, not text. 1RM ascending: Pull-ups
    // has no 1RM and comes first, then Curl 8, Squat 30, Bench press 112.50. By the 1RM date, text
    // order would put 12.3.2023 before 20.2.2024 before 5.1.2024; by date Squat comes before Bench
    // press before Curl. Best volume: Pull-ups 0, Curl 8, Squat 30, Bench press 500.
    void recordsTableFillsAndSortsByNumbersAndDates_data()
    {
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("names");
        const QStringList byName = {"Bench press", "Curl", "Pull-ups", "Squat"};
        QTest::newRow("name") << 0 << int(Qt::AscendingOrder) << byName;
        QTest::newRow("expected 1RM up, empty first") << 1 << int(Qt::AscendingOrder)
                                                      << QStringList{"Pull-ups", "Curl", "Squat", "Bench press"};
        QTest::newRow("expected 1RM down") << 1 << int(Qt::DescendingOrder)
                                           << QStringList{"Bench press", "Squat", "Curl", "Pull-ups"};
        QTest::newRow("date of the 1RM") << 2 << int(Qt::AscendingOrder)
                                         << QStringList{"Pull-ups", "Squat", "Bench press", "Curl"};
        QTest::newRow("heaviest weight") << 4 << int(Qt::DescendingOrder)
                                         << QStringList{"Bench press", "Squat", "Curl", "Pull-ups"};
        QTest::newRow("best volume") << 9 << int(Qt::AscendingOrder)
                                     << QStringList{"Pull-ups", "Curl", "Squat", "Bench press"};
    }
    void recordsTableFillsAndSortsByNumbersAndDates()
    {
        QFETCH(int, sortColumn);
        QFETCH(int, order);
        QFETCH(QStringList, names);
        start(kRecords);
        openProgress();
        QTableWidget *table = progress().stgRekordi;
        QCOMPARE(table->rowCount(), 4);
        const int bench = int(column(0).indexOf(QStringLiteral("Bench press")));
        QVERIFY(bench >= 0);
        QStringList benchRow;
        for (int c = 0; c < table->columnCount(); ++c)
            benchRow << table->item(bench, c)->text();
        // Bench press 1 × 5 × 100 gives 1RM 100 × 36 / 32 = 112.50 and volume 500.00. Its
        // reps-at-body-weight cells stay empty because it was never done at weight 0.
        QCOMPARE(benchRow, (QStringList{"Bench press", "112.50", "5.1.2024", "100 × 5", "100", "5", "5.1.2024", "", "",
                                        "500.00", "5.1.2024"}));
        table->sortByColumn(sortColumn, Qt::SortOrder(order));
        QCOMPARE(column(0), names);
    }

    // Each date column names its own mark's workout, for a double click and for sorting:
    // the body-weight reps and the best volume of one exercise lie in different workouts.
    void eachDateColumnUsesItsOwnMark_data()
    {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("record");
        QTest::addColumn<QStringList>("sorted"); // names sorted up by the column
        // Dips at weight 0 is in record 0 (1.3.), and its best volume 1 × 5 × 20 = 100 is in
        // record 3 (8.3.). Rows has heaviest weight and volume in record 1 (2.3.) and reps at
        // weight 0 in record 2 (5.3.). Sorting column 8 compares 1.3. with 5.3.; column 10
        // compares 8.3. with 2.3.
        QTest::newRow("Dips, reps at BW") << "Dips" << 8 << 0 << QStringList{"Dips", "Rows"};
        QTest::newRow("Dips, best volume") << "Dips" << 10 << 3 << QStringList{"Rows", "Dips"};
        QTest::newRow("Rows, reps at BW") << "Rows" << 8 << 2 << QStringList{"Dips", "Rows"};
        QTest::newRow("Rows, heaviest weight") << "Rows" << 6 << 1 << QStringList{"Rows", "Dips"};
    }
    void eachDateColumnUsesItsOwnMark()
    {
        QFETCH(QString, exercise);
        QFETCH(int, column);
        QFETCH(int, record);
        QFETCH(QStringList, sorted);
        start({workout(QDate(2024, 3, 1), {WorkoutBuilder::exercise("Dips", 1, 10, 0)}),
               workout(QDate(2024, 3, 2), {WorkoutBuilder::exercise("Rows", 1, 5, 50)}),
               workout(QDate(2024, 3, 5), {WorkoutBuilder::exercise("Rows", 1, 12, 0)}),
               workout(QDate(2024, 3, 8), {WorkoutBuilder::exercise("Dips", 1, 5, 20)}),
               workout(QDate(2024, 3, 9), {})});
        // Shows the empty last workout first, so a double click that lands on the right record
        // visibly changes the selection.
        main().showRecord(4);
        openProgress();
        // Index 2 is the records page, the one holding the table that is clicked.
        progress().tabStranice->setCurrentIndex(2);
        QTableWidget *table = progress().stgRekordi;
        table->sortByColumn(column, Qt::AscendingOrder);
        QCOMPARE(this->column(0), sorted);
        const int row = int(this->column(0).indexOf(exercise));
        const QPoint at = table->visualItemRect(table->item(row, column)).center();
        // The single click first puts the cell under the pointer before the double click is sent
        // to the viewport.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(shownRecord(), record);
    }

    void doubleClickOnARecordShowsItsWorkout_data()
    {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("record");
        QTest::addColumn<QDate>("date");
        QTest::newRow("name of Squat") << "Squat" << 0 << 0 << QDate(2023, 3, 12);
        QTest::newRow("1RM date of Bench press") << "Bench press" << 2 << 1 << QDate(2024, 1, 5);
        // Column 7 is the reps at body weight, which only Pull-ups (3 × 12 at 0) has; its workout
        // is record 2.
        QTest::newRow("reps at body weight") << "Pull-ups" << 7 << 2 << QDate(2024, 2, 20);
    }
    void doubleClickOnARecordShowsItsWorkout()
    {
        QFETCH(QString, exercise);
        QFETCH(int, column);
        QFETCH(int, record);
        QFETCH(QDate, date);
        // A later workout is shown first, so the double click has something to change.
        start(kRecords + QList<WorkoutRecord>{workout(QDate(2024, 6, 1), {})});
        main().showRecord(3);
        openProgress();
        progress().tabStranice->setCurrentIndex(2);
        QTableWidget *table = progress().stgRekordi;
        const int row = int(this->column(0).indexOf(exercise));
        QVERIFY(row >= 0);
        const QPoint at = table->visualItemRect(table->item(row, column)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(shownRecord(), record);
        QCOMPARE(shownDate(), date);
    }

    void exerciseChartHoverAndDoubleClick()
    {
        start({workout(QDate(2024, 1, 5), {exercise("Bench press", 1, 5, 100)}),
               workout(QDate(2024, 4, 5), {exercise("Bench press", 3, 10, 80), exercise("Bench press", 1, 1, 110)}),
               workout(QDate(2024, 4, 9), {exercise("Squat", 1, 1, 50)})});
        openProgress();
        TfrmNapredak &w = progress();
        // At first the exercise done last.
        QCOMPARE(w.cmbVjezba->currentText(), QStringLiteral("Squat"));
        w.cmbVjezba->setCurrentText(QStringLiteral("Bench press"));
        // Expected 1RM: 100 × 36 / 32 = 112.5; best of the second: 110 × 1 → 110.
        const auto points = [&w] { return w.grfVjezba->chart().lines.value(0).points; };
        const double jan5 = DayCount::fromDate(QDate(2024, 1, 5)), apr5 = DayCount::fromDate(QDate(2024, 4, 5));
        QCOMPARE(points(), (QList<QPointF>{{jan5, 112.5}, {apr5, 110}}));
        w.rbtTezina->setChecked(true);
        // Heaviest weight per workout: 100 on 5.1., and 110 on 5.4., beating the 80 of the 3 × 10
        // row.
        QCOMPARE(points(), (QList<QPointF>{{jan5, 100}, {apr5, 110}}));
        w.rbtVolumen->setChecked(true); // 3 × 10 × 80 + 110
        QCOMPARE(points(), (QList<QPointF>{{jan5, 500}, {apr5, 2510}}));

        // Hovering the second point names its date and value; a double click shows it.
        ChartView *chart = w.grfVjezba;
        const Chart::Layout layout = Chart::layout(chart->chart(), QRectF(chart->rect()));
        // Maps the second point's data coordinates to widget pixels with the same layout the view
        // draws with, so the hover lands on the drawn point.
        const QPoint second = layout.map(apr5, 2510).toPoint();
        QCOMPARE(chart->pointTextAt(second), QStringLiteral("5.4.2024\nVolume: 2510.00"));
        // Thirty pixels below the point lies outside its hit area, so no text is given.
        QCOMPARE(chart->pointTextAt(second + QPoint(0, 30)), QString());
        QTest::mouseClick(chart, Qt::LeftButton, {}, second);
        QTest::mouseDClick(chart, Qt::LeftButton, {}, second);
        // The double click on the 5.4. point selects record 1, the second workout in the file.
        QCOMPARE(shownRecord(), 1);
        QCOMPARE(shownDate(), QDate(2024, 4, 5));
    }

    // An exercise done only at body weight shows its reps (the most of one row); an
    // exercise with weights shows its expected 1RM again, unless the user chose the reps.
    void bodyWeightExercisesShowTheirReps()
    {
        start({workout(QDate(2024, 1, 5), {exercise("Bench press", 1, 5, 100)}),
               workout(QDate(2024, 1, 8), {exercise("Dips", 3, 12, 0), exercise("Dips", 1, 15, 0)})});
        openProgress();
        TfrmNapredak &w = progress();
        const auto points = [&w] { return w.grfVjezba->chart().lines.value(0).points; };
        const double jan5 = DayCount::fromDate(QDate(2024, 1, 5)), jan8 = DayCount::fromDate(QDate(2024, 1, 8));
        QCOMPARE(w.cmbVjezba->currentText(), QStringLiteral("Dips"));
        QVERIFY(w.rbtPonavljanja->isChecked());
        // Dips rows 3 × 12 and 1 × 15 at weight 0 give 15, the most reps of one row, not the 51
        // reps in total.
        QCOMPARE(points(), (QList<QPointF>{{jan8, 15}}));
        QCOMPARE(w.grfVjezba->chart().yTitle, QStringLiteral("Reps"));
        w.cmbVjezba->setCurrentText(QStringLiteral("Bench press"));
        QVERIFY(w.rbt1Rm->isChecked());
        QCOMPARE(points(), (QList<QPointF>{{jan5, 112.5}}));
        // A mouse click, unlike setChecked, counts as the user's choice, which the later exercise
        // switch then keeps.
        QTest::mouseClick(w.rbtPonavljanja, Qt::LeftButton);
        QCOMPARE(points(), (QList<QPointF>{{jan5, 5}}));
        w.cmbVjezba->setCurrentText(QStringLiteral("Dips"));
        w.cmbVjezba->setCurrentText(QStringLiteral("Bench press"));
        // Switching to Dips and back leaves the reps view on, because the user picked it for Bench
        // press.
        QVERIFY(w.rbtPonavljanja->isChecked());
    }

    void periodChartStacksBodypartsPerWeekWithALine()
    {
        const auto timed = [](const QDate &day, const QString &bodypart, float duration, const ExerciseEntry &row) {
            WorkoutRecord r = WorkoutBuilder::workout(day, bodypart, 1, {row});
            r.Duration = duration;
            return r;
        };
        // Week of 1.1.2024: Chest 1 × 10 × 50, Back 2 × 10 × 40, 1:30 + 0:45; no workout in
        // the week of 8.1.; week of 15.1.: Chest 1 × 5 × 100, 1:00.
        start({timed(QDate(2024, 1, 1), "Chest", 1.30f, exercise("Bench press", 1, 10, 50)),
               timed(QDate(2024, 1, 3), "Back", 0.45f, exercise("Barbell row", 2, 10, 40)),
               timed(QDate(2024, 1, 17), "Chest", 1.00f, exercise("Bench press", 1, 5, 100))});
        openProgress();
        TfrmNapredak &w = progress();
        const double jan1 = DayCount::fromDate(QDate(2024, 1, 1));
        const Chart::Spec &spec = w.grfPeriod->chart();
        // One bar per week starting on Monday 1.1.2024, including the empty week of 8.1., so the
        // weeks step by 7 days.
        QCOMPARE(spec.bars.x, (QList<double>{jan1, jan1 + 7, jan1 + 14}));
        QCOMPARE(spec.bars.stacks.size(), 2);
        QCOMPARE(spec.bars.stacks.at(0).name, QStringLiteral("Chest"));
        // Chest volumes: 1 × 10 × 50 = 500 in the first week, nothing in the second, 1 × 5 × 100 =
        // 500 in the third.
        QCOMPARE(spec.bars.stacks.at(0).values, (QList<double>{500, 0, 500}));
        QCOMPARE(spec.bars.stacks.at(1).name, QStringLiteral("Back"));
        QCOMPARE(spec.bars.stacks.at(1).values, (QList<double>{800, 0, 0}));
        QCOMPARE(spec.lines.value(0).points,
                 (QList<QPointF>{{jan1 + 3.5, 2}, {jan1 + 10.5, 0}, {jan1 + 17.5, 1}}));
        w.rbtTrajanje->setChecked(true);
        QCOMPARE(w.grfPeriod->chart().lines.value(0).points,
                 (QList<QPointF>{{jan1 + 3.5, 2.25}, {jan1 + 10.5, 0}, {jan1 + 17.5, 1}}));
        ChartView *chart = w.grfPeriod;
        const QPoint first = Chart::layout(chart->chart(), QRectF(chart->rect())).map(jan1 + 3.5, 2.25, true).toPoint();
        QCOMPARE(chart->pointTextAt(first), QStringLiteral("Week of 1.1.2024\nTraining time: 2:15"));
        // A bar tells its totals by body part.
        const QPoint bar = Chart::layout(chart->chart(), QRectF(chart->rect())).map(jan1 + 1, 100).toPoint();
        QCOMPARE(chart->pointTextAt(bar), QStringLiteral("Week of 1.1.2024\nChest: 500.00\nBack: 800.00\nVolume: 1300.00"));
    }

    // Years of training are added up by months, and by years beyond ten of them.
    void periodChartOfYearsAddsUpMonthsOrYears_data()
    {
        QTest::addColumn<QDate>("last");
        QTest::addColumn<int>("bars");
        QTest::addColumn<QString>("firstBar");
        // From Monday 1.1.2024 to Monday 30.12.2024 spans 53 week bars. Through 31.12.2033 is ten
        // full years, 120 month bars; a workout on 2.1.2034 reaches an eleventh year, so bars
        // switch to years.
        QTest::newRow("a year: weeks") << QDate(2024, 12, 30) << 53 << "Week of 1.1.2024";
        QTest::newRow("ten years: months") << QDate(2033, 12, 31) << 120 << "January 2024";
        QTest::newRow("eleven years: years") << QDate(2034, 1, 2) << 11 << "2024";
    }
    void periodChartOfYearsAddsUpMonthsOrYears()
    {
        QFETCH(QDate, last);
        QFETCH(int, bars);
        QFETCH(QString, firstBar);
        start({workout(QDate(2024, 1, 1), {exercise("Squat", 1, 5, 100)}), workout(last, {exercise("Squat", 1, 5, 100)})});
        openProgress();
        ChartView *chart = progress().grfPeriod;
        QCOMPARE(chart->chart().bars.x.size(), bars);
        // One day past the first bar's x, at height 100, hits the first bar; 100 stays within the
        // bar because each 1 × 5 × 100 Squat gives a volume of 500.
        const QPoint at = Chart::layout(chart->chart(), QRectF(chart->rect())).map(chart->chart().bars.x.first() + 1, 100).toPoint();
        // The failure message prints the actual hover text, so a wrong bar label is shown in the
        // test log.
        QVERIFY2(chart->pointTextAt(at).startsWith(firstBar + "\n"), qPrintable(chart->pointTextAt(at)));
    }

    void chartCopiesAndSavesAsPng()
    {
        start(kRecords);
        openProgress();
        TfrmNapredak &w = progress();
        const QSize size = w.grfVjezba->size();
        QApplication::clipboard()->clear();
        w.commands().action(QStringLiteral("actKopirajGraf"))->trigger();
        // The copied image has the chart widget's size, so the copy renders the view as it stands.
        QCOMPARE(QApplication::clipboard()->image().size(), size);

        const QString path = env->path("chart.png");
        // The queued path answers the save dialog the command opens, so no dialog waits for a
        // user.
        prompts.fileAnswers.enqueue(path);
        w.commands().action(QStringLiteral("actSpremiGraf"))->trigger();
        QImage saved;
        QVERIFY(saved.load(path, "PNG"));
        QCOMPARE(saved.size(), size);
        // A folder that does not exist: the error names the file, nothing is written.
        const QString missing = env->path("no such folder/chart.png");
        prompts.fileAnswers.enqueue(missing);
        w.commands().action(QStringLiteral("actSpremiGraf"))->trigger();
        const QStringList errors = prompts.texts(QStringLiteral("error"));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(missing), qPrintable(errors.first()));
        QVERIFY(!QFile::exists(missing));
        // Takes the expected error so cleanup finds no prompt left.
        prompts.take();
        // The records page has no chart to copy.
        w.tabStranice->setCurrentIndex(2);
        // Index 2 is the records page; with no chart shown, the copy command is disabled.
        QVERIFY(!w.commands().action(QStringLiteral("actKopirajGraf"))->isEnabled());
    }

    void savedWorkoutRefreshesTheShownWindow()
    {
        start(kRecords);
        openProgress();
        QCOMPARE(progress().stgRekordi->rowCount(), 4);
        main().commands().action(QStringLiteral("actNovi"))->trigger();
        auto *name = main().findChild<QComboBox *>(QStringLiteral("cmbVjezba"));
        name->setEditText(QStringLiteral("Dips"));
        main().findChild<QSpinBox *>(QStringLiteral("spnSerija"))->setValue(3);
        main().findChild<QSpinBox *>(QStringLiteral("spnPonavljanja"))->setValue(10);
        main().findChild<QLineEdit *>(QStringLiteral("mskTezina"))->setText(QStringLiteral("20"));
        main().findChild<QPushButton *>(QStringLiteral("bitDodaj"))->click();
        main().commands().action(QStringLiteral("actSpremi"))->trigger();
        // Waits as openProgress does, since the refresh after a save is not checked right away;
        // the new Dips exercise makes a fifth row.
        QTRY_COMPARE(progress().stgRekordi->rowCount(), 5);
        QVERIFY(column(0).contains(QStringLiteral("Dips")));
    }

    void newRecordLineAfterASave_data()
    {
        QTest::addColumn<Rows>("saved");
        QTest::addColumn<QString>("line");
        // Earlier: Bench press 100 × 5, expected 1RM 100 × 36 / 32 = 112.50.
        QTest::newRow("first workout of an exercise") << Rows{exercise("Squat", 1, 5, 100)} << QString();
        // 2 × 5 × 100 only matches the earlier 112.50 and 100, so no record line is shown. Squat
        // has no earlier workout to beat, so it gets no line either.
        QTest::newRow("only equal") << Rows{exercise("Bench press", 2, 5, 100)} << QString();
        QTest::newRow("expected 1RM") << Rows{exercise("Bench press", 1, 6, 100)}
                                      << "New record: Bench press, expected 1RM 116.13 kg/lbs (100 × 6)";
        QTest::newRow("heaviest weight") << Rows{exercise("Bench press", 1, 1, 105)}
                                         << "New record: Bench press, heaviest weight 105.00 kg/lbs (105 × 1)";
        QTest::newRow("both") << Rows{exercise("Bench press", 1, 3, 110)}
                              << "New record: Bench press, expected 1RM 116.47 kg/lbs (110 × 3), heaviest weight "
                                 "110.00 kg/lbs (110 × 3)";
    }
    void newRecordLineAfterASave()
    {
        QFETCH(Rows, saved);
        QFETCH(QString, line);
        start({workout(QDate(2024, 1, 5), {exercise("Bench press", 1, 5, 100)})});
        // A new workout typed in the form.
        main().commands().action(QStringLiteral("actNovi"))->trigger();
        for (const ExerciseEntry &row : saved) {
            main().findChild<QComboBox *>(QStringLiteral("cmbVjezba"))->setEditText(row.Name);
            main().findChild<QSpinBox *>(QStringLiteral("spnSerija"))->setValue(row.Sets);
            main().findChild<QSpinBox *>(QStringLiteral("spnPonavljanja"))->setValue(row.Reps);
            // The weight field is masked as 0000.00, so 105 is typed as 0105.00 to fill the mask.
            main().findChild<QLineEdit *>(QStringLiteral("mskTezina"))->setText(QString::asprintf("%07.2f", double(row.Weight))); // the mask is 0000.00
            main().findChild<QPushButton *>(QStringLiteral("bitDodaj"))->click();
        }
        // A word left from an earlier save goes with the next one.
        main().statusBar()->showMessage(QStringLiteral("earlier"));
        main().commands().action(QStringLiteral("actSpremi"))->trigger();
        QCOMPARE(statusText(), line);
        // Saved again unchanged, the workout breaks nothing new.
        main().commands().action(QStringLiteral("actSpremi"))->trigger();
        // The second save finds nothing above the records of the first one, so the status text is
        // cleared.
        QCOMPARE(statusText(), QString());
        QVERIFY(prompts.take().isEmpty());
    }

    // The word is about the workout saved: it goes when another workout is shown or a
    // new one started.
    void newRecordLineClears_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("another workout shown") << "show";
        QTest::newRow("a new workout") << "new";
    }
    void newRecordLineClears()
    {
        QFETCH(QString, then);
        start({workout(QDate(2024, 1, 5), {exercise("Bench press", 1, 5, 100)}),
               workout(QDate(2024, 1, 8), {exercise("Bench press", 1, 5, 90)})});
        // Record 1 holds 90 × 5; adding 1 × 1 × 120 beats the earlier 100 kg and the 1RM of
        // 112.50, so the save reports a record.
        main().showRecord(1);
        main().findChild<QComboBox *>(QStringLiteral("cmbVjezba"))->setEditText(QStringLiteral("Bench press"));
        main().findChild<QSpinBox *>(QStringLiteral("spnSerija"))->setValue(1);
        main().findChild<QSpinBox *>(QStringLiteral("spnPonavljanja"))->setValue(1);
        main().findChild<QLineEdit *>(QStringLiteral("mskTezina"))->setText(QStringLiteral("0120.00"));
        main().findChild<QPushButton *>(QStringLiteral("bitDodaj"))->click();
        main().commands().action(QStringLiteral("actSpremi"))->trigger();
        QVERIFY(statusText().startsWith(QStringLiteral("New record: Bench press")));
        if (then == QLatin1String("show"))
            main().showRecord(0);
        else
            main().commands().action(QStringLiteral("actNovi"))->trigger();
        // Either path must clear the word, because it describes the workout that was saved, not
        // the one now on screen.
        QCOMPARE(statusText(), QString());
    }
};

// Builds a QApplication, since the windows, clipboard and mouse events need a widget application,
// and then runs every case of the class.
QTEST_MAIN(TestProgressWindow)
#include "tst_progresswindow.moc"
