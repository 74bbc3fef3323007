#pragma once

class QWidget;

// The first control inside the area, in its window's Tab order, that Tab
// can reach now: shown, enabled and taking the keys by Tab; nullptr when
// the area holds none. The window need not be showing yet.
QWidget* FirstField(const QWidget* area);
