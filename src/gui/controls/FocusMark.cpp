/*
 * Gives a standard button a thick frame in the highlight colour while it holds the focus.
 * MarkFocus creates a FocusMarker that the button owns. The marker makes a hidden RectangleShape
 * child of the button and filters the button's events: it shows the frame on FocusIn, hides it on
 * FocusOut and keeps it the button's size on Resize.
 */
#include "gui/controls/FocusMark.h"

#include "core/platform/Twips.h"
#include "gui/controls/RectangleShape.h"

#include <QAbstractButton>
#include <QEvent>

namespace {

// As thick as the program's own buttons' focus border.
constexpr int FocusFrameTwips = 60;

class FocusMarker : public QObject {
public:
    // The button is the parent of both the marker and the frame, so both are destroyed with the
    // button.
    explicit FocusMarker(QAbstractButton* button)
        : QObject(button)
        , mButton(button)
        , mFrame(new RectangleShape(button))
    {
        setObjectName(QStringLiteral("FocusMarker"));
        mFrame->setObjectName(QStringLiteral("shpFocus"));
        mFrame->setBorderWidth(TwipsToPixels(FocusFrameTwips));
        mFrame->hide();
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == mButton) {
            switch (event->type()) {
            case QEvent::FocusIn:
                // The colour is read again at each focus gain, so a palette changed since then is
                // followed.
                mFrame->setBorderColor(mButton->palette().color(QPalette::Highlight));
                mFrame->setGeometry(mButton->rect());
                mFrame->show();
                // Raised so the frame paints over any other children of the button.
                mFrame->raise();
                break;
            case QEvent::FocusOut:
                mFrame->hide();
                break;
            case QEvent::Resize:
                mFrame->setGeometry(mButton->rect());
                break;
            default:
                break;
            }
        }
        // No event is taken here, so the button still handles its own focus and resize events.
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractButton* mButton;
    RectangleShape* mFrame;
};

} // namespace

void MarkFocus(QAbstractButton* button) { new FocusMarker(button); }
