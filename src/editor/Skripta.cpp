// Skripta ("script"): the script editor window.
#include "editor/Skripta.h"

#include "common/CommandGuard.h"
#include "common/CommandRegistry.h"
#include "common/Errors.h"
#include "common/PlainText.h"
#include "common/ProgramFolder.h"
#include "common/UserPrompts.h"
#include "common/WholeFile.h"
#include "editor/FindReplace.h"
#include "editor/InsertPanel.h"
#include "editor/ScriptEncoding.h"
#include "editor/ScriptHelp.h"
#include "editor/ScriptHighlighter.h"
#include "editor/ScriptTextEdit.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>

namespace {
const QString ScriptFilter = QStringLiteral("Fortavo scripts (*.fvs)|*.fvs");
const QString Unsaved = QStringLiteral("Unsaved");
}

TfrmSkripta::TfrmSkripta(UserPrompts &prompts, Services services, QWidget *parent)
    : QMainWindow(parent), m_prompts(prompts), m_services(std::move(services))
{
    setObjectName(QStringLiteral("frmSkripta"));
    setWindowTitle(QStringLiteral("Script editor"));
    // Later code calls options() without checking it, in the highlighter's colour function and in
    // openingBehaviour, so an empty function is replaced by one that returns default options.
    if (!m_services.options)
        m_services.options = [] { return ScriptEditorOptions(); };

    rchKod = new ScriptTextEdit(this);
    // Colours are read through a function, not copied, so the options in effect when the
    // highlighter calls it are the ones used.
    m_highlighter = new ScriptHighlighter(rchKod->document(), [this] {
        const ScriptEditorOptions options = m_services.options();
        return ScriptHighlighter::Colors{options.keywords, options.functions, options.strings};
    });
    tabInsert = new InsertPanel(m_prompts, *rchKod, this);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(rchKod);
    splitter->addWidget(tabInsert);
    splitter->setStretchFactor(0, 1);
    splitter->setCollapsible(1, false);
    // The insert panel gets at least 200 pixels, or more if its size hint needs it: a hint of 250
    // gives sizes 550 and 250.
    const int panelWidth = qMax(200, tabInsert->minimumSizeHint().width());
    splitter->setSizes({800 - panelWidth, panelWidth});
    setCentralWidget(splitter);

    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("stbStatus"));
    // The panel order is fixed: 0 is the file name and takes the spare width, 1 is the line, 2 is
    // the column. statusPanel, updateStatus and setFilePanel index by it.
    const char *panelNames[3] = {"pnlFile", "pnlLine", "pnlColumn"};
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QLatin1String(panelNames[i]));
        status->addWidget(m_panels[i], i == 0 ? 1 : 0);
    }
    m_panels[0]->setText(Unsaved);
    setStatusBar(status);

    fndFind = new SearchDialog(SearchDialog::Kind::Find, this);
    // Find Next runs through runCommand, so its errors go through runGuarded. A search that finds
    // nothing beeps.
    fndFind->onFindNext = [this] { runCommand([this] { findNext(); }); };
    rplReplace = new SearchDialog(SearchDialog::Kind::Replace, this);
    rplReplace->onFindNext = [this] {
        if (!TextSearch::findNext(*rchKod, rplReplace->options()))
            m_prompts.beep();
    };
    rplReplace->onReplace = [this] {
        if (!TextSearch::replace(*rchKod, rplReplace->options(), rplReplace->replacement()))
            m_prompts.beep();
    };
    rplReplace->onReplaceAll = [this] {
        TextSearch::replaceAll(*rchKod, rplReplace->options(), rplReplace->replacement());
    };

    createCommands();
    connect(rchKod, &QPlainTextEdit::textChanged, this, &TfrmSkripta::updateStatus);
    connect(rchKod, &ScriptTextEdit::clicked, this, &TfrmSkripta::updateStatus);
    // The panels follow the caret also when it moves by keyboard, so they never show a
    // stale place.
    connect(rchKod, &QPlainTextEdit::cursorPositionChanged, this, &TfrmSkripta::updateStatus);
    updateStatus();
    resize(800, 560);
}

TfrmSkripta::~TfrmSkripta() = default;

void TfrmSkripta::runCommand(const std::function<void()> &command)
{
    runGuarded(m_prompts, command);
}

// index follows the panel order: 0 is the file, 1 the line, 2 the column.
QString TfrmSkripta::statusPanel(int index) const
{
    return m_panels[index]->text();
}

bool TfrmSkripta::isModified() const
{
    return rchKod->document()->isModified();
}

void TfrmSkripta::updateStatus()
{
    const ScriptTextEdit::CaretPlace place = rchKod->caretPlace();
    // Shows the caret's displayed line and the line count, for example "Ln 3 : 10".
    m_panels[1]->setText(QStringLiteral("Ln %1 : %2").arg(place.line).arg(place.lineCount));
    m_panels[2]->setText(QStringLiteral("Col %1").arg(place.column));
}

void TfrmSkripta::setFilePanel(const QString &path)
{
    m_panels[0]->setText(path.isEmpty() ? Unsaved : QFileInfo(path).fileName());
}

// Returns true when the caller may replace the text. After Yes, the answer depends on whether the
// save went through: a cancelled Save As or a refused encoding question leaves the text modified
// and gives false.
bool TfrmSkripta::askToSave()
{
    if (!isModified())
        return true;
    switch (m_prompts.confirm(QStringLiteral("Content has been modified. Save it first?"), true)) {
    case UserPrompts::Answer::Cancel: return false;
    case UserPrompts::Answer::No: return true;
    case UserPrompts::Answer::Yes: saveScript(); return !isModified();
    }
    return false;
}

bool TfrmSkripta::askToSaveGuarded()
{
    // goOn is set only when askToSave returns normally, so a save that throws leaves it false and
    // the text is kept.
    bool goOn = false;
    runCommand([this, &goOn] { goOn = askToSave(); });
    return goOn;
}

void TfrmSkripta::newScript()
{
    if (!askToSave())
        return;
    rchKod->clear();
    rchKod->document()->setModified(false);
    CurrentScriptFile.clear();
    setFilePanel({});
}

void TfrmSkripta::openScript()
{
    if (!askToSave())
        return;
    UserPrompts::FileDialog dialog{QStringLiteral("Open script file"), ScriptFilter, QStringLiteral("fvs"), m_openFolder};
    dialog.mustExist = true;
    const QString chosen = m_prompts.openFileName(dialog);
    if (chosen.isEmpty())
        return;
    // Stored as an absolute path, so later comparisons with m_ownFile and m_utf8File match the
    // same file.
    const QString path = QFileInfo(chosen).absoluteFilePath();
    const QString text = PlainText::decode(WholeFile::read(path));
    // The length limit is checked on the decoded characters, before the editor is touched, so a
    // file that is too long leaves the current script in place.
    if (text.size() > ScriptTextEdit::TextLimit)
        throw IoError(QStringLiteral("Cannot open file \"%1\". The script is longer than %2 characters.")
                          .arg(path)
                          .arg(ScriptTextEdit::TextLimit));
    rchKod->setPlainText(text);
    rchKod->document()->setModified(false);
    CurrentScriptFile = path;
    // Marks the file as one the editor chose, so saving back to it asks no overwrite question.
    m_ownFile = path;
    setFilePanel(path);
}

std::optional<QByteArray> TfrmSkripta::scriptBytes(const QString &path)
{
    const QString text = rchKod->toPlainText();
    int total = 0;
    // Collects up to five example characters that the code page cannot hold, and their total count
    // for the question.
    const QList<ScriptEncoding::Unstorable> first = ScriptEncoding::unstorable(text, 5, &total);
    if (first.isEmpty())
        return PlainText::encodeWithCrLf(text);
    // The code page would turn these characters into "?": never store that silently.
    if (path.isEmpty() || path != m_utf8File) {
        if (m_prompts.confirm(ScriptEncoding::question(first, total)) != UserPrompts::Answer::Yes)
            return std::nullopt;
    }
    return ScriptEncoding::utf8WithCrLf(text);
}

void TfrmSkripta::writeTo(const QString &path, const QByteArray &bytes)
{
    try {
        WholeFile::write(path, bytes);
    } catch (const IoError &error) {
        // The editor names a failed save as the creation of its file.
        const QString prefix = QStringLiteral("Cannot write \"%1\": ").arg(path);
        // A message such as "Cannot write \"C:/a.fvs\": Access denied" becomes "Cannot create file
        // \"C:/a.fvs\". Access denied". The prefix is stripped only when it matches exactly.
        const QString reason = error.message().startsWith(prefix) ? error.message().mid(prefix.size()) : error.message();
        throw IoError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason));
    }
    // A file once stored in UTF-8 keeps that form without asking again.
    m_utf8File = bytes.startsWith("\xEF\xBB\xBF") ? path : QString();
    m_ownFile = path;
    rchKod->document()->setModified(false);
}

void TfrmSkripta::saveScript()
{
    if (CurrentScriptFile.isEmpty()) {
        saveScriptAs();
        return;
    }
    // A name the editor did not choose itself (the wizard's) may name someone's script.
    if (CurrentScriptFile != m_ownFile && QFileInfo::exists(CurrentScriptFile)
        && m_prompts.confirm(QStringLiteral("%1 already exists. Replace it?").arg(QDir::toNativeSeparators(CurrentScriptFile)))
               != UserPrompts::Answer::Yes)
        return;
    const std::optional<QByteArray> bytes = scriptBytes(CurrentScriptFile);
    if (bytes)
        writeTo(CurrentScriptFile, *bytes);
}

void TfrmSkripta::saveScriptAs()
{
    // The encoding question comes before the file dialog, so the user decides on UTF-8 before
    // choosing a name.
    const std::optional<QByteArray> bytes = scriptBytes({});
    if (!bytes)
        return;
    UserPrompts::FileDialog dialog{QStringLiteral("Save script file"), ScriptFilter, QStringLiteral("fvs"),
                                   CurrentScriptFile.isEmpty() ? m_openFolder : CurrentScriptFile};
    dialog.askBeforeOverwrite = true;
    const QString chosen = m_prompts.saveFileName(dialog);
    if (chosen.isEmpty())
        return;
    const QString path = QFileInfo(chosen).absoluteFilePath();
    writeTo(path, *bytes);
    CurrentScriptFile = path;
    setFilePanel(path);
}

void TfrmSkripta::closeEditor()
{
    if (isModified()) {
        const UserPrompts::Answer answer =
            m_prompts.confirm(QStringLiteral("Content has been modified. Save it first?"), true);
        if (answer == UserPrompts::Answer::Cancel)
            return;
        if (answer == UserPrompts::Answer::Yes)
            saveScript(); // hides also when the save dialog was cancelled: the text stays
    }
    hide();
}

void TfrmSkripta::execute()
{
    // saveScript may open Save As or ask questions; the script runs only when the text on disk
    // matches the editor.
    saveScript();
    // A save that was refused leaves the text modified: the file on disk is not this script.
    if (!isModified() && !CurrentScriptFile.isEmpty() && QFileInfo::exists(CurrentScriptFile) && m_services.runScript)
        m_services.runScript(CurrentScriptFile);
}

void TfrmSkripta::wizard()
{
    if (!m_services.runWizard)
        return;
    // Finish first asks to save modified text; Cancel there keeps the text and leaves
    // the wizard open with its answers.
    const std::optional<WizardAnswers> answers =
        m_services.runWizard([this](const WizardAnswers &) { return askToSaveGuarded(); });
    if (!answers)
        return;
    // A wizard-named script is a .fvs file; a name without a folder lives in the
    // program's folder, beside the other files the program names that way.
    QString name = answers->name;
    if (!name.endsWith(QStringLiteral(".fvs"), Qt::CaseInsensitive))
        name += QStringLiteral(".fvs");
    // "Leg day" becomes "Leg day.fvs", resolved against the program folder when it has no folder.
    CurrentScriptFile = QFileInfo(ProgramFolder::resolve(name)).absoluteFilePath();
    setFilePanel(CurrentScriptFile);
    rchKod->setPlainText(WizardCode::scriptText(answers->includes, answers->numberVariables, answers->stringVariables));
    // Marked modified so the next save writes it. As it is not m_ownFile, replacing an existing
    // file of that name asks first.
    rchKod->document()->setModified(true);
    rchKod->moveCursor(QTextCursor::End);
}

void TfrmSkripta::showHelp()
{
    // One help window is created on first use, then shown again and brought to the front.
    if (!m_help)
        m_help = new ScriptHelpWindow(this);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void TfrmSkripta::sampleCode()
{
    // Points the open dialog at the example scripts folder; the folder stays as the start folder
    // for later opens.
    m_openFolder = ProgramFolder::resolve(QStringLiteral("Example scripts"));
    openScript();
}

void TfrmSkripta::indent()
{
    // Prepends one unit to the caret's line: with a unit of three spaces, "x" becomes "   x".
    rchKod->replaceCaretLine(IndentUnit + rchKod->caretLineText());
}

void TfrmSkripta::unindent()
{
    const QString line = rchKod->caretLineText();
    // Removes exactly one unit, and only when the line starts with it: with a three-space unit, a
    // line with two leading spaces is left as it is.
    rchKod->replaceCaretLine(!IndentUnit.isEmpty() && line.startsWith(IndentUnit) ? line.mid(IndentUnit.size()) : line);
}

void TfrmSkripta::indentWidth()
{
    QString answer = QStringLiteral("3");
    m_prompts.input(QStringLiteral("Indent width"), QStringLiteral("Input the number of spaces to be used as indentation:"),
                    answer);
    bool ok = false;
    // The answer is trimmed, so " 4 " gives 4. Text that is not a number throws and keeps the old
    // unit; a negative number gives an empty unit, and then indent and unindent change nothing.
    const int width = answer.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("''%1'' is not a valid integer value").arg(answer));
    IndentUnit = QString(qMax(0, width), u' ');
}

void TfrmSkripta::wordWrapClick()
{
    rchKod->setLineWrapMode(mniWordWrap->isChecked() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // Line numbers count displayed lines, so a change of wrap mode changes the status panels.
    updateStatus();
}

void TfrmSkripta::findNext()
{
    if (!TextSearch::findNext(*rchKod, fndFind->options()))
        m_prompts.beep();
}

void TfrmSkripta::applyColors()
{
    m_highlighter->rehighlight();
}

// Also empties the find and replace texts, so a fresh session starts with no leftover search.
void TfrmSkripta::clearEditor()
{
    rchKod->clear();
    rchKod->document()->setModified(false);
    CurrentScriptFile.clear();
    setFilePanel({});
    fndFind->clearTexts();
    rplReplace->clearTexts();
}

void TfrmSkripta::openingBehaviour()
{
    rchKod->setFocus();
    const ScriptEditorOptions::Opening opening = m_services.options().opening;
    // KeepPrevious leaves the text untouched; every other choice clears it, and RunWizard also
    // starts the wizard.
    if (opening == ScriptEditorOptions::Opening::KeepPrevious)
        return;
    clearEditor();
    if (opening == ScriptEditorOptions::Opening::RunWizard)
        runCommand([this] { wizard(); });
}

void TfrmSkripta::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; only a show called by the program recolours and applies the opening behaviour, so
    // restoring the window never clears the script.
    if (!event->spontaneous()) {
        applyColors();
        openingBehaviour();
    }
}
