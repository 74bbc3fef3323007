#include "gui/controls/KeysHome.h"

KeysHome::KeysHome(QWidget* window, QWidget* home)
    : mWindow(window)
    , mHome(home)
{
}

void KeysHome::BringHome() const
{
    if (!mWindow)
        return;
    // Asked of the window, not of the screen: a window not shown yet gets
    // its keys home as it opens.
    if (mHome && mHome->isVisibleTo(mWindow) && mHome->isEnabled())
        mHome->setFocus(Qt::OtherFocusReason);
    else
        mWindow->setFocus(Qt::OtherFocusReason);
}

bool KeysHome::TakeLost() const
{
    if (!mWindow)
        return false;
    const QWidget* holder = mWindow->focusWidget();
    if (holder == mWindow || (holder && holder->isVisible() && holder->isEnabled()))
        return false;
    BringHome();
    return true;
}
