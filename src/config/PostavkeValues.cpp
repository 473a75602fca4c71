// The settings window's values: read from the configuration file, read from the
// controls for writing, and put back on Cancel.
#include "config/Postavke.h"

#include "common/CommandGuard.h"
#include "common/ProgramFolder.h"
#include "common/UserPrompts.h"
#include "config/ColorChooser.h"
#include "config/ConfigKeys.h"
#include "config/IniFile.h"
#include "config/SettingsListPage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

void TfrmPostavke::load()
{
    // The steps run in order inside runGuarded, so a throw from any of them skips every later step
    // while the earlier ones stay applied; after a bad keyword colour, for example, the lists,
    // file names and opening choice are already new.
    runGuarded(m_prompts, [this] {
        // The file is only read here; writing happens in RunSettingsCommand.
        const IniFile ini(ProgramFolder::configFile());
        // setItems also empties each page's entry field.
        for (int n = 0; n < 4; ++n)
            m_lists[n]->setItems(ConfigKeys::readList(ini, SettingsLists[n].key));
        ledTrainingFile->setText(ConfigKeys::readText(ini, ConfigKeys::TrainingFile));
        ledTemplateFile->setText(ConfigKeys::readText(ini, ConfigKeys::HtmlTemplateFile));
        ledVjezbe->setText(ConfigKeys::readText(ini, ConfigKeys::ExerciseFile));
        // A code other than 0, 1 and 2 leaves the buttons as they are.
        switch (ConfigKeys::readInteger(ini, ConfigKeys::UponOpening)) {
        case 0:
            setOpeningChoice(OpeningChoice::KeepPrevious);
            break;
        case 1:
            setOpeningChoice(OpeningChoice::ClearEditor);
            break;
        case 2:
            setOpeningChoice(OpeningChoice::RunWizard);
            break;
        }
        // A colour that does not read ends the Load here, with the message.
        clbKljucne->setColor(TextToColor(ConfigKeys::readText(ini, ConfigKeys::ColorKeywords)));
        clbStringovi->setColor(TextToColor(ConfigKeys::readText(ini, ConfigKeys::ColorStrings)));
        clbFunkcije->setColor(TextToColor(ConfigKeys::readText(ini, ConfigKeys::ColorFunctions)));
        // Reached only when all three colours read, so each complete load ends on the Files node,
        // with trvDrvoClick run for it as a click would.
        trvDrvo->setCurrentItem(m_filesNode);
        trvDrvoClick();
    });
}

// The buttons are checked in this order, and NoneSelected comes back only when none of the three
// is checked, as setOpeningChoice(NoneSelected) leaves them.
OpeningChoice TfrmPostavke::openingChoice() const
{
    if (rdbKeepPrevious->isChecked())
        return OpeningChoice::KeepPrevious;
    if (rdbClearEditor->isChecked())
        return OpeningChoice::ClearEditor;
    if (rdbRunWizard->isChecked())
        return OpeningChoice::RunWizard;
    return OpeningChoice::NoneSelected;
}

// Checking one button of the exclusive group unchecks the other two, so the three choices need no
// explicit clearing.
void TfrmPostavke::setOpeningChoice(OpeningChoice choice)
{
    switch (choice) {
    case OpeningChoice::KeepPrevious:
        rdbKeepPrevious->setChecked(true);
        break;
    case OpeningChoice::ClearEditor:
        rdbClearEditor->setChecked(true);
        break;
    case OpeningChoice::RunWizard:
        rdbRunWizard->setChecked(true);
        break;
    case OpeningChoice::NoneSelected:
        // An exclusive group keeps one button checked; let go of it for the moment.
        m_opening->setExclusive(false);
        for (QAbstractButton *button : m_opening->buttons())
            button->setChecked(false);
        // Exclusivity comes back with no button checked; it holds again from the user's next
        // click.
        m_opening->setExclusive(true);
        break;
    }
}

ColorValue TfrmPostavke::keywordColor() const
{
    return clbKljucne->color();
}

ColorValue TfrmPostavke::stringColor() const
{
    return clbStringovi->color();
}

ColorValue TfrmPostavke::functionColor() const
{
    return clbFunkcije->color();
}

SettingsValues TfrmPostavke::values() const
{
    SettingsValues v;
    v.trainingFile = ledTrainingFile->text();
    v.templateFile = ledTemplateFile->text();
    v.exerciseFile = ledVjezbe->text();
    v.bodyparts = m_lists[0]->items();
    v.cardioTypes = m_lists[1]->items();
    v.trainingTypes = m_lists[2]->items();
    v.executionTypes = m_lists[3]->items();
    // uponOpeningCode folds NoneSelected into 2, so OK with no button checked stores 2, the run
    // wizard code.
    v.uponOpening = uponOpeningCode(openingChoice());
    v.keywordColor = keywordColor();
    v.stringColor = stringColor();
    v.functionColor = functionColor();
    return v;
}

TfrmPostavke::Shown TfrmPostavke::shownState() const
{
    // The choice is kept apart from values() because uponOpening cannot tell NoneSelected from
    // RunWizard; restoring from the code 2 would check RunWizard where nothing was checked.
    return {values(), openingChoice()};
}

void TfrmPostavke::restore(const Shown &state)
{
    const SettingsValues &v = state.values;
    // The same order values() fills them in, so list n goes back to page n.
    const QStringList *lists[4] = {&v.bodyparts, &v.cardioTypes, &v.trainingTypes, &v.executionTypes};
    for (int n = 0; n < 4; ++n)
        m_lists[n]->setItems(*lists[n]);
    ledTrainingFile->setText(v.trainingFile);
    ledTemplateFile->setText(v.templateFile);
    ledVjezbe->setText(v.exerciseFile);
    // Uses the kept choice, not v.uponOpening, so an empty selection is restored as empty.
    setOpeningChoice(state.choice);
    clbKljucne->setColor(v.keywordColor);
    clbStringovi->setColor(v.stringColor);
    clbFunkcije->setColor(v.functionColor);
}

void RunSettingsCommand(TfrmPostavke &window, UserPrompts &prompts)
{
    // A Cancel or close writes nothing.
    if (!window.showModal())
        return;
    runGuarded(prompts, [&] {
        IniFile ini(ProgramFolder::configFile());
        // If WriteSettings throws, the restart message below is skipped and the keys written
        // before the failure stay in the file.
        WriteSettings(ini, window.values());
        prompts.information(RestartMessage());
    });
}
