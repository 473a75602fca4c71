// The main window's form against the training file: whether it holds changes that are
// not saved, and the question asked before a command replaces it or ends the program.

#include "app/Main.h"

#include "common/Errors.h"

namespace {
const QString UnsavedChangesQuestion =
    QStringLiteral("The workout in the form has changes that are not saved. Save them first?");
}

std::optional<WorkoutRecord> TfrmMain::formReading()
{
    try {
        return formWorkout();
    } catch (const ConversionError &) {
        return std::nullopt; // a cell that does not read
    }
}

void TfrmMain::rememberFormAsSaved()
{
    // What the form reads back right after showing a record can differ from the
    // record itself (a type beyond the list, rows of a damaged record): that reading
    // is what later readings are compared with.
    m_formAsSaved = formReading();
}

bool TfrmMain::formHasChanges()
{
    return formReading() != m_formAsSaved;
}

bool TfrmMain::mayReplaceForm()
{
    if (!formHasChanges())
        return true;
    switch (m_prompts.confirm(UnsavedChangesQuestion, true)) {
    case UserPrompts::Answer::No:
        return true;
    case UserPrompts::Answer::Cancel:
        return false;
    case UserPrompts::Answer::Yes:
        break;
    }
    bool saved = false;
    runCommand([&] {
        SaveWorkout();
        saved = true;
    });
    return saved;
}
