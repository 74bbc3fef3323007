#pragma once

#include <QSize>

class QWidget;

// Sizes a top-level window to Wanted, never larger than its screen's room
// (the screen less its task bars) with the window's frame, and, once the
// window shows, moves it back into that room when the new size would run it
// past the screen's right or bottom edge: a window that grows where it
// stands (a page taller than the last) would otherwise hide its own Close
// button below a 1024x768 projector's edge.
void FitToScreenRoom(QWidget& window, QSize Wanted);
