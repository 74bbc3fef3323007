#pragma once

#include <QPointer>
#include <QWidget>

// Where the keys were when a redraw hid the control holding them, and where
// the hiding sent them on: a later redraw that shows that control again
// gives the keys back, as long as nothing has moved them since.
struct ParkedFocus {
    QPointer<QWidget> Owner;
    QPointer<QWidget> SentTo;
};

// Keeps a window's keyboard focus where it was while code hides and shows
// again the parts that hold it, as a relayout does: hiding the focused
// control sends the focus on to the next one in the Tab order, and nothing
// would bring it back. A control that stays hidden lets it go, or, given a
// ParkedFocus, gets it back once a later redraw shows it again (the rotation
// leaving the players screen and coming back to it).
class FocusKeeper {
public:
    explicit FocusKeeper(QWidget* window, ParkedFocus* parked = nullptr)
        : mWindow(window)
        , mFocus(window->focusWidget())
        , mParked(parked)
    {
        if (mParked && mParked->Owner && mFocus == mParked->SentTo)
            mFocus = mParked->Owner;
    }
    ~FocusKeeper()
    {
        if (!mWindow || !mFocus)
            return;
        if (mFocus->isVisible() && mFocus->isEnabled()) {
            if (mWindow->focusWidget() != mFocus)
                mFocus->setFocus(Qt::OtherFocusReason);
            if (mParked)
                *mParked = {};
        } else if (mParked) {
            *mParked = {mFocus, mWindow->focusWidget()};
        }
    }
    FocusKeeper(const FocusKeeper&) = delete;
    FocusKeeper& operator=(const FocusKeeper&) = delete;

private:
    QPointer<QWidget> mWindow;
    QPointer<QWidget> mFocus;
    ParkedFocus* mParked;
};
