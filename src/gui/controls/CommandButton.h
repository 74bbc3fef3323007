#pragma once

#include <QPushButton>

class QAbstractButton;

// Return and Enter press the button while it holds the keys, as Space does,
// in a dialog or in any other window, and are not handed on to the window's
// default button. A key held down presses it once.
void PressedByReturn(QAbstractButton* button);

// The program's push button, named after its control, pressed by Return
// while it holds the keys. It never becomes the default button by taking
// them: only the button a dialog names as its default (isDefault) answers
// Return typed in the dialog's fields, and in a dialog that names none
// Return in a field presses nothing.
QPushButton* CommandButton(QWidget* parent, const QString& name, const QString& caption, bool isDefault = false);
