// The main window's training file and its list of past workouts: opening, creating,
// reading the list, and the pick lists the list is read with.
#include "app/Main.h"

#include "app/PastWorkoutsList.h"
#include "app/BusyDialog.h"
#include "common/Errors.h"
#include "common/ProgramFolder.h"
#include "common/CommandRegistry.h"
#include "common/UserPrompts.h"
#include "editing/WorkoutInfoControls.h"
#include "store/DamageCheck.h"
#include "store/WorkoutList.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>

namespace {
// Filter for the training-file dialogs below: description and pattern separated by a bar.
const QString kDataFilter = QStringLiteral("Data files (*.dat)|*.dat");
}

// Throws IoError rather than returning, so every command that reaches the file through
// trainingFile() or FillWorkoutList stops with this message while nothing is open.
void TfrmMain::requireTrainingFile() const
{
    if (!m_training.isOpen())
        throw IoError(QStringLiteral("No training file is open. Open or create one with \"Open training file\" or "
                                     "\"New training file\"."));
}

TrainingFile &TfrmMain::trainingFile()
{
    requireTrainingFile();
    return m_training;
}

// The undo command is disabled together with the buffer, so the menu never offers an undo that has
// nothing behind it.
void TfrmMain::clearUndo()
{
    m_undo.clear();
    m_commands->action(QStringLiteral("mniUndo"))->setEnabled(false);
}

void TfrmMain::OpenTrainingFile(const QString &name)
{
    // Bare names resolve against the program folder, which is how newTrainingFile's plain file
    // name lands beside the executable.
    const QString path = ProgramFolder::resolve(name);
    lstProsliTreninzi->clear();
    // An undo remembered from another file must never write into this one.
    clearUndo();
    // A read-only opening does not stop here: the file is still shown, only the warning tells the
    // user.
    if (m_training.openForEditing(path) == TrainingFile::Access::ReadOnly)
        m_prompts.warning(QStringLiteral("\"%1\" cannot be opened for writing (%2), so it is open read-only: its workouts "
                                         "can be viewed, analysed and exported, but no change can be saved.")
                              .arg(QFileInfo(path).fileName(), m_training.readOnlyReason()));
    // Kept even for a read-only file; openTrainingFileDialog starts its dialog in this file's
    // folder.
    TrainingFileName = path;
    watchTrainingFile();
    // Whatever damage the file shows is told once, in one message.
    const QStringList findings = damageFindings(m_training, int(trainingTypes().size()));
    if (!findings.isEmpty())
        m_prompts.warning(findings.join(QStringLiteral("\n\n")));
    FillWorkoutList();
    // NewWorkout sets the save position to RecordCount, so the next save appends instead of
    // overwriting a record chosen in the previous file.
    NewWorkout();
}

void TfrmMain::newTrainingFile()
{
    UserPrompts::FileDialog dialog{QStringLiteral("New traning file"), kDataFilter, QStringLiteral("dat"),
                                   ProgramFolder::path(), false, true};
    const QString chosen = m_prompts.saveFileName(dialog);
    // An empty name means the dialog was cancelled, and the open file stays open.
    if (chosen.isEmpty())
        return;
    m_training.close();
    // New training files always lie beside the executable.
    OpenTrainingFile(QFileInfo(chosen).fileName());
}

void TfrmMain::openTrainingFileDialog()
{
    UserPrompts::FileDialog dialog{QStringLiteral("Open a traning file"), kDataFilter, QStringLiteral("dat"),
                                   QFileInfo(TrainingFileName).absolutePath(), true, false};
    const QString chosen = m_prompts.openFileName(dialog);
    if (chosen.isEmpty())
        return;
    m_training.close();
    OpenTrainingFile(QFileInfo(chosen).absoluteFilePath());
}

ProgressCallback TfrmMain::progress(const QString &label)
{
    return busyDialog(this, label);
}

void TfrmMain::FillWorkoutList(int *damaged)
{
    // The list is cleared before the check, so with no file open it ends empty and the IoError
    // propagates.
    lstProsliTreninzi->clear();
    requireTrainingFile();
    const QStringList lines =
        WorkoutList::build(m_training, trainingTypes(), progress(QStringLiteral("Reading workouts...")), damaged);
    lstProsliTreninzi->addItems(lines);
    // Emitted after the lines are in, so listeners such as the progress window read the new list.
    emit workoutsChanged();
}

QStringList TfrmMain::workoutLines() const
{
    return lstProsliTreninzi->lines();
}

int TfrmMain::selectedLine() const
{
    return lstProsliTreninzi->selectedLine();
}

QStringList TfrmMain::trainingTypes() const
{
    // The list and the damage check are read against these combo items, so the combo must be
    // filled before a file is opened.
    return comboItems(m_form.cmbTipTreninga);
}

QStringList TfrmMain::cardioTypes() const
{
    return comboItems(m_entry.cmbVrstaKardio);
}

QStringList TfrmMain::bodyparts() const
{
    return comboItems(m_form.cmbDioTijela);
}
