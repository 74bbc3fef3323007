/*
 * Builds the program's push buttons and ties Return to them: each button made here is pressed
 * through OnReturn, and DefaultFrom attaches a filter to a field that, each time the field gains
 * focus, makes the given button the one default button of its window.
 */
#include "gui/controls/CommandButton.h"

#include "gui/controls/KeyFilter.h"

#include <QAbstractButton>
#include <QEvent>

namespace {

class DefaultFollowsField : public QObject {
public:
    // Parented to the field, so the filter is deleted together with the field.
    DefaultFollowsField(QWidget* field, QPushButton* button)
        : QObject(field)
        , mButton(button)
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // Every other push button of the window stops being default, so one button alone
            // answers Return.
            for (QPushButton* b : static_cast<QWidget*>(watched)->window()->findChildren<QPushButton*>())
                b->setDefault(b == mButton);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPushButton* mButton;
};

} // namespace

void PressedByReturn(QAbstractButton* button)
{
    PressedByReturn(button, [button] { button->click(); });
}

void PressedByReturn(QWidget* button, std::function<void()> press) { OnReturn(button, std::move(press)); }

QPushButton* CommandButton(QWidget* parent, const QString& name, const QString& caption, bool isDefault)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Taking the keys must not make this button the default.
    button->setAutoDefault(false);
    button->setDefault(isDefault);
    PressedByReturn(button);
    return button;
}

void DefaultFrom(QWidget* field, QPushButton* button) { new DefaultFollowsField(field, button); }
