#include "gui/platform/ScreenRoom.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The nearest position at which Length fits between First and First + Room,
// or First when it is longer than the room.
int Within(int at, int Length, int First, int Room) { return std::max(First, std::min(at, First + Room - Length)); }

} // namespace

void FitToScreenRoom(QWidget& window, QSize Wanted)
{
    const QScreen* screen = window.screen();
    if (!screen) {
        window.resize(Wanted);
        return;
    }
    const QRect room = screen->availableGeometry();
    // The frame is known once the window shows; before that the window
    // system places the window itself.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    window.resize(Wanted.boundedTo(room.size() - frame));
    if (!window.isVisible())
        return;
    const QRect outer = window.frameGeometry();
    const QPoint at(Within(outer.x(), outer.width(), room.x(), room.width()),
                    Within(outer.y(), outer.height(), room.y(), room.height()));
    if (at != outer.topLeft())
        window.move(at);
}
