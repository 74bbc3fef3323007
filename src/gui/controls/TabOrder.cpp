#include "gui/controls/TabOrder.h"

#include <QKeyEvent>
#include <QTextEdit>

namespace {

class CtrlTabLeaver : public QObject {
public:
    explicit CtrlTabLeaver(QTextEdit* box)
        : QObject(box)
        , mBox(box)
    {
        setObjectName(QStringLiteral("CtrlTabLeaver"));
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != mBox || event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != Qt::ControlModifier)
            return QObject::eventFilter(watched, event);
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        QWidget* next = mBox;
        do
            next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
        while (next != mBox && !(next->window() == mBox->window() && ReachedByTab(next)));
        if (next != mBox)
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

private:
    QTextEdit* mBox;
};

} // namespace

bool ReachedByTab(const QWidget* control)
{
    return (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && control->isEnabled()
        && control->isVisibleTo(control->window()) && !control->focusProxy();
}

QWidget* FirstField(const QWidget* area)
{
    QWidget* window = area->window();
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (area->isAncestorOf(w) && ReachedByTab(w))
            return w;
    return nullptr;
}

void LeftByCtrlTab(QTextEdit* box) { new CtrlTabLeaver(box); }
