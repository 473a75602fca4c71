/*
 * Shows the scripting help in its own window, with the HTML from a Qt resource in a text browser,
 * a side index of its headings and a search field. The index is built once from the loaded
 * document, and each entry keeps its heading's character position. showSection turns that position
 * back into a block and a scroll offset. Search uses the browser's own find: typing starts again
 * from the top, and Enter continues from the last hit.
 */
#include "editor/ScriptHelp.h"

#include "common/CommandRegistry.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

ScriptHelpWindow::ScriptHelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmScriptHelp"));
    setWindowTitle(QStringLiteral("Fortavo scripting help"));

    edtSearch = new QLineEdit(this);
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    edtSearch->setPlaceholderText(QStringLiteral("Search (Enter finds the next)"));
    edtSearch->setClearButtonEnabled(true);
    lblFound = new QLabel(this);
    lblFound->setObjectName(QStringLiteral("lblFound"));
    auto *searchLabel = new QLabel(QStringLiteral("&Search:"), this);
    searchLabel->setBuddy(edtSearch);

    lstIndex = new QListWidget(this);
    lstIndex->setObjectName(QStringLiteral("lstIndex"));
    txtHelp = new QTextBrowser(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    // Links are not followed, so a click cannot replace the help document that the index positions
    // point into.
    txtHelp->setOpenLinks(false);
    QFile file(QStringLiteral(":/help/scripting.html"));
    // If the resource cannot be opened, the browser stays empty and the index gets no entries.
    if (file.open(QIODevice::ReadOnly))
        txtHelp->setHtml(QString::fromUtf8(file.readAll()));
    // Must come after setHtml, because the index reads the blocks of the loaded document.
    buildIndex();

    auto *top = new QHBoxLayout;
    top->addWidget(searchLabel);
    top->addWidget(edtSearch, 1);
    top->addWidget(lblFound);
    auto *splitter = new QSplitter(this);
    splitter->addWidget(lstIndex);
    splitter->addWidget(txtHelp);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({190, 610});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(splitter, 1);

    // Enter continues from the current selection, so repeated presses step through the hits.
    connect(edtSearch, &QLineEdit::returnPressed, this, [this] { search(edtSearch->text()); });
    connect(edtSearch, &QLineEdit::textEdited, this, [this](const QString &text) {
        // Typing searches from the top, so the first occurrence shows.
        txtHelp->moveCursor(QTextCursor::Start);
        search(text);
    });
    connect(lstIndex, &QListWidget::currentRowChanged, this, &ScriptHelpWindow::showSection);
    resize(800, 600);

    // The window's one command; Esc closes it from any control, the search field too.
    auto *commands = new CommandRegistry(this);
    commands->addTable({{"actZatvori", "Close", {QKeySequence(Qt::Key_Escape)}, Qt::WindowShortcut, {}, {}, {}, {}}});
    commands->takeKeysFromFields();
    commands->bind(QStringLiteral("actZatvori"), [this] { close(); });
}

void ScriptHelpWindow::buildIndex()
{
    // One entry per heading below the title; subsections are indented.
    for (QTextBlock block = txtHelp->document()->begin(); block.isValid(); block = block.next()) {
        // Ordinary blocks have heading level 0 and the title has level 1, so both are skipped. A
        // level 3 heading is indented by four spaces, a level 4 heading by eight.
        const int level = block.blockFormat().headingLevel();
        if (level < 2)
            continue;
        auto *item = new QListWidgetItem(QString(4 * (level - 2), u' ') + block.text(), lstIndex);
        // The block's character position identifies the heading for showSection.
        item->setData(Qt::UserRole, block.position());
    }
}

void ScriptHelpWindow::showSection(int row)
{
    QListWidgetItem *item = lstIndex->item(row);
    if (!item)
        return;
    const QTextBlock block = txtHelp->document()->findBlock(item->data(Qt::UserRole).toInt());
    QTextCursor cursor(block);
    txtHelp->setTextCursor(cursor);
    // The heading goes to the top of the view.
    const QRectF place = txtHelp->document()->documentLayout()->blockBoundingRect(block);
    txtHelp->verticalScrollBar()->setValue(int(place.top()));
}

// Finds the next occurrence after the cursor; if there is none, it wraps to the start once, so a
// match anywhere is found and repeated calls cycle through the hits. Empty text clears the label
// and returns false.
bool ScriptHelpWindow::search(const QString &text)
{
    if (text.isEmpty()) {
        lblFound->clear();
        return false;
    }
    bool found = txtHelp->find(text);
    if (!found) {
        txtHelp->moveCursor(QTextCursor::Start);
        found = txtHelp->find(text);
    }
    lblFound->setText(found ? QString() : QStringLiteral("Not found"));
    return found;
}
