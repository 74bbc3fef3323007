#pragma once

#include <QPushButton>
#include <functional>

class QAbstractButton;

// The one rule for Return on a button, which every button of the program
// follows: Return and Enter, with no Shift, Ctrl or Alt, press the button
// while it holds the keys, as Space does, in a dialog or in any other
// window, and are not handed on to the window's default button.
void PressedByReturn(QAbstractButton* button);
// The same for a button of the program's own that is pressed by running
// `press` (the flat ctlButton).
void PressedByReturn(QWidget* button, std::function<void()> press);

// The program's push button, named after its control, pressed by Return
// while it holds the keys. It never becomes the default button by taking
// them: only the button a dialog names as its default (isDefault) answers
// Return typed in the dialog's fields, and in a dialog that names none
// Return in a field presses nothing.
QPushButton* CommandButton(QWidget* parent, const QString& name, const QString& caption, bool isDefault = false);

// A dialog whose default button follows the fields: from the time the field
// takes the keys, the button is the dialog's default, which Return typed in
// its fields presses.
void DefaultFrom(QWidget* field, QPushButton* button);
