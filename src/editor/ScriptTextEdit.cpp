/*
 * Implements the script editor's text area on top of LimitedTextEdit. It is a fixed-pitch memo
 * that copies the leading spaces of the line above onto a new empty line after Enter, and it emits
 * clicked on mouse release. For the window it reports the caret's displayed line and column and
 * lets it read or replace the caret's whole line for indenting. caretPlace counts lines as
 * displayed, so its numbers change with the wrap mode.
 */
#include "editor/ScriptTextEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>

// Word wrap starts on, and the vertical scroll bar is always shown.
ScriptTextEdit::ScriptTextEdit(QWidget *parent) : LimitedTextEdit(TextLimit, parent)
{
    setObjectName(QStringLiteral("rchKod"));
    QFont font(QStringLiteral("Lucida Console"), 8);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    setFont(font);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void ScriptTextEdit::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Comparing character counts tells whether Enter really added a line. If the length limit
    // refused the line break, no indent is added.
    const int before = document()->characterCount();
    LimitedTextEdit::keyPressEvent(event);
    if (enter && document()->characterCount() > before)
        indentNewLine();
}

// Emitted after the base handling, so listeners already see the caret where the click put it.
void ScriptTextEdit::mouseReleaseEvent(QMouseEvent *event)
{
    LimitedTextEdit::mouseReleaseEvent(event);
    emit clicked();
}

void ScriptTextEdit::indentNewLine()
{
    // An empty new line below another takes that line's leading blanks (a tab ends
    // the run). A line broken in its middle keeps its rest and gets nothing.
    QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    // After Enter at the end of a line, the new block is empty. After Enter in the middle, it
    // holds the rest of the line and is left alone. If the line above is "   if x", the new line
    // gets three spaces.
    if (!block.text().isEmpty() || !block.previous().isValid())
        return;
    const QString above = block.previous().text();
    qsizetype blanks = 0;
    while (blanks < above.size() && above.at(blanks) == u' ')
        ++blanks;
    if (blanks == 0)
        return;
    // Joining the previous edit block lets one undo take back the line break and the indent
    // together.
    cursor.joinPreviousEditBlock();
    cursor.insertText(QString(blanks, u' '));
    cursor.endEditBlock();
    setTextCursor(cursor);
}

ScriptTextEdit::CaretPlace ScriptTextEdit::caretPlace() const
{
    // Lines as displayed: with word wrap a paragraph counts as the lines it is shown in.
    auto *layout = qobject_cast<QPlainTextDocumentLayout *>(document()->documentLayout());
    const bool wrapped = lineWrapMode() != QPlainTextEdit::NoWrap;
    const auto linesOf = [&](const QTextBlock &b) {
        if (!wrapped)
            return 1;
        if (layout)
            layout->ensureBlockLayout(b);
        // A block with no laid-out lines still counts as one displayed line.
        return qMax(1, b.layout()->lineCount());
    };

    const int caret = textCursor().selectionStart();
    CaretPlace place;
    int lines = 0;
    // Walks every block and adds up its displayed lines; the block that holds the caret fixes the
    // line and column from the total so far.
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const int count = linesOf(b);
        if (b.contains(caret) || (b == document()->lastBlock() && caret >= b.position())) {
            const int inBlock = caret - b.position();
            int lineInBlock = 0;
            int lineStart = 0;
            // With wrapping, the caret's line inside the block and that line's start give the
            // column. A caret at offset 45 of a block that wraps after 40 characters is on the
            // block's second line, at column 6.
            if (wrapped && b.layout()->lineCount() > 0) {
                const QTextLine line = b.layout()->lineForTextPosition(inBlock);
                if (line.isValid()) {
                    lineInBlock = line.lineNumber();
                    lineStart = line.textStart();
                }
            }
            place.line = lines + lineInBlock + 1;
            place.column = inBlock - lineStart + 1;
        }
        lines += count;
    }
    // A last line that is empty is not counted.
    if (document()->lastBlock().text().isEmpty())
        --lines;
    // Without wrap, "a\nb\n" has three blocks and the last one is empty, so lineCount is 2. An
    // empty document counts 0.
    place.lineCount = qMax(0, lines);
    return place;
}

QString ScriptTextEdit::caretLineText() const
{
    QTextCursor cursor = textCursor();
    // Uses the selection start, so with a selection over several lines, the first of them is the
    // caret's line.
    cursor.setPosition(cursor.selectionStart());
    return cursor.block().text();
}

void ScriptTextEdit::replaceCaretLine(const QString &text)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(cursor.selectionStart());
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    setTextCursor(cursor);
}
