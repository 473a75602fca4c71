// The main window's workouts and rows: showing, saving, deleting, undoing, copying and
// pasting a workout, and the rows of its two grids.

#include "app/Main.h"

#include "app/PastWorkoutsList.h"
#include "common/CommandRegistry.h"
#include "common/Errors.h"
#include "editing/WorkoutGrid.h"
#include "progress/NewRecord.h"
#include "store/RowTexts.h"
#include "store/WorkoutList.h"

#include <QAction>
#include <QStatusBar>

void TfrmMain::ShowWorkout(int n)
{
    const WorkoutRecord record = trainingFile().ReadRecord(n);
    statusBar()->clearMessage(); // a record told after a save is about the workout left
    CurrentRecordIndex = n;
    m_formTrainingType = record.TrainingType;
    m_form.show(record);
    rememberFormAsSaved();
}

WorkoutRecord TfrmMain::formWorkout()
{
    return m_form.read(m_formTrainingType);
}

QList<QStringList> TfrmMain::exerciseGridRows()
{
    QList<QStringList> rows;
    for (int row = 1; row <= m_form.stgVjezbe->entryCount(); ++row)
        rows << m_form.stgVjezbe->cells(row);
    return rows;
}

void TfrmMain::selectAndShowRecord(int n)
{
    ShowWorkout(n);
    // A save just before may have built the list anew.
    lstProsliTreninzi->selectLine(WorkoutList::lineOfRecord(lstProsliTreninzi->lines(), n));
    lstProsliTreninzi->scrollToItem(lstProsliTreninzi->currentItem());
}

void TfrmMain::showRecord(int n)
{
    if (!mayReplaceForm())
        return;
    selectAndShowRecord(n);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void TfrmMain::SaveWorkout()
{
    const int remembered = selectedLine();
    const WorkoutRecord record = formWorkout();
    statusBar()->clearMessage();
    // What the workout held before this save: a record is only news when the save raised it.
    std::optional<WorkoutRecord> before;
    if (CurrentRecordIndex < trainingFile().RecordCount()) {
        try {
            before = m_training.ReadRecord(CurrentRecordIndex);
        } catch (const FortavoError &) {
            before = WorkoutRecord(); // a record that does not read held nothing; the save goes on
        }
    }
    trainingFile().WriteRecord(CurrentRecordIndex, record);
    m_formAsSaved = record;
    FillWorkoutList();
    lstProsliTreninzi->selectLine(remembered >= 0 ? remembered : lstProsliTreninzi->count() - 1);
    // A record beaten by the saved workout is told in the status line, without a box.
    const QString news = NewRecordText(m_training, CurrentRecordIndex, before);
    if (!news.isEmpty())
        statusBar()->showMessage(news);
}

void TfrmMain::NewWorkout()
{
    statusBar()->clearMessage(); // a record told after a save is about the workout left
    m_form.clear();
    m_formTrainingType = 0;
    m_entry.clear();
    CurrentRecordIndex = m_training.isOpen() ? m_training.RecordCount() : 0;
    rememberFormAsSaved();
}

void TfrmMain::DeleteWorkout()
{
    const int n = lstProsliTreninzi->selectedRecord();
    if (n < 0)
        return;
    if (m_prompts.confirm(QStringLiteral("Do your want to delete selected workout?")) != UserPrompts::Answer::Yes)
        return;
    const WorkoutRecord record = trainingFile().ReadRecord(n);
    statusBar()->clearMessage(); // a record told after a save is about the workout left
    CurrentRecordIndex = n;
    m_training.RemoveRecord(n, progress(QStringLiteral("Deleting the workout...")));
    m_undo.workoutDeleted(n, record);
    m_commands->action(QStringLiteral("mniUndo"))->setEnabled(true);
    FillWorkoutList();
    NewWorkout();
}

void TfrmMain::UndoDeletion()
{
    switch (m_undo.kind()) {
    case UndoBuffer::Nothing:
        m_prompts.message(QStringLiteral("There is no deletion to undo."));
        return;
    case UndoBuffer::Workout: {
        const int at = m_undo.restoreWorkout(trainingFile(), progress(QStringLiteral("Restoring the workout...")));
        // The save position keeps designating the same workout.
        if (CurrentRecordIndex >= at)
            ++CurrentRecordIndex;
        FillWorkoutList();
        break;
    }
    case UndoBuffer::ExerciseRow: {
        const auto [row, entry] = m_undo.takeExerciseRow(m_form.stgVjezbe->entryCount());
        m_form.stgVjezbe->insertEntry(row, RowTexts::exerciseCells(entry, 0, RowTexts::Numbers::Exact));
        break;
    }
    case UndoBuffer::CardioRow: {
        const auto [row, entry] = m_undo.takeCardioRow(m_form.stgKardio->entryCount());
        m_form.stgKardio->insertEntry(row, RowTexts::cardioCells(entry, 0, RowTexts::Numbers::Exact));
        break;
    }
    }
    clearUndo();
}

void TfrmMain::CopyWorkout()
{
    m_copyBuffer.copy(formWorkout());
}

void TfrmMain::PasteWorkout()
{
    if (const std::optional<WorkoutRecord> pasted = m_copyBuffer.paste(m_prompts)) {
        m_formTrainingType = pasted->TrainingType;
        m_form.show(*pasted);
    }
}

void TfrmMain::CutWorkout()
{
    CopyWorkout();
    DeleteWorkout();
}

// ---------------------------------------------------------------------------
// Rows

void TfrmMain::AddCardioRow(const CardioEntry &entry)
{
    m_form.stgKardio->appendEntry(RowTexts::cardioCells(entry, m_form.stgKardio->entryCount() + 1));
}

void TfrmMain::AddExerciseRow(const ExerciseEntry &entry)
{
    m_form.stgVjezbe->appendEntry(RowTexts::exerciseCells(entry, m_form.stgVjezbe->entryCount() + 1));
}

namespace {
// Whether the grid takes one more row; otherwise the warning says how many it holds.
bool hasRoom(WorkoutGrid *grid, UserPrompts &prompts, const QString &rows)
{
    if (grid->entryCount() < WorkoutRecord::MaxRows)
        return true;
    prompts.warning(QStringLiteral("A workout holds at most %1 %2.").arg(WorkoutRecord::MaxRows).arg(rows));
    return false;
}
}

void TfrmMain::bitDodajClick()
{
    if (hasRoom(m_form.stgVjezbe, m_prompts, QStringLiteral("exercise rows")))
        AddExerciseRow(m_entry.exerciseEntry());
}

void TfrmMain::bitDodajKardioClick()
{
    if (hasRoom(m_form.stgKardio, m_prompts, QStringLiteral("cardio rows")))
        AddCardioRow(m_entry.cardioEntry());
}

void TfrmMain::actObrisiRedExecute()
{
    if (const auto removed = m_form.stgVjezbe->takeCurrentRow(&RowTexts::readExercise))
        m_undo.exerciseRowDeleted(removed->first, removed->second);
}

void TfrmMain::actObrisiKardioExecute()
{
    if (const auto removed = m_form.stgKardio->takeCurrentRow(&RowTexts::readCardio))
        m_undo.cardioRowDeleted(removed->first, removed->second);
}
