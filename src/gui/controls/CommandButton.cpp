#include "gui/controls/CommandButton.h"

#include "gui/controls/KeyCodes.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

class ReturnPresser : public QObject {
public:
    explicit ReturnPresser(QAbstractButton* button)
        : QObject(button)
        , mButton(button)
    {
        setObjectName(QStringLiteral("ReturnPresser"));
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != mButton || event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (!IsReturnKey(key))
            return QObject::eventFilter(watched, event);
        if (!key->isAutoRepeat())
            mButton->click();
        return true;
    }

private:
    QAbstractButton* mButton;
};

} // namespace

void PressedByReturn(QAbstractButton* button) { new ReturnPresser(button); }

QPushButton* CommandButton(QWidget* parent, const QString& name, const QString& caption, bool isDefault)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setDefault(isDefault);
    PressedByReturn(button);
    return button;
}
