// The script editor's commands: one table for its menus, its text area's pop-up menu and
// their keys.
#include "editor/Skripta.h"

#include "common/CommandRegistry.h"
#include "common/UserPrompts.h"
#include "editor/FindReplace.h"
#include "editor/InsertPanel.h"
#include "editor/ScriptTextEdit.h"

#include <QMenu>
#include <QMenuBar>

namespace {
// Wraps a modifier-and-key combination such as Qt::CTRL | Qt::Key_N in a QKeySequence, so that a
// table row can list it among its keys. Single keys such as F6 are built with QKeySequence
// directly.
QKeySequence key(QKeyCombination combination)
{
    return QKeySequence(combination);
}

// The registry gives each command its keys and shows it in its places; "-" is a
// separator there.
const QList<CommandSpec> &commandTable()
{
    // Every row uses Qt::WindowShortcut, so a command's keys work anywhere in the editor window,
    // and no row names a widget whose focus the keys need.
    const auto window = Qt::WindowShortcut;
    // These are the "shown in" lists. They name the menus and the pop-up menu by the object names
    // that createCommands gives them. The editing commands from Undo to Select All appear in both
    // the Edit menu and the text area's pop-up menu "pmnKod".
    const QStringList file = {"mnuFile"}, edit = {"mnuEdit"}, editAndPopup = {"mnuEdit", "pmnKod"}, help = {"mnuHelp"};
    // clang-format off
    static const QList<CommandSpec> table = {
    // name, menu text, keys, keys work, button caption, hint, keys need the focus of, shown in
    {"mniNew", "&New", {key(Qt::CTRL | Qt::Key_N)}, window, {}, {}, {}, file},
    {"mniWizard", "Script &Wizard", {key(Qt::CTRL | Qt::Key_W)}, window, {}, {}, {}, file},
    {"-", {}, {}, window, {}, {}, {}, file},
    {"mniOpen", "&Open", {key(Qt::CTRL | Qt::Key_O)}, window, {}, {}, {}, file},
    {"mniSave", "&Save", {key(Qt::CTRL | Qt::Key_S)}, window, {}, {}, {}, file},
    {"mniSaveAs", "Save &As", {QKeySequence(Qt::Key_F6)}, window, {}, {}, {}, file},
    {"-", {}, {}, window, {}, {}, {}, file},
    {"mniExecute", "&Execute Code", {key(Qt::CTRL | Qt::Key_E)}, window, {}, {}, {}, file},
    {"-", {}, {}, window, {}, {}, {}, file},
    {"mniClose", "&Close", {QKeySequence(Qt::Key_Escape)}, window, {}, {}, {}, file},
    {"mniUndo", "&Undo", {key(Qt::CTRL | Qt::Key_Z)}, window, {}, {}, {}, editAndPopup},
    {"-", {}, {}, window, {}, {}, {}, editAndPopup},
    {"mniCut", "Cu&t", {key(Qt::CTRL | Qt::Key_X)}, window, {}, {}, {}, editAndPopup},
    {"mniCopy", "&Copy", {key(Qt::CTRL | Qt::Key_C)}, window, {}, {}, {}, editAndPopup},
    {"mniPaste", "&Paste", {key(Qt::CTRL | Qt::Key_V)}, window, {}, {}, {}, editAndPopup},
    {"mniDelete", "&Delete", {QKeySequence(Qt::Key_Delete)}, window, {}, {}, {}, editAndPopup},
    {"mniSelectAll", "Select &All", {key(Qt::CTRL | Qt::Key_A)}, window, {}, {}, {}, editAndPopup},
    {"-", {}, {}, window, {}, {}, {}, editAndPopup},
    {"mniIndent", "&Indent", {QKeySequence(Qt::Key_Tab)}, window, {}, {}, {}, edit},
    {"mniUnindent", "Uninden&t", {key(Qt::SHIFT | Qt::Key_Tab)}, window, {}, {}, {}, edit},
    {"mniIndentWidth", "Indent widt&h...", {}, window, {}, {}, {}, edit},
    {"-", {}, {}, window, {}, {}, {}, edit},
    {"mniFind", "&Find", {key(Qt::CTRL | Qt::Key_F)}, window, {}, {}, {}, edit},
    {"mniFindNext", "Find &Next", {QKeySequence(Qt::Key_F3)}, window, {}, {}, {}, edit},
    {"mniReplace", "&Replace", {key(Qt::CTRL | Qt::Key_R)}, window, {}, {}, {}, edit},
    {"-", {}, {}, window, {}, {}, {}, edit},
    {"mniWordWrap", "&Word Wrap", {}, window, {}, {}, {}, edit},
    {"mniIndex", "&Index", {QKeySequence(Qt::Key_F1)}, window, {}, {}, {}, help},
    {"mniAbout", "&About...", {}, window, {}, {}, {}, help},
    {"-", {}, {}, window, {}, {}, {}, help},
    {"mniSampleCode", "&Sample Code", {}, window, {}, {}, {}, help},
    };
    // clang-format on
    return table;
}
}

// The three menus and the pop-up menu get their object names before the table is added, and those
// names are the ones the table's "shown in" lists use. Several handlers act on rchKod, and the
// pop-up menu is connected to it, so rchKod must exist before this runs. fndFind, rplReplace and
// tabInsert are only read when a command runs.
void TfrmSkripta::createCommands()
{
    // The menus appear on the menu bar in this order: File, Edit, Help.
    for (const auto &[name, title] : {std::pair{"mnuFile", "&File"}, {"mnuEdit", "&Edit"}, {"mnuHelp", "&Help"}})
        menuBar()->addMenu(QLatin1String(title))->setObjectName(QLatin1String(name));
    // The pop-up menu is a child of the window, so the window owns it.
    auto *popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("pmnKod"));

    // The registry is a child of the window, and it gets a callback that passes each function it
    // is given on to runCommand.
    auto *commands = new CommandRegistry(this, [this](const std::function<void()> &run) { runCommand(run); });
    commands->addTable(commandTable());
    // Each name must match a row of the table exactly. Separator rows ("-") have no handler. A
    // table row with no entry here gets nothing bound by this loop.
    const std::pair<const char *, std::function<void()>> handlers[] = {
        {"mniNew", [this] { newScript(); }},
        {"mniWizard", [this] { wizard(); }},
        {"mniOpen", [this] { openScript(); }},
        {"mniSave", [this] { saveScript(); }},
        {"mniSaveAs", [this] { saveScriptAs(); }},
        {"mniExecute", [this] { execute(); }},
        {"mniClose", [this] { closeEditor(); }},
        {"mniUndo", [this] { rchKod->undo(); }},
        {"mniCut", [this] { rchKod->cut(); }},
        {"mniCopy", [this] { rchKod->copy(); }},
        {"mniPaste", [this] { rchKod->paste(); }},
        {"mniDelete", [this] { rchKod->textCursor().removeSelectedText(); }},
        {"mniSelectAll", [this] { rchKod->selectAll(); }},
        {"mniIndent", [this] { indent(); }},
        {"mniUnindent", [this] { unindent(); }},
        {"mniIndentWidth", [this] { indentWidth(); }},
        {"mniFind", [this] { fndFind->show(); fndFind->raise(); }},
        {"mniFindNext", [this] { findNext(); }},
        {"mniReplace", [this] { rplReplace->show(); rplReplace->raise(); }},
        {"mniWordWrap", [this] { wordWrapClick(); }},
        {"mniIndex", [this] { showHelp(); }},
        {"mniAbout", [this] { m_prompts.information(QStringLiteral("Fortavo Script Editor v.0.1")); }},
        {"mniSampleCode", [this] { sampleCode(); }},
    };
    for (const auto &[name, handler] : handlers)
        commands->bind(QLatin1String(name), handler);
    // The word wrap action is kept so that wordWrapClick can read the check mark that the click
    // has just changed.
    mniWordWrap = commands->action(QStringLiteral("mniWordWrap"));
    // Starts without its check mark although the text wraps: the first click sets the
    // mark and keeps wrapping, the second turns it off.
    mniWordWrap->setCheckable(true);
    // The window's keys reach its commands from the text area too; the editing keys that
    // the text area handles in the same way stay with it.
    commands->takeKeysFromFields({key(Qt::CTRL | Qt::Key_Z), key(Qt::CTRL | Qt::Key_X), key(Qt::CTRL | Qt::Key_C),
                                  key(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::Key_Delete), key(Qt::CTRL | Qt::Key_A)});

    // The Insert submenu exists only in the pop-up menu and not in the table, so its two items
    // have no keys. They switch the insert panel to page 0 (snippets) or page 1 (built-in
    // functions).
    QMenu *insert = popup->addMenu(QStringLiteral("&Insert code"));
    insert->addAction(QStringLiteral("&Code snippet"), this, [this] { tabInsert->setCurrentIndex(0); });
    insert->addAction(QStringLiteral("&Built-in function"), this, [this] { tabInsert->setCurrentIndex(1); });
    // CustomContextMenu replaces the text area's built-in menu. For a scroll area such as this
    // one, the position in the request is in viewport coordinates, so it is mapped to the screen
    // through the viewport.
    rchKod->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(rchKod, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint &at) { popup->popup(rchKod->viewport()->mapToGlobal(at)); });
}
