#pragma once

#include <QPointer>
#include <QWidget>

// Where a window's keys live: on one control of it (the tournament window's
// players grid) whenever that shows, else on the window itself, where
// only the window's own shortcut keys answer. Left to itself, Qt hands the
// keys of a control that hides or greys out to the next control in the Tab
// order, and those of a window activated with none holding them to the
// first: in a window whose screens come and go, some button the director
// does not look at, which his next Return presses.
class KeysHome {
public:
    KeysHome(QWidget* window, QWidget* home);

    // Puts the keys home.
    void BringHome() const;
    // Keys that a control holds no more, hidden or greyed out, or that
    // nothing holds, go home rather than on along the Tab order: true when
    // there were such keys. The window asks it before it moves the keys on
    // (focusNextPrevChild) and as it is activated.
    bool TakeLost() const;

private:
    QPointer<QWidget> mWindow;
    QPointer<QWidget> mHome;
};
