#pragma once

class QAbstractButton;

// A standard button marks its focus as plainly as the program's own buttons
// do: a thick frame in the highlight colour along its edge while it has the
// focus, which a director reads from across the room where the style's own
// mark is a faint line; unlike the caption's colour, it stands out from a
// dark display around the button as well as from the button's face.
void MarkFocus(QAbstractButton* button);
