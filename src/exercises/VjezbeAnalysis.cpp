// The exercise list's analysis of one exercise: its text and 1RM graph, and the
// grid of the workouts that used it.

#include "exercises/Vjezbe.h"

#include "common/CommandGuard.h"
#include "common/UserPrompts.h"
#include "common/WindowPlacement.h"
#include "exercises/ExerciseAnalysis.h"
#include "exercises/OneRmGraph.h"
#include "store/WorkoutSession.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

namespace {
// The memo shows line breaks; the analysis text carries CRLF.
QString memoText(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}
}

QString TfrmVjezbe::selectedExerciseName() const
{
    return cell(stgVjezbe->currentRow(), 1);
}

void TfrmVjezbe::showGraph(const QImage &image)
{
    m_graph = image;
    imgGraf->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

void TfrmVjezbe::mniAnalizirajVjezbuClick()
{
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
    runGuarded(m_prompts, [&] { fillUsageGrid(name); });
    setOuterHeight(this, FullHeight);
    grbAnaliza->setTitle(AnalysisCaption + QStringLiteral(" - ") + name);
    tabAnaliza->setCurrentIndex(0);
    grbAnaliza->show();
    pnlExerciseUsage->hide();
    tabAnaliza->show();
}

void TfrmVjezbe::fillUsageGrid(const QString &name)
{
    stgProsli->setRowCount(1);
    for (int c = 0; c < stgProsli->columnCount(); ++c)
        stgProsli->setItem(0, c, new QTableWidgetItem);
    const QList<QStringList> rows = ExerciseUsageRows(m_session.trainingFile(), name, spnKoliko->value());
    stgProsli->setRowCount(rows.size() + 1);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            stgProsli->setItem(r, c, new QTableWidgetItem(rows.at(r).at(c)));
    for (int c = 0; c < stgProsli->columnCount(); ++c)
        stgProsli->setItem(rows.size(), c, new QTableWidgetItem);
}

void TfrmVjezbe::spnKolikoChange()
{
    runGuarded(m_prompts, [this] { fillUsageGrid(selectedExerciseName()); });
}

void TfrmVjezbe::tabAnalizaChange()
{
    const bool usage = tabAnaliza->tabText(tabAnaliza->currentIndex()) == UsageTab;
    pnlExerciseUsage->setVisible(usage);
    grbAnaliza->setVisible(!usage);
}

void TfrmVjezbe::bitSakrijClick()
{
    tabAnaliza->hide();
    setOuterHeight(this, CompactHeight);
}
