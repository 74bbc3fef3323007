/*
 * Walks the window's focus chain from its start and returns the first widget inside the area that
 * Tab could reach now.
 */
#include "gui/controls/FirstField.h"

#include <QWidget>

QWidget* FirstField(const QWidget* area)
{
    QWidget* window = area->window();
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (area->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled()
            && w->isVisibleTo(window) && !w->focusProxy())
            return w;
    return nullptr;
}
