#include "common/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {
// The frame the desktop draws around the window: measured once it is shown, before that
// room for a title bar and borders.
QMargins frameOf(const QWidget *window)
{
    if (window->isVisible()) {
        const QRect outer = window->frameGeometry(), inner = window->geometry();
        return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                outer.bottom() - inner.bottom()};
    }
    return {4, 32, 4, 4};
}

// The screen that shows most of the frame, or the one nearest to it when none does.
const QScreen *nearestScreen(const QRect &frame)
{
    const QScreen *nearest = nullptr;
    qint64 bestOverlap = -1, bestDistance = std::numeric_limits<qint64>::max();
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        const QRect overlap = area.intersected(frame);
        const qint64 shown = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        const QPoint apart = area.center() - frame.center();
        const qint64 distance = qint64(apart.x()) * apart.x() + qint64(apart.y()) * apart.y();
        if (shown > bestOverlap || (shown == bestOverlap && distance < bestDistance)) {
            nearest = screen;
            bestOverlap = shown;
            bestDistance = distance;
        }
    }
    return nearest;
}

// Puts the frame's top left at position, with the window shrunk to the screen where it
// is larger and moved so that its frame lies wholly on the screen nearest to it.
void fitOnScreen(QWidget *window, QPoint position)
{
    const QMargins frame = frameOf(window);
    QSize size = window->size().expandedTo(window->minimumSizeHint());
    if (const QScreen *screen = nearestScreen(QRect(position, size.grownBy(frame)))) {
        const QRect area = screen->availableGeometry();
        size = size.boundedTo(area.size().shrunkBy(frame));
        window->resize(size);
        const QSize outer = window->size().grownBy(frame);
        position.setX(std::clamp(position.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
        position.setY(std::clamp(position.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    }
    window->move(position);
}
}

void placeWindow(QWidget *window, int top, int left)
{
    fitOnScreen(window, QPoint(left, top));
}

void showOverOwner(QWidget *window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    // Qt keeps a window's place between one showing and the next once it was moved,
    // by the program or by the user.
    if (!window->testAttribute(Qt::WA_Moved)) {
        const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        const QSize outer = window->size().expandedTo(window->minimumSizeHint()).grownBy(frameOf(window));
        const QPoint centre = owner ? owner->frameGeometry().center() : QPoint(outer.width() / 2, outer.height() / 2);
        fitOnScreen(window, centre - QPoint(outer.width() / 2, outer.height() / 2));
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void setOuterHeight(QWidget *window, int height)
{
    const QMargins frame = frameOf(window);
    window->resize(window->width(), height - (window->isVisible() ? frame.top() + frame.bottom() : 0));
}
