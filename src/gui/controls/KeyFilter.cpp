/*
 * Lets code see and take the key presses of one control through a handler. FilterKeys creates a
 * KeyFilter parented to the control and installs it as that control's event filter, so the filter
 * lives as long as the control. OnReturn builds on it with a handler that takes only plain Return
 * and Enter.
 */
#include "gui/controls/KeyFilter.h"

#include "gui/controls/KeyCodes.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

class KeyFilter : public QObject {
public:
    KeyFilter(QWidget* control, std::function<bool(QKeyEvent*)> handler)
        : QObject(control)
        , mControl(control)
        , mHandler(std::move(handler))
    {
        setObjectName(QStringLiteral("KeyFilter"));
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only key presses reach the handler. Releases and all other events pass on, and so does a
        // press the handler returns false for.
        if (watched == mControl && event->type() == QEvent::KeyPress && mHandler(static_cast<QKeyEvent*>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* mControl;
    std::function<bool(QKeyEvent*)> mHandler;
};

} // namespace

void FilterKeys(QWidget* control, std::function<bool(QKeyEvent*)> handler)
{
    new KeyFilter(control, std::move(handler));
}

void OnReturn(QWidget* control, std::function<void()> action)
{
    FilterKeys(control, [action = std::move(action)](QKeyEvent* key) {
        if (!IsReturnKey(key))
            return false;
        action();
        return true;
    });
}
