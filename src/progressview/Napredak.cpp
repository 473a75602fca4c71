// Napredak ("progress"): the Progress window, charts and personal records.
#include "progressview/Napredak.h"

#include "common/CommandGuard.h"
#include "common/CommandRegistry.h"
#include "common/DayCount.h"
#include "common/Errors.h"
#include "common/ObjectNames.h"
#include "common/RegionalSettings.h"
#include "common/UserPrompts.h"
#include "common/ValueConversions.h"
#include "common/WholeFile.h"
#include "common/WindowPlacement.h"
#include "progress/RecordTexts.h"
#include "progressview/ChartView.h"
#include "progressview/NapredakParts.h"

#include <QAction>
#include <QBuffer>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>

using namespace NapredakParts;

namespace {
// The window's commands: the registry gives each its keys and shows it in its places.
const QList<CommandSpec> &commandTable()
{
    // clang-format off
    static const QList<CommandSpec> table = {
    // name, menu text, keys, keys work, button caption, hint, keys need the focus of, shown in
    {"actKopirajGraf", "&Copy chart", {QKeySequence(Qt::CTRL | Qt::Key_C)}, Qt::WindowShortcut, "Copy chart", "Copy the chart as an image", {}, {"btnKopirajGraf"}},
    {"actSpremiGraf", "&Save chart as PNG...", {}, Qt::WindowShortcut, "Save as PNG...", "Save the chart as a PNG image", {}, {"btnSpremiGraf"}},
    {"actZatvori", "Close", {QKeySequence(Qt::Key_Escape)}, Qt::WindowShortcut, {}, {}, {}, {}},
    {"actSljedecaStranica", "Next page", {QKeySequence(Qt::CTRL | Qt::Key_Tab)}, Qt::WindowShortcut, {}, {}, {}, {}},
    {"actPrethodnaStranica", "Previous page", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)}, Qt::WindowShortcut, {}, {}, {}, {}},
    {"mniPrikaziRekord", "Show workout", {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}, Qt::WidgetShortcut, {}, {}, "stgRekordi", {}},
    // Ctrl+C moves here from the chart's copy while the records page is shown.
    {"actKopirajRekorde", "Copy records", {}, Qt::WidgetShortcut, {}, {}, "stgRekordi", {}},
    };
    // clang-format on
    return table;
}
}

// m_today is fixed here, and every range is measured from it until setToday replaces it.
TfrmNapredak::TfrmNapredak(UserPrompts &prompts, Collect collect, QWidget *parent)
    : QWidget(parent, Qt::Window), m_prompts(prompts), m_collect(std::move(collect)), m_today(QDate::currentDate())
{
    setObjectName(QStringLiteral("frmNapredak"));
    setWindowTitle(QStringLiteral("Progress"));
    buildControls();
    resize(1120, 620); // the records table's eleven columns fit
}

TfrmNapredak::~TfrmNapredak() = default;

void TfrmNapredak::buildControls()
{
    tabStranice = named(new QTabWidget(this), "tabStranice");
    tabStranice->addTab(buildExercisePage(), QStringLiteral("Exercise"));
    tabStranice->addTab(buildPeriodPage(), QStringLiteral("Period"));
    tabStranice->addTab(buildRecordsPage(), QStringLiteral("Records"));

    auto *buttons = new QHBoxLayout;
    // These buttons get no text or action here; the command table names them as the places its
    // commands are shown.
    for (const char *name : {"btnKopirajGraf", "btnSpremiGraf"}) {
        auto *button = named(new QToolButton(this), name);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabStranice);
    layout->addLayout(buttons);

    // Every bound command runs inside runGuarded with the window's prompts, so errors it raises,
    // such as saveChart's IoError, go there instead of out of the slot.
    m_commands = new CommandRegistry(this, [this](const std::function<void()> &command) { runGuarded(m_prompts, command); });
    m_commands->addTable(commandTable());
    m_commands->takeKeysFromFields();
    m_commands->bind(QStringLiteral("actKopirajGraf"), [this] { copyChart(); });
    m_commands->bind(QStringLiteral("actSpremiGraf"), [this] { saveChart(); });
    m_commands->bind(QStringLiteral("actZatvori"), [this] { close(); });
    m_commands->bind(QStringLiteral("actSljedecaStranica"), [this] { turnPage(1); });
    m_commands->bind(QStringLiteral("actPrethodnaStranica"), [this] { turnPage(-1); });
    // Return or Enter on the records table acts as a double click on its current cell.
    m_commands->bind(QStringLiteral("mniPrikaziRekord"),
                     [this] { recordsDoubleClicked(stgRekordi->currentRow(), stgRekordi->currentColumn()); });
    m_commands->bind(QStringLiteral("actKopirajRekorde"), [this] { copyRecords(); });
    QAction *copy = m_commands->action(QStringLiteral("actKopirajGraf"));
    QAction *save = m_commands->action(QStringLiteral("actSpremiGraf"));

    // The chart commands work on a page with a chart only; on the records page Ctrl+C
    // copies the selected records.
    const auto chartPage = [=, this] {
        const bool hasChart = currentChart() != nullptr;
        copy->setEnabled(hasChart);
        save->setEnabled(hasChart);
        m_commands->moveKey(QKeySequence(QKeySequence::Copy),
                            hasChart ? QStringLiteral("actKopirajGraf") : QStringLiteral("actKopirajRekorde"));
    };
    // chartPage runs on each tab change and once now, so the actions and the Ctrl+C owner match
    // the first page from the start.
    connect(tabStranice, &QTabWidget::currentChanged, this, chartPage);
    chartPage();
}

QWidget *TfrmNapredak::buildExercisePage()
{
    auto *page = new QWidget(this);
    cmbVjezba = named(new QComboBox(page), "cmbVjezba");
    cmbVjezba->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cmbVjezba->setMinimumContentsLength(16);
    rbt1Rm = named(new QRadioButton(QStringLiteral("Expected 1RM"), page), "rbt1Rm");
    rbtTezina = named(new QRadioButton(QStringLiteral("Heaviest weight"), page), "rbtTezina");
    rbtVolumen = named(new QRadioButton(QStringLiteral("Volume"), page), "rbtVolumen");
    rbtPonavljanja = named(new QRadioButton(QStringLiteral("Reps"), page), "rbtPonavljanja");
    rbtPonavljanja->setToolTip(QStringLiteral("The most reps of one row of the workout"));
    rbt1Rm->setChecked(true);
    cmbRasponVjezbe = rangeChoice(page, "cmbRasponVjezbe");
    grfVjezba = named(new ChartView(page), "grfVjezba");

    auto *choices = new QHBoxLayout;
    choices->addWidget(new QLabel(QStringLiteral("Exercise:"), page));
    choices->addWidget(cmbVjezba);
    choices->addSpacing(12);
    for (QRadioButton *button : {rbt1Rm, rbtTezina, rbtVolumen, rbtPonavljanja}) {
        choices->addWidget(button);
        // toggled fires for the button turned off as well as the one turned on; only the one
        // turned on redraws, so each change of measure draws once.
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                showExerciseChart();
        });
        // clicked comes only from the user, never from setChecked, so any measure the user picks
        // clears m_repsPicked and pickDefaultMeasure then leaves it as it is.
        connect(button, &QRadioButton::clicked, this, [this] { m_repsPicked = false; });
    }
    choices->addStretch();
    choices->addWidget(new QLabel(QStringLiteral("Range:"), page));
    choices->addWidget(cmbRasponVjezbe);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(choices);
    layout->addWidget(grfVjezba, 1);

    connect(cmbVjezba, &QComboBox::currentIndexChanged, this, [this] {
        // The measure is settled first, with its signal blocked, so the new exercise is drawn once
        // and with the right measure.
        pickDefaultMeasure();
        showExerciseChart();
    });
    connect(cmbRasponVjezbe, &QComboBox::currentIndexChanged, this, [this] { showExerciseChart(); });
    connect(grfVjezba, &ChartView::pointActivated, this, [this](int, int index) {
        // The exercise chart has one line, and m_shownPoints runs parallel to its points, so the
        // index finds the workout's record.
        if (index < m_shownPoints.size())
            emit workoutChosen(m_shownPoints.at(index).record);
    });
    return page;
}

void TfrmNapredak::showProgress()
{
    showOverOwner(this);
    // m_stale starts true, so the first show always collects.
    if (m_stale)
        queueRefresh();
}

void TfrmNapredak::trainingChanged()
{
    m_stale = true;
    // While hidden the window only stays stale; showProgress collects later.
    if (isVisible())
        queueRefresh();
}

// Collected once the command that showed the window or changed the file has ended, and
// once for many changes.
void TfrmNapredak::queueRefresh()
{
    // Several calls before the event loop runs again share one timer, so many changes cost one
    // collection.
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshQueued = false;
        // This is checked again when the timer fires: refresh() may have run meanwhile, or the
        // window may have been hidden.
        if (m_stale && isVisible())
            refresh();
    });
}

void TfrmNapredak::refresh()
{
    runGuarded(m_prompts, [this] {
        // If m_collect throws, m_stale stays true and the old data and controls stay, so the next
        // show or change tries again.
        m_data = m_collect(this);
        m_stale = false;
        fillExerciseChoice();
        showPeriodChart();
        fillRecords();
    });
}

void TfrmNapredak::fillExerciseChoice()
{
    // The chosen exercise stays chosen; at first the one done last is shown.
    QString chosen = cmbVjezba->currentText();
    // A chosen name the new data lacks falls back to the exercise with the latest last workout.
    // Example: A last done on day 100 and B on day 120 give B. Because the comparison is strict,
    // on a tie the earlier name in sorted order wins. When no exercise has points, chosen keeps
    // its old text.
    if (chosen.isEmpty() || m_data.findExercise(chosen) < 0) {
        int latest = INT_MIN;
        for (const ExerciseSeries &series : m_data.exercises)
            if (!series.points.isEmpty() && series.points.last().day > latest) {
                latest = series.points.last().day;
                chosen = series.name;
            }
    }
    {
        // Blocked, clear and addItem raise no currentIndexChanged for each item; the measure and
        // the chart are done once below.
        const QSignalBlocker blocker(cmbVjezba);
        cmbVjezba->clear();
        for (const ExerciseSeries &series : m_data.exercises)
            cmbVjezba->addItem(series.name);
        const int index = m_data.findExercise(chosen);
        // When the exercise is not found, the first item is chosen.
        cmbVjezba->setCurrentIndex(index >= 0 ? index : 0);
    }
    pickDefaultMeasure();
    showExerciseChart();
}

void TfrmNapredak::pickDefaultMeasure()
{
    // An exercise done only at body weight has reps to show and no weight; the reps the
    // window picked for one give way to the expected 1RM for an exercise with weights,
    // and a measure the user picked stays.
    const int index = m_data.findExercise(cmbVjezba->currentText());
    // This is true only for a found exercise whose default measure is reps, that is, one done only
    // at body weight.
    const bool bodyweight = index >= 0 && defaultMeasure(m_data.exercises.at(index)) == ProgressMeasure::Reps;
    QRadioButton *pick = nullptr;
    // A body-weight exercise switches to reps and marks them as the window's pick. An exercise
    // with weights goes back to the expected 1RM only when the window picked the reps. Reps the
    // user clicked (m_repsPicked false) stay.
    if (bodyweight && !rbtPonavljanja->isChecked())
        pick = rbtPonavljanja;
    else if (!bodyweight && m_repsPicked && rbtPonavljanja->isChecked())
        pick = rbt1Rm;
    if (!pick)
        return;
    // Only the newly checked button is blocked; the one it unchecks emits toggled(false), which
    // draws nothing, so the callers draw.
    const QSignalBlocker blocker(pick);
    pick->setChecked(true);
    m_repsPicked = bodyweight;
}

int TfrmNapredak::firstDay(const QComboBox *range) const
{
    // The range combo's index is taken as a ProgressRange, so its items must be in the enum's
    // order: three months, one year, all.
    return rangeFirstDay(ProgressRange(range->currentIndex()), m_today);
}

void TfrmNapredak::showExerciseChart()
{
    const std::pair<QRadioButton *, ProgressMeasure> measures[] = {{rbt1Rm, ProgressMeasure::OneRm},
                                                                   {rbtTezina, ProgressMeasure::Weight},
                                                                   {rbtVolumen, ProgressMeasure::Volume},
                                                                   {rbtPonavljanja, ProgressMeasure::Reps}};
    ProgressMeasure measure = ProgressMeasure::OneRm;
    QString title = rbt1Rm->text();
    // If no button is checked, the expected 1RM and its title are used.
    for (const auto &[button, shown] : measures)
        if (button->isChecked()) {
            measure = shown;
            title = button->text();
        }
    m_shownPoints.clear();
    const int index = m_data.findExercise(cmbVjezba->currentText());
    Chart::LineSeries line;
    line.name = title;
    // A workout without a value of the measure (an expected 1RM of body-weight rows) is
    // no point of the chart.
    if (index >= 0)
        for (const ExercisePoint &p : pointsBetween(m_data.exercises.at(index).points, firstDay(cmbRasponVjezbe), INT_MAX))
            if (const float value = measureValue(p, measure); value > 0) {
                m_shownPoints << p;
                line.points << QPointF(p.day, value);
            }
    Chart::Spec spec;
    // Reps have no unit; the other measures get the weight unit.
    spec.yTitle = measure == ProgressMeasure::Reps ? title : title + QStringLiteral(" (kg/lbs)");
    spec.legend = false;
    spec.lines << line;
    grfVjezba->setEmptyText(index < 0 ? QStringLiteral("No exercise to show.")
                                      : QStringLiteral("No workout with this exercise in this range."));
    // measure and title are captured by value, so the tooltip describes the chart as it was drawn,
    // and the points are read from m_shownPoints, which is replaced only together with the chart.
    grfVjezba->setChart(spec, [this, measure, title](int, int i) {
        const ExercisePoint &p = m_shownPoints.at(i);
        // The heaviest weight shows with its reps, the reps as a whole number, and the other
        // measures with two decimals.
        const QString value = measure == ProgressMeasure::Weight ? weightTimesReps(p.heaviest, p.heaviestReps)
                              : measure == ProgressMeasure::Reps ? QString::number(p.mostReps)
                                                                 : FixedTwoDecimals(measureValue(p, measure));
        return QStringLiteral("%1\n%2: %3").arg(dateText(p.day), title, value);
    });
}

void TfrmNapredak::turnPage(int step)
{
    const int count = tabStranice->count();
    // Adding count keeps the sum from going below zero: with three pages, step -1 from page 0
    // gives (0 - 1 + 3) % 3 = 2, the last page.
    tabStranice->setCurrentIndex((tabStranice->currentIndex() + step + count) % count);
}

ChartView *TfrmNapredak::currentChart() const
{
    QWidget *page = tabStranice->currentWidget();
    // The charts sit inside their pages' layouts, so the page is tested as an ancestor; the
    // records page holds neither and gives nullptr.
    if (page && page->isAncestorOf(grfVjezba))
        return grfVjezba;
    if (page && page->isAncestorOf(grfPeriod))
        return grfPeriod;
    return nullptr;
}

void TfrmNapredak::copyChart()
{
    if (ChartView *chart = currentChart())
        QGuiApplication::clipboard()->setImage(chart->image());
}

void TfrmNapredak::saveChart()
{
    ChartView *chart = currentChart();
    if (!chart)
        return;
    UserPrompts::FileDialog dialog{QStringLiteral("Save the chart"), QStringLiteral("PNG images (*.png)|*.png"),
                                   QStringLiteral("png"), QString()};
    dialog.askBeforeOverwrite = true;
    // An empty name means the dialog was cancelled, and nothing is written.
    const QString chosen = m_prompts.saveFileName(dialog);
    if (chosen.isEmpty())
        return;
    const QString path = QFileInfo(chosen).absoluteFilePath();
    QByteArray png;
    QBuffer buffer(&png);
    // The whole PNG is made in memory first, so a failed encoding throws before the file is
    // touched.
    buffer.open(QIODevice::WriteOnly);
    if (!chart->image().save(&buffer, "PNG"))
        throw IoError(QStringLiteral("Cannot write \"%1\": the image could not be made.").arg(path));
    // The absolute path is the one the error message names and the one written.
    WholeFile::write(path, png);
}
