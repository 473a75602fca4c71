// The main window's side of other programs writing its training file: the file is
// watched while it is open and read again when it changed, keeping the form.

#include "app/Main.h"

#include <QStatusBar>

void TfrmMain::watchTrainingFile()
{
    m_training.watch([this] { runCommand([this] { reloadChangedTrainingFile(true); }); });
    // A write that finds the file changed reads it again before it reports the change.
    m_training.setOutsideChangeHandler([this] { reloadChangedTrainingFile(false); });
}

void TfrmMain::reloadChangedTrainingFile(bool tell)
{
    // The form stays as it is. It keeps its save position only while that record holds
    // what it held; otherwise its next save adds it as a new workout, so that no
    // workout written by the other program is overwritten.
    const bool moved = m_training.reopenKeeping(CurrentRecordIndex);
    statusBar()->clearMessage(); // a record told after a save may no longer hold
    FillWorkoutList();
    if (tell && moved)
        m_prompts.warning(QStringLiteral("The training file was changed outside Fortavo."));
}
