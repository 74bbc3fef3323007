#include "gui/controls/CommandButton.h"

#include "gui/controls/KeyFilter.h"

#include <QAbstractButton>

void PressedByReturn(QAbstractButton* button)
{
    OnReturn(button, [button] { button->click(); });
}

QPushButton* CommandButton(QWidget* parent, const QString& name, const QString& caption, bool isDefault)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setDefault(isDefault);
    PressedByReturn(button);
    return button;
}
