/*
 * Rotates one set of delete keys among a window's delete commands. The constructor records each
 * command's key once, choose() derives a full assignment from those start keys and hands it to the
 * registry, and the event filter calls choose() when a watched area gets keyboard focus.
 */
#include "common/DeleteKeys.h"

#include "common/CommandRegistry.h"

#include <QAction>
#include <QFocusEvent>
#include <QWidget>

DeleteKeys::DeleteKeys(CommandRegistry &registry, QStringList commands, QObject *parent)
    : QObject(parent), m_registry(registry), m_commands(std::move(commands))
{
    // Read before any choose(), so every assignment starts from the table's keys and not from the
    // last rotation.
    for (const QString &command : m_commands)
        m_startKeys << registry.action(command)->shortcut();
}

void DeleteKeys::watch(QWidget *area, const QString &command)
{
    Q_ASSERT(m_commands.contains(command));
    m_areas.append({area, command});
    area->installEventFilter(this);
}

void DeleteKeys::choose(const QString &command)
{
    const qsizetype chosen = m_commands.indexOf(command);
    Q_ASSERT(chosen >= 0);
    QList<QPair<QString, QKeySequence>> assignment;
    for (qsizetype i = 0; i < m_commands.size(); ++i) {
        // The chosen command gets key 0, command 0 gets the chosen one's key, and the rest keep
        // their own. With [A, B, C] and C chosen: A gets key 2, B key 1, C key 0. Choosing A gives
        // every command its start key.
        const qsizetype keyOf = i == chosen ? 0 : i == 0 ? chosen : i;
        assignment.append({m_commands.at(i), m_startKeys.at(keyOf)});
    }
    m_registry.assignKeys(assignment);
}

bool DeleteKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // A mouse click is not taken here; the window reports it through choose().
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
            for (const auto &[area, command] : m_areas)
                if (area == watched)
                    choose(command);
    }
    return QObject::eventFilter(watched, event);
}
