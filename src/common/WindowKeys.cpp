#include "common/WindowKeys.h"

#include "common/CommandRegistry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {
// A cell editor of a grid or list: a control inside an item view's viewport.
bool isCellEditor(const QWidget *widget)
{
    for (const QWidget *w = widget; w && w->parentWidget(); w = w->parentWidget())
        if (auto *view = qobject_cast<const QAbstractItemView *>(w->parentWidget()))
            return w == view->viewport() && widget != w;
    return false;
}
}

WindowKeys::WindowKeys(CommandRegistry &registry, QList<QKeySequence> fieldKeys)
    : QObject(&registry), m_registry(registry), m_window(registry.window()), m_fieldKeys(std::move(fieldKeys))
{
    // A field hears of a key before its own filters do only through the application.
    qApp->installEventFilter(this);
}

WindowKeys::~WindowKeys()
{
    qApp->removeEventFilter(this);
}

bool WindowKeys::isWindowKey(const QKeySequence &key, const QWidget *focused) const
{
    if (key == QKeySequence(Qt::Key_Escape) && isCellEditor(focused))
        return false;
    return !m_fieldKeys.contains(key) && m_registry.windowKeys().contains(key);
}

bool WindowKeys::eventFilter(QObject *watched, QEvent *event)
{
    // The shortcut override asks the control with the focus whether it wants the key
    // itself; left unanswered, the window's command gets it.
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != m_window)
        return false;
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    Qt::KeyboardModifiers modifiers = keyEvent->modifiers() & ~Qt::KeypadModifier;
    Qt::Key pressed = Qt::Key(keyEvent->key());
    if (pressed == Qt::Key_Backtab) { // Shift+Tab arrives as Backtab
        pressed = Qt::Key_Tab;
        modifiers |= Qt::ShiftModifier;
    }
    if (!isWindowKey(QKeySequence(QKeyCombination(modifiers, pressed)), widget))
        return false;
    event->ignore();
    return true;
}
