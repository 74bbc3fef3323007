#pragma once

class QTextEdit;
class QWidget;

// Whether Tab can bring the keys to the control now: shown in its window
// (which need not be showing yet), enabled and taking the keys by Tab.
bool ReachedByTab(const QWidget* control);

// The first control inside the area, in its window's Tab order, that Tab
// can reach now; nullptr when the area holds none.
QWidget* FirstField(const QWidget* area);

// In a text box where Tab types a tab, Ctrl+Tab moves the keys on to the
// next control and Ctrl+Shift+Tab back to the one before, as in other
// editors.
void LeftByCtrlTab(QTextEdit* box);
