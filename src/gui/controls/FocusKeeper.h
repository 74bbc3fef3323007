#pragma once

#include <QPointer>
#include <QWidget>

// Keeps a window's keyboard focus where it was while code hides and shows
// again the parts that hold it, as a relayout does: hiding the focused
// control takes the focus from it, and nothing would bring it back. A
// control that stays hidden lets it go.
class FocusKeeper {
public:
    explicit FocusKeeper(QWidget* window)
        : mWindow(window)
        , mFocus(window->focusWidget())
    {
    }
    ~FocusKeeper()
    {
        if (mWindow && mFocus && mFocus->isVisible() && mFocus->isEnabled() && mWindow->focusWidget() != mFocus)
            mFocus->setFocus(Qt::OtherFocusReason);
    }
    FocusKeeper(const FocusKeeper&) = delete;
    FocusKeeper& operator=(const FocusKeeper&) = delete;

private:
    QPointer<QWidget> mWindow;
    QPointer<QWidget> mFocus;
};
