#pragma once

class QCoreApplication;
class QWidget;

// A key held down acts once, everywhere in the program. The keyboard's
// repeats of a key that presses, chooses, stores or opens something (Return,
// Enter, Space, Escape, the function keys, the Ctrl and Alt keys) reach
// nothing, whatever holds the keys by the time they come: the grid the first
// press gave the keys back to, the menu or dialog it opened. Only the keys
// that move (the arrows, Page Up and Down, Home, End, Tab) repeat, and typing
// in a text box.
void ActOnceOnHeldKeys(QCoreApplication& app);

// Marks a control that the director types into as into a text box, whose
// typed keys repeat while held.
void TakesTyping(QWidget* control);
