#pragma once

class QAbstractButton;

// A standard button marks its focus as plainly as the program's own buttons
// do: a thick frame in its caption's colour along its edge while it has the
// focus, which a director reads from across the room where the style's own
// mark is a faint line.
void MarkFocus(QAbstractButton* button);
