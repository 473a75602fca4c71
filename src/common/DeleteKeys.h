#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

class CommandRegistry;
class QWidget;

// Delete commands of several areas of a window that share their keys (Del, Ctrl+Del,
// Alt+Del), so that the first key acts on the area the user last chose. At start each
// command holds the key its table row gives it; choosing an area gives its command the
// first command's key, and the first command takes the chosen one's key. Reaching an
// area with the keyboard (Tab, Shift+Tab, a shortcut) counts as choosing it; what
// counts as a click on an area is the window's to report through choose(), since a
// refilled grid whose current cell moves has not been chosen by the user.
class DeleteKeys : public QObject {
    Q_OBJECT
public:
    // commands: the delete commands of the registry, the one holding the first key first.
    DeleteKeys(CommandRegistry &registry, QStringList commands, QObject *parent);

    // The area whose delete command is named: its keyboard focus chooses it.
    void watch(QWidget *area, const QString &command);
    // Gives the command the first key.
    void choose(const QString &command);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CommandRegistry &m_registry;
    QStringList m_commands;
    QList<QKeySequence> m_startKeys;
    QList<QPair<QObject *, QString>> m_areas;
};
