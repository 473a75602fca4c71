// The goals window's three lists: filling them, selecting in one of them, moving a goal
// between them by drag and drop, and deleting a goal.
#include "goals/Ciljevi.h"

#include "common/CommandGuard.h"
#include "common/UserPrompts.h"
#include "goals/GoalControls.h"

#include <QGroupBox>
#include <QVBoxLayout>

// Builds the captioned frame for one list: the caption and the list's text take the given colour.
// This is also where each list is wired to the window: a selection change clears the other lists,
// a double click views the goal, and the window becomes the list's event filter. A list that
// skipped this call would show but do none of that.
QGroupBox *TfrmCiljevi::listGroup(GoalList *list, const QString &caption, const QColor &color)
{
    auto *group = new QGroupBox(caption, this);
    QPalette palette = group->palette();
    palette.setColor(QPalette::WindowText, color);
    group->setPalette(palette);
    QPalette listPalette = list->palette();
    listPalette.setColor(QPalette::Text, color);
    list->setPalette(listPalette);
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(list);
    connect(list, &QListWidget::itemSelectionChanged, this, [this, list] { listSelectionChanged(list); });
    connect(list, &QListWidget::itemDoubleClicked, this, [this, list] { viewGoal(list); });
    list->installEventFilter(this);
    return group;
}

void TfrmCiljevi::reloadLists()
{
    // Without an open file the lists are rebuilt from an empty GoalLists, so they empty out rather
    // than keep goals from an earlier file.
    m_lists = m_file.isOpen() ? GoalLists::read(m_file) : GoalLists();
    for (GoalList *list : {lstPending, lstUspjesni, lstNeuspjesni}) {
        list->clear();
        for (const GoalLists::Entry &entry : m_lists.of(statusOf(list))) {
            auto *item = new QListWidgetItem(entry.line, list);
            // The record number rides on each item because the visible line alone cannot tell two
            // goals with identical lines apart.
            item->setData(Qt::UserRole, entry.record);
            item->setToolTip(entry.line);
        }
    }
}

// Only the pending and completed lists are tested by identity; every other pointer counts as the
// unsuccessful list.
quint8 TfrmCiljevi::statusOf(const QListWidget *list) const
{
    if (list == lstPending)
        return GoalStatus::Pending;
    if (list == lstUspjesni)
        return GoalStatus::Completed;
    return GoalStatus::Unsuccessful;
}

int TfrmCiljevi::selectedRecord(const QListWidget *list) const
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (selected.isEmpty())
        return -1;
    const QListWidgetItem *item = selected.first();
    const int record = item->data(Qt::UserRole).toInt();
    // The key is the line's text followed by the list's status digit, e.g. "Run 5 km" in the
    // pending list gives "Run 5 km1". A line whose key no longer matches the stored key for its
    // record gives -1, so no change lands on a record the line does not stand for.
    const QString key = item->text() + QString::number(statusOf(list));
    return m_lists.keys.value(record) == key ? record : -1;
}

void TfrmCiljevi::listSelectionChanged(QListWidget *list)
{
    // The signal also fires when a list loses its selection, as happens when another list clears
    // it below. Returning here stops that from clearing the list that was just selected, and keeps
    // at most one list selected.
    if (list->selectedItems().isEmpty())
        return;
    for (QListWidget *other : {static_cast<QListWidget *>(lstPending), static_cast<QListWidget *>(lstUspjesni),
                               static_cast<QListWidget *>(lstNeuspjesni)})
        if (other != list)
            other->clearSelection();
}

void TfrmCiljevi::lstPendingDragDrop(QObject *source) { dropGoal(lstPending, source); }
void TfrmCiljevi::lstUspjesniDragDrop(QObject *source) { dropGoal(lstUspjesni, source); }
void TfrmCiljevi::lstNeuspjesniDragDrop(QObject *source) { dropGoal(lstNeuspjesni, source); }

void TfrmCiljevi::dropGoal(QListWidget *target, QObject *source)
{
    auto *from = qobject_cast<QListWidget *>(source);
    // qobject_cast gives null for a source that is not a QListWidget. That case, a drop from a
    // widget that is not one of the three lists, and a drop back onto its own list are all
    // ignored.
    if (from == target || (from != lstPending && from != lstUspjesni && from != lstNeuspjesni))
        return;
    const int record = selectedRecord(from);
    if (record < 0)
        return;
    // The save position stays: a following "Save goal" must not overwrite the dropped goal.
    runGuarded(m_prompts, [&] {
        // Only the status byte of the record changes. The reload then shows the goal's line in the
        // target list under the same record number.
        m_file.setStatus(record, statusOf(target));
        reloadLists();
    });
}

void TfrmCiljevi::actDelExecute()
{
    QListWidget *list = nullptr;
    // The lists are tried in the order pending, completed, unsuccessful, and the first one with a
    // selection wins.
    for (QListWidget *l : {static_cast<QListWidget *>(lstPending), static_cast<QListWidget *>(lstUspjesni),
                           static_cast<QListWidget *>(lstNeuspjesni)})
        if (!list && !l->selectedItems().isEmpty())
            list = l;
    if (!list)
        return;
    if (m_prompts.confirm(QStringLiteral("Do you really wish to delete the selected goal?")) != UserPrompts::Answer::Yes)
        return;
    // The record is resolved after the confirmation, so a key that no longer matches still stops
    // the deletion at this point.
    const int record = selectedRecord(list);
    if (record < 0)
        return;
    runGuarded(m_prompts, [&] {
        // Removal moves every later record down one place. The lists must therefore be reloaded
        // right away, because their stored record numbers would otherwise point one goal too far.
        m_file.RemoveRecord(record);
        reloadLists();
        clearFields();
    });
}
