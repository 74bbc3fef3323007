#pragma once

#include <functional>

class QKeyEvent;
class QWidget;

// Shows the handler each key pressed in the control before the control
// sees it; a handler that returns true takes the key.
void FilterKeys(QWidget* control, std::function<bool(QKeyEvent*)> handler);

// Return and Enter in the control run the action instead of whatever the
// control or its window would do with them.
void OnReturn(QWidget* control, std::function<void()> action);
