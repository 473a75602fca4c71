/*
 * Keeps a window's commands as QActions made from CommandSpec tables and places them in menus,
 * tool buttons, push buttons or widgets found by object name, with no key sequence held by two
 * commands. Handlers are bound by name after the actions exist; each trigger looks its handler up
 * at that moment and runs it through the optional runner. Keys can be reassigned in batches or
 * moved one at a time, and each change rewrites the action's tooltip to list its keys. A key clash
 * asserts in debug builds; otherwise it logs a warning and the key is left off.
 */
#include "common/CommandRegistry.h"

#include "common/WindowKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

QString hintWithKeys(const QString &hint, const QList<QKeySequence> &keys)
{
    if (keys.isEmpty())
        return hint;
    // E.g. the hint "Save" with Ctrl+S gives "Save (Ctrl+S)" in the platform's native key text.
    return QStringLiteral("%1 (%2)").arg(hint, QKeySequence::listToString(keys, QKeySequence::NativeText));
}

CommandRegistry::CommandRegistry(QWidget *window, Runner runner)
    : QObject(window), m_window(window), m_runner(std::move(runner))
{
}

// Q_ASSERT_X stops a debug build; in a release build only the warning is logged, and the callers
// then leave the key off.
void CommandRegistry::refuse(const QString &name, const QKeySequence &key, const QString &holder) const
{
    const QByteArray why = QStringLiteral("%1: the key %2 of %3 is already taken by %4")
                               .arg(m_window->objectName(), key.toString(QKeySequence::PortableText), name, holder)
                               .toUtf8();
    Q_ASSERT_X(false, "CommandRegistry", why.constData());
    qWarning("%s", why.constData());
}

QAction *CommandRegistry::add(const CommandSpec &spec, QWidget *keyOwner)
{
    Q_ASSERT_X(!action(spec.name), "CommandRegistry::add", qPrintable(spec.name + QStringLiteral(" made twice")));
    auto *action = new QAction(spec.text, m_window);
    action->setObjectName(spec.name);
    if (!spec.iconText.isEmpty())
        action->setIconText(spec.iconText);
    // The hint is stored without keys so setKeys can rebuild the tooltip on every key change;
    // without a spec tooltip it falls back to the action's own default tooltip.
    m_hints[spec.name] = !spec.toolTip.isEmpty() ? spec.toolTip : action->toolTip();
    QList<QKeySequence> keys;
    for (const QKeySequence &key : spec.keys) {
        // A key already held by another command, or listed twice in this spec, is refused; for a
        // duplicate the command itself is named as the holder.
        if (const QString holder = holderOf(key); !holder.isEmpty() || keys.contains(key))
            refuse(spec.name, key, holder.isEmpty() ? spec.name : holder);
        else
            keys << key;
    }
    action->setShortcutContext(spec.context);
    setKeys(action, keys);
    // A menu item or a button shows the action's keys without carrying them again.
    action->setShortcutVisibleInContextMenu(true);
    (keyOwner ? keyOwner : m_window)->addAction(action);
    // The handler is looked up by name on each trigger, so bind may come after add or replace a
    // handler later; a command with no handler does nothing.
    connect(action, &QAction::triggered, this, [this, name = spec.name] {
        const auto found = m_handlers.find(name);
        if (found == m_handlers.end())
            return;
        // The copy keeps the running handler alive if a bind replaces it while it runs.
        const std::function<void()> handler = found->second; // may be rebound while it runs
        if (m_runner)
            m_runner(handler);
        else
            handler();
    });
    m_actions << action;
    return action;
}

// Linear search by object name; returns null for an unknown name.
QAction *CommandRegistry::action(const QString &name) const
{
    for (QAction *action : m_actions)
        if (action->objectName() == name)
            return action;
    return nullptr;
}

void CommandRegistry::bind(const QString &name, std::function<void()> handler)
{
    Q_ASSERT_X(action(name), "CommandRegistry::bind", qPrintable(name + QStringLiteral(" is no command")));
    m_handlers[name] = std::move(handler);
}

// Each pair names a command and the key it gains. Swapping Ctrl+A and Ctrl+B between two commands
// strips both keys first and then adds each; adding them in one pass would refuse each key as
// still held.
void CommandRegistry::assignKeys(const QList<QPair<QString, QKeySequence>> &assignment)
{
    QList<QKeySequence> moved;
    for (const auto &[name, key] : assignment)
        moved << key;
    // First every named command lets go of the moving keys, so no key is held twice on
    // the way.
    for (const auto &[name, key] : assignment) {
        QAction *a = action(name);
        Q_ASSERT_X(a, "CommandRegistry::assignKeys", qPrintable(name + QStringLiteral(" is no command")));
        QList<QKeySequence> kept;
        for (const QKeySequence &held : a->shortcuts())
            if (!moved.contains(held))
                kept << held;
        setKeys(a, kept);
    }
    // A key still held at this point, by a command outside the assignment or because it was given
    // twice in it, is refused and skipped.
    for (const auto &[name, key] : assignment) {
        if (const QString holder = holderOf(key); !holder.isEmpty()) {
            refuse(name, key, holder);
            continue;
        }
        QAction *a = action(name);
        setKeys(a, a->shortcuts() << key);
    }
}

// Unlike assignKeys, a held key is taken from its holder without complaint; for an unheld key the
// empty holder name finds no action to strip.
void CommandRegistry::moveKey(const QKeySequence &key, const QString &to)
{
    if (QAction *holder = action(holderOf(key))) {
        QList<QKeySequence> kept = holder->shortcuts();
        kept.removeAll(key);
        setKeys(holder, kept);
    }
    QAction *target = action(to);
    Q_ASSERT_X(target, "CommandRegistry::moveKey", qPrintable(to + QStringLiteral(" is no command")));
    setKeys(target, target->shortcuts() << key);
}

// Every key change goes through here so the tooltip always lists the current keys.
void CommandRegistry::setKeys(QAction *action, const QList<QKeySequence> &keys)
{
    action->setShortcuts(keys);
    action->setToolTip(hintWithKeys(m_hints[action->objectName()], keys));
}

template <typename T>
T *CommandRegistry::child(const QString &name) const
{
    T *found = m_window->findChild<T *>(name);
    Q_ASSERT_X(found, "CommandRegistry", qPrintable(m_window->objectName() + QStringLiteral(" has no ") + name));
    return found;
}

void CommandRegistry::addTable(const QList<CommandSpec> &table)
{
    for (const CommandSpec &spec : table) {
        // A spec named "-" makes no action; it adds a separator to each menu in its places.
        if (spec.name == QLatin1String("-")) {
            for (const QString &where : spec.places)
                child<QMenu>(where)->addSeparator();
            continue;
        }
        // An empty keyOwner puts the shortcuts on the window itself.
        QAction *action = add(spec, spec.keyOwner.isEmpty() ? nullptr : child<QWidget>(spec.keyOwner));
        for (const QString &where : spec.places)
            place(action, where);
    }
}

void CommandRegistry::place(QAction *action, const QString &where)
{
    // The casts go from most to least specific, since a QToolButton is also a QAbstractButton and
    // every button is a QWidget.
    QObject *shown = child(where);
    if (auto *menu = qobject_cast<QMenu *>(shown)) {
        menu->addAction(action);
    } else if (auto *toolButton = qobject_cast<QToolButton *>(shown)) {
        toolButton->setDefaultAction(action);
    } else if (auto *button = qobject_cast<QAbstractButton *>(shown)) {
        // A push button keeps its own caption and shows the command's hint and state.
        connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
        const auto follow = [button, action] {
            button->setToolTip(action->toolTip());
            button->setEnabled(action->isEnabled());
        };
        // Applied once now and again on every change of the action.
        follow();
        connect(action, &QAction::changed, button, follow);
    } else if (auto *widget = qobject_cast<QWidget *>(shown)) {
        widget->addAction(action);
    }
}

void CommandRegistry::takeKeysFromFields(const QList<QKeySequence> &fieldKeys)
{
    // The assertion looks for a WindowKeys child of the registry, so a second call is caught in
    // debug builds.
    Q_ASSERT_X(!findChild<WindowKeys *>(), "CommandRegistry", "the window's keys are taken once");
    new WindowKeys(*this, fieldKeys);
}

// Only enabled actions with window-wide shortcuts count; actions with any other shortcut context
// are left out.
QList<QKeySequence> CommandRegistry::windowKeys() const
{
    QList<QKeySequence> keys;
    for (const QAction *action : m_actions)
        if (action->isEnabled() && action->shortcutContext() == Qt::WindowShortcut)
            keys << action->shortcuts();
    return keys;
}

// Returns the name of the first command holding the key, or an empty string when none does.
QString CommandRegistry::holderOf(const QKeySequence &key) const
{
    for (const QAction *action : m_actions)
        if (action->shortcuts().contains(key))
            return action->objectName();
    return {};
}
