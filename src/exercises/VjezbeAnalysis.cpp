// The exercise list's analysis panel: the analysis of one exercise, its text and 1RM
// graph, and the grid of the workouts that used it.

#include "exercises/Vjezbe.h"

#include "common/CommandGuard.h"
#include "common/ObjectNames.h"
#include "common/UserPrompts.h"
#include "common/WindowPlacement.h"
#include "exercises/ExerciseAnalysis.h"
#include "exercises/OneRmGraph.h"
#include "store/WorkoutSession.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QStyle>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {
// Room for the analysis of a typical exercise: its longest sentences on one line each,
// and the lines of ten repetition counts.
QSize analysisTextSize(const QPlainTextEdit &memo)
{
    // The width is that of the wider of the two sample sentences in the memo's font, and the
    // height is ten repetition-count lines plus six other lines, each at the font's line spacing.
    const QFontMetrics metrics(memo.font());
    int width = 0;
    for (const QString &line : {QStringLiteral("Exercise was used on 9999 workouts, 99999 sets in total."),
                                QStringLiteral("1 RM cannot be determined as the exercise has always been executed with BW.")})
        width = qMax(width, metrics.horizontalAdvance(line));
    constexpr int RepCountLines = 10;
    constexpr int OtherLines = 6; // sums, average, heading, two blank lines and the 1RM
    // Frame, document margin and the scroll bar extent are counted so the sample sentences fit on
    // one line inside the memo's text area.
    const int frame = 2 * memo.frameWidth();
    const int margin = 2 * int(memo.document()->documentMargin());
    const int scrollBar = memo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &memo);
    // One average character is added to the width as slack. The height has no horizontal scroll
    // bar to allow for, since the memo wraps at its own width.
    return {width + margin + frame + scrollBar + metrics.averageCharWidth(),
            (RepCountLines + OtherLines) * metrics.lineSpacing() + margin + frame};
}

// The memo shows line breaks; the analysis text carries CRLF.
QString memoText(const QString &text)
{
    // Only CRLF pairs become LF; a lone CR is left in the text.
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}
}

// Two pages in a tab widget that stays hidden until an analysis is requested: "Exercise
// application" holds the text and the graph, and "Exercise usage" holds the past workouts grid.
// The page widgets have no parent until addTab takes them.
void TfrmVjezbe::buildAnalysisPanel()
{
    // The analysis area: page "Exercise application".
    auto *applicationPage = new QWidget;
    grbAnaliza = named(new QGroupBox(AnalysisCaption, applicationPage), "grbAnaliza");
    memAnaliza = named(new QPlainTextEdit(grbAnaliza), "memAnaliza");
    memAnaliza->setReadOnly(true);
    // Read-only, yet the caret still moves, scrolls and selects from the keyboard.
    memAnaliza->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memAnaliza->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memAnaliza->setTabChangesFocus(true);
    // Set after the wrap mode and font are in place; this minimum also sets the tab widget's fixed
    // height.
    memAnaliza->setMinimumSize(analysisTextSize(*memAnaliza));
    imgGraf = named(new QLabel(grbAnaliza), "imgGraf");
    // The label takes the graph's declared size, so the layout neither stretches nor shrinks the
    // picture.
    imgGraf->setFixedSize(OneRmGraph::Width, OneRmGraph::Height);
    auto *graphColumn = new QVBoxLayout;
    graphColumn->addWidget(new QLabel(QStringLiteral("Change of the weight used:"), grbAnaliza));
    graphColumn->addWidget(imgGraf);
    graphColumn->addStretch();
    auto *analysisLayout = new QHBoxLayout(grbAnaliza);
    analysisLayout->addWidget(memAnaliza, 1);
    analysisLayout->addLayout(graphColumn);
    auto *applicationLayout = new QVBoxLayout(applicationPage);
    applicationLayout->setContentsMargins(0, 0, 0, 0);
    applicationLayout->addWidget(grbAnaliza);

    // Page "Exercise usage".
    auto *usagePage = new QWidget;
    pnlExerciseUsage = named(new QWidget(usagePage), "pnlExerciseUsage");
    spnKoliko = named(new QSpinBox(pnlExerciseUsage), "spnKoliko");
    // The count runs from 1 to 9999 workouts and starts at 5; each change refills the usage grid
    // through spnKolikoChange.
    spnKoliko->setRange(1, 9999);
    spnKoliko->setValue(5);
    connect(spnKoliko, &QSpinBox::valueChanged, this, &TfrmVjezbe::spnKolikoChange);
    // The grid starts with one blank row, as fillUsageGrid leaves it when there is nothing to
    // show.
    stgProsli = named(new QTableWidget(1, UsageTitles.size(), pnlExerciseUsage), "stgProsli");
    stgProsli->setHorizontalHeaderLabels(UsageTitles);
    stgProsli->verticalHeader()->hide();
    stgProsli->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stgProsli->setTabKeyNavigation(false);
    stgProsli->setColumnWidth(0, 40);
    stgProsli->setColumnWidth(1, 220);
    stgProsli->setColumnWidth(2, 140);
    // The first three columns keep their set widths and the last takes the rest.
    stgProsli->horizontalHeader()->setStretchLastSection(true);
    auto *countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(QStringLiteral("Exercise usage during the past:"), pnlExerciseUsage));
    countRow->addWidget(spnKoliko);
    countRow->addWidget(new QLabel(QStringLiteral("workouts."), pnlExerciseUsage));
    countRow->addStretch();
    auto *usageLayout = new QVBoxLayout(pnlExerciseUsage);
    usageLayout->setContentsMargins(0, 0, 0, 0);
    usageLayout->addLayout(countRow);
    usageLayout->addWidget(stgProsli);
    auto *usagePageLayout = new QVBoxLayout(usagePage);
    usagePageLayout->setContentsMargins(0, 0, 0, 0);
    usagePageLayout->addWidget(pnlExerciseUsage);

    tabAnaliza = named(new QTabWidget(this), "tabAnaliza");
    tabAnaliza->addTab(applicationPage, QStringLiteral("Exercise application"));
    tabAnaliza->addTab(usagePage, UsageTab);
    // As tall as the analysis text needs; the grid above gives up the rest.
    tabAnaliza->setFixedHeight(tabAnaliza->minimumSizeHint().height());
    tabAnaliza->hide();
    // Connected after both tabs are added, so adding the first tab does not run tabAnalizaChange.
    connect(tabAnaliza, &QTabWidget::currentChanged, this, &TfrmVjezbe::tabAnalizaChange);
}

QString TfrmVjezbe::selectedExerciseName() const
{
    return cell(stgVjezbe->currentRow(), 1);
}

void TfrmVjezbe::showGraph(const QImage &image)
{
    // Kept so graphImage returns what is shown; a null image clears the label.
    m_graph = image;
    imgGraf->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

void TfrmVjezbe::mniAnalizirajVjezbuClick()
{
    // With no selected row, no analysis is shown.
    if (stgVjezbe->currentRow() < 0)
        return;
    const QString name = selectedExerciseName();
    // An analysis already shown is kept as it is, even if the training file changed.
    if (m_analysedName != name) {
        try {
            const ExerciseAnalysis analysis = AnalyseExercise(m_session.trainingFile(), name);
            memAnaliza->setPlainText(memoText(analysis.text));
            m_oneRmPoints = analysis.oneRmPoints;
            showGraph(OneRmGraph::draw(analysis.firstDate, analysis.lastDate, m_oneRmPoints));
            // The name is recorded last, so an exception in any step above leaves it unset.
            m_analysedName = name;
        } catch (const std::exception &) {
            // No other exercise's figures stay under this exercise's caption, and the
            // next request tries again.
            m_analysedName.reset();
            memAnaliza->clear();
            m_oneRmPoints.clear();
            showGraph(QImage());
            m_prompts.warning(UnableToCollectMessage);
        }
    }
    // The usage grid is refilled on every request, even when the analysis is kept, using the spin
    // box's current count; a failure there is reported and the panel is still shown.
    runGuarded(m_prompts, [&] { fillUsageGrid(name); });
    setOuterHeight(this, FullHeight);
    grbAnaliza->setTitle(AnalysisCaption + QStringLiteral(" - ") + name);
    // If the first tab is already current, setCurrentIndex emits no change, so the two pages'
    // visibility is set here directly.
    tabAnaliza->setCurrentIndex(0);
    grbAnaliza->show();
    pnlExerciseUsage->hide();
    tabAnaliza->show();
}

void TfrmVjezbe::fillUsageGrid(const QString &name)
{
    // Reset to one blank row before the query, so if ExerciseUsageRows throws, the grid shows no
    // stale rows.
    stgProsli->setRowCount(1);
    for (int c = 0; c < stgProsli->columnCount(); ++c)
        stgProsli->setItem(0, c, new QTableWidgetItem);
    const QList<QStringList> rows = ExerciseUsageRows(m_session.trainingFile(), name, spnKoliko->value());
    // One blank row follows the data; for example, three usage rows give four grid rows, with row
    // 3 left blank.
    stgProsli->setRowCount(rows.size() + 1);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            stgProsli->setItem(r, c, new QTableWidgetItem(rows.at(r).at(c)));
    for (int c = 0; c < stgProsli->columnCount(); ++c)
        stgProsli->setItem(rows.size(), c, new QTableWidgetItem);
}

void TfrmVjezbe::spnKolikoChange()
{
    // Uses the selected grid row, not m_analysedName, so the grid follows the selection even while
    // the analysis text shows another exercise.
    runGuarded(m_prompts, [this] { fillUsageGrid(selectedExerciseName()); });
}

void TfrmVjezbe::tabAnalizaChange()
{
    // The page is recognised by its tab text rather than its index.
    const bool usage = tabAnaliza->tabText(tabAnaliza->currentIndex()) == UsageTab;
    pnlExerciseUsage->setVisible(usage);
    grbAnaliza->setVisible(!usage);
}

void TfrmVjezbe::bitSakrijClick()
{
    // m_analysedName is kept, so showing the same exercise again reuses its text and graph without
    // analysing it anew.
    tabAnaliza->hide();
    setOuterHeight(this, CompactHeight);
}
