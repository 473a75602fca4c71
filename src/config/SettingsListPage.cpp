/*
 * Defines the four list pages of the settings window and the behaviour of one page. SettingsLists
 * gives each page its caption, its object names and the configuration key, in the order the window
 * indexes its pages. A page builds its own field, buttons and list in the constructor. It then
 * only edits the list: setItems fills it from the configuration, items reads it back for writing,
 * and addEntry and deleteEntry change it when the window's connected buttons are pressed.
 */
#include "config/SettingsListPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Index n here is the same n the window uses for m_lists and the list nodes, and the one values()
// reads as bodyparts, cardio, training and execution types; reordering these rows moves which key
// each page is stored under.
const std::array<SettingsList, 4> SettingsLists = {{
    {"Bodypart", {"grbBodypart", "ledBodypart", "bitAdd1", "bitDel1", "lstBodypart"}, ConfigKeys::Bodypart},
    {"Type of cardio", {"grbCardio", "ledCardio", "bitAdd2", "bitDel2", "lstCardio"}, ConfigKeys::TypeCardio},
    {"Type of training", {"grbTraining", "ledTraining", "bitAdd3", "bitDel3", "lstTraining"}, ConfigKeys::TypeTraining},
    {"Type of execution", {"grbExecution", "ledExecution", "bitAdd4", "bitDel4", "lstExecution"}, ConfigKeys::TypeExecution},
}};

// Every child is created with the page as its Qt parent, so the page owns them and they go with
// it.
SettingsListPage::SettingsListPage(const QString &caption, const Names &names, QWidget *parent)
    : QGroupBox(caption, parent), m_entry(new QLineEdit(this)), m_add(new QPushButton(QStringLiteral("Add"), this)),
      m_del(new QPushButton(QStringLiteral("Delete"), this)), m_list(new QListWidget(this))
{
    setObjectName(QLatin1String(names.page));
    m_entry->setObjectName(QLatin1String(names.entry));
    m_add->setObjectName(QLatin1String(names.add));
    m_del->setObjectName(QLatin1String(names.del));
    m_list->setObjectName(QLatin1String(names.list));
    m_add->setToolTip(QStringLiteral("Add item"));
    m_del->setToolTip(QStringLiteral("Delete item"));
    // With single selection at most one item is selected, which is the one deleteEntry removes.
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    auto *note = new QLabel(
        QStringLiteral("The list contains current items. Use buttons and form above to change its contents."), this);
    note->setWordWrap(true);

    auto *label = new QLabel(QStringLiteral("New entry:"), this);
    label->setBuddy(m_entry);
    auto *entryRow = new QHBoxLayout;
    entryRow->addWidget(m_entry, 1);
    entryRow->addWidget(m_add);
    entryRow->addWidget(m_del);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(entryRow);
    layout->addWidget(m_list, 1);
    layout->addWidget(note);
}

QStringList SettingsListPage::items() const
{
    QStringList items;
    for (int i = 0; i < m_list->count(); ++i)
        items << m_list->item(i)->text();
    return items;
}

void SettingsListPage::setItems(const QStringList &items)
{
    // The field is cleared as well, so text typed but not added is lost on every load or Cancel.
    m_entry->clear();
    m_list->clear();
    m_list->addItems(items);
}

bool SettingsListPage::addEntry()
{
    // Only a comma is refused; an empty text or one already in the list is added as it stands.
    const QString text = m_entry->text();
    if (text.contains(QLatin1Char(',')))
        return false;
    m_list->addItem(text);
    // Keeps the new item, which always goes last, in view.
    m_list->scrollToBottom();
    m_entry->clear();
    return true;
}

void SettingsListPage::deleteEntry()
{
    // Deleting a QListWidgetItem takes it out of its list widget; with nothing selected the list
    // is left as it is.
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    if (!selected.isEmpty())
        delete selected.constFirst();
}
