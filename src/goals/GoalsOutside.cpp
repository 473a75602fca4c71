// The goals window's side of other programs writing the goals file: it is marked as in
// use, watched, and read again when it changed, keeping the fields.

#include "goals/Ciljevi.h"

#include "common/CommandGuard.h"
#include "common/UserPrompts.h"

void TfrmCiljevi::watchGoalsFile()
{
    // Another copy of the program that has the file keeps it: this one only shows it.
    m_file.claimInUse();
    m_file.watch([this] { runGuarded(m_prompts, [this] { reloadChangedGoalsFile(true); }); });
    m_file.setOutsideChangeHandler([this] { reloadChangedGoalsFile(false); });
}

void TfrmCiljevi::reloadChangedGoalsFile(bool tell)
{
    // The fields stay. A viewed goal keeps its save position only while its record holds
    // what it held; otherwise the next "Save goal" adds it as a new goal.
    const bool moved = m_file.reopenKeeping(m_currentGoalIndex);
    reloadLists();
    if (tell && moved)
        m_prompts.warning(QStringLiteral("The goals file was changed outside Fortavo."));
}
