#pragma once

#include "config/ConfigKeys.h"

#include <QGroupBox>
#include <QStringList>

#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;

// One of the settings window's four list pages: a "New entry:" field with its Add and
// Delete buttons over the list of current items. The window connects the buttons, so
// the page only builds the controls and edits the list.
class SettingsListPage : public QGroupBox {
    Q_OBJECT
public:
    // The object names of the page, its field, its buttons and its list.
    struct Names {
        const char *page, *entry, *add, *del, *list;
    };
    SettingsListPage(const QString &caption, const Names &names, QWidget *parent);

    QLineEdit *entry() const { return m_entry; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *deleteButton() const { return m_del; }
    QListWidget *list() const { return m_list; }

    QStringList items() const;
    // Replaces the items and clears the field.
    void setItems(const QStringList &items);
    // Adds the field's text to the list and clears the field; false when the text holds a
    // comma (it would split in two once the list is stored) and nothing was added.
    bool addEntry();
    // Deletes the selected item, if any.
    void deleteEntry();

private:
    QLineEdit *m_entry;
    QPushButton *m_add;
    QPushButton *m_del;
    QListWidget *m_list;
};

// The four lists of the settings window, in the tree's order, with the configuration
// key each is stored under.
struct SettingsList {
    const char *caption;
    SettingsListPage::Names names;
    const ConfigKeys::Key &key;
};
extern const std::array<SettingsList, 4> SettingsLists;
