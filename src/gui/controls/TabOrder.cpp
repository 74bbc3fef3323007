/*
 * Answers questions about the Tab order, and moves the keys along it for text boxes that keep Tab
 * for themselves. ReachedByTab is the test that FirstField and LeftByCtrlTab apply at each step of
 * the window's focus chain.
 */
#include "gui/controls/TabOrder.h"

#include "gui/controls/KeyFilter.h"

#include <QKeyEvent>
#include <QTextEdit>

bool ReachedByTab(const QWidget* control)
{
    // A control with a focus proxy is skipped, because its keys would go to the proxy.
    return (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && control->isEnabled()
        && control->isVisibleTo(control->window()) && !control->focusProxy();
}

QWidget* FirstField(const QWidget* area)
{
    QWidget* window = area->window();
    // The walk starts at the window and goes round the whole chain, so the first match is by Tab
    // order, not by child order. It stops on coming back to the window or on a null.
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (area->isAncestorOf(w) && ReachedByTab(w))
            return w;
    return nullptr;
}

void LeftByCtrlTab(QTextEdit* box)
{
    FilterKeys(box, [box](QKeyEvent* key) {
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != Qt::ControlModifier)
            return false;
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        QWidget* next = box;
        do
            next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
        while (next != box && !(next->window() == box->window() && ReachedByTab(next)));
        if (next != box)
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        // The key is taken even when no other control was found, so Ctrl+Tab never types a tab.
        return true;
    });
}
