#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class QAction;
class QWidget;

// One command of a window, a row of its command table: the name of its action, its
// texts, its keys and where it appears.
struct CommandSpec {
    QString name;                 // "-": a separator in the menus of places
    QString text;                 // what a menu item shows
    QList<QKeySequence> keys;
    // WindowShortcut: the keys work anywhere in the window. WidgetShortcut: only while
    // the key owner has the focus; WidgetWithChildrenShortcut: while it or a control
    // inside it has the focus.
    Qt::ShortcutContext context = Qt::WindowShortcut;
    QString iconText;             // a button's caption, when it differs from the text
    QString toolTip;              // the hint without the keys; the registry adds them
    QString keyOwner;             // object name of the widget the keys need; the window otherwise
    QStringList places;           // object names of the menus, buttons and widgets that show it
};

// The commands of one window. It makes exactly one QAction per command and is the only
// code that gives an action a key or writes a key into a hint, so a button, a menu item
// and a pop-up item of a command all show that one action and no key ever has two live
// carriers. A key already held by another command is refused: an assertion in a debug
// build, a warning and a command without that key otherwise.
class CommandRegistry : public QObject {
    Q_OBJECT
public:
    using Runner = std::function<void(const std::function<void()> &)>;

    // runner runs each command's handler (through the window's error guard); without
    // one the handler is called directly.
    explicit CommandRegistry(QWidget *window, Runner runner = {});

    // Makes the command's action, a child of the window. keyOwner: the widget whose
    // focus the keys of a WidgetShortcut command need (the window otherwise).
    QAction *add(const CommandSpec &spec, QWidget *keyOwner = nullptr);
    // Adds a window's command table once its controls exist: each command's key owner and
    // places are found by object name among the window's children. A menu shows the
    // action as an item, a tool button as its default action, a push button triggers it
    // and shows its hint, any other widget offers it in its actions.
    void addTable(const QList<CommandSpec> &table);
    // Makes the window-wide keys win over a text field that would claim them for its own
    // editing; fieldKeys stay with a field that claims them (Del, for one).
    void takeKeysFromFields(const QList<QKeySequence> &fieldKeys = {});
    // The action of a command made by add(); null for an unknown name.
    QAction *action(const QString &name) const;
    QList<QAction *> actions() const { return m_actions; }

    // What the command does when triggered; a later bind replaces an earlier one. A
    // command with no handler does nothing.
    void bind(const QString &name, std::function<void()> handler);

    // Moves keys between commands: each named command gets the key given for it and
    // loses the keys given to the others. No key may end up on a command outside the
    // assignment.
    void assignKeys(const QList<QPair<QString, QKeySequence>> &assignment);
    // Gives the key to the command, taking it from the command that holds it.
    void moveKey(const QKeySequence &key, const QString &to);

    // The keys that work anywhere in the window: those of enabled commands with the
    // window's context.
    QList<QKeySequence> windowKeys() const;
    // The name of the command holding the key; empty when it is free.
    QString holderOf(const QKeySequence &key) const;

    QWidget *window() const { return m_window; }

private:
    void refuse(const QString &name, const QKeySequence &key, const QString &holder) const;
    void setKeys(QAction *action, const QList<QKeySequence> &keys);
    void place(QAction *action, const QString &where);
    template <typename T = QObject>
    T *child(const QString &name) const;

    QWidget *m_window;
    Runner m_runner;
    QList<QAction *> m_actions;
    std::map<QString, std::function<void()>> m_handlers;
    std::map<QString, QString> m_hints;
};

// The hint of a command followed by its keys, as a tool tip shows them.
QString hintWithKeys(const QString &hint, const QList<QKeySequence> &keys);
