#include "gui/controls/HeldKeys.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

constexpr const char* TakesTypingProperty = "zrvTakesTyping";

bool isMovingKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

// A text box the director can type into now, and whether Return types a
// line break there rather than pressing the dialog's default button.
struct TextBox {
    bool typing = false;
    bool lines = false;
};

TextBox textBoxOf(const QWidget* receiver)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(receiver))
        return {!line->isReadOnly(), false};
    if (const auto* text = qobject_cast<const QTextEdit*>(receiver))
        return {!text->isReadOnly(), !text->isReadOnly()};
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(receiver))
        return {!plain->isReadOnly(), !plain->isReadOnly()};
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(receiver))
        return {!spin->isReadOnly(), false};
    if (const auto* combo = qobject_cast<const QComboBox*>(receiver))
        return {combo->isEditable(), false};
    return {receiver && receiver->property(TakesTypingProperty).toBool(), false};
}

bool typesText(const QKeyEvent& key, const TextBox& box)
{
    if (!box.typing || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return box.lines;
    default:
        break;
    }
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

// Tells the keyboard's repeats of a held key from the director's presses.
// Qt marks them as repeats (isAutoRepeat) where the platform says so. On
// X11 the keyboard repeats a held key as a release and a press at the same
// instant, and Qt, reading them one at a time, does not always see the pair
// for what it is: it hands on an unmarked release and press. No hand lets a
// key go and presses it again within the same millisecond, and no key is
// pressed again before it was let go; the keyboard does both. Events that
// come from no keyboard (scan code 0) are judged by their mark alone.
class KeyboardRepeats {
public:
    // For the press of a key, and for the shortcut check that goes before
    // it with the same time; asked again as the event passes on.
    bool pressRepeats(const QKeyEvent& key)
    {
        if (key.isAutoRepeat())
            return true;
        if (key.nativeScanCode() == 0)
            return false;
        KeyState& s = mKeys[key.nativeScanCode()];
        const quint64 at = key.timestamp();
        if (s.down && at == s.pressedAt)
            return s.pressRepeats;
        // A key seen down for longer than any keyboard waits before it
        // repeats was let go where the program did not see it.
        const bool held = s.down && at >= s.lastAt && at - s.lastAt < LongestRepeatWaitMs;
        s.pressRepeats = held || (!s.down && s.released && at == s.releasedAt);
        s.down = true;
        s.pressedAt = at;
        s.lastAt = at;
        return s.pressRepeats;
    }
    bool releaseRepeats(const QKeyEvent& key)
    {
        if (key.isAutoRepeat())
            return true;
        if (key.nativeScanCode() != 0) {
            KeyState& s = mKeys[key.nativeScanCode()];
            s.down = false;
            s.released = true;
            s.releasedAt = key.timestamp();
        }
        return false;
    }
    // Keys let go while another program had the keyboard are not seen going
    // up: what is pressed after the program comes back is pressed anew.
    void forget() { mKeys.clear(); }

private:
    static constexpr quint64 LongestRepeatWaitMs = 2000;
    struct KeyState {
        bool down = false;
        quint64 pressedAt = 0;
        quint64 lastAt = 0;
        bool pressRepeats = false;
        bool released = false;
        quint64 releasedAt = 0;
    };
    QHash<quint32, KeyState> mKeys;
};

class HeldKeysFilter : public QObject {
public:
    explicit HeldKeysFilter(QObject* parent)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("HeldKeys"));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        bool repeat = false;
        switch (event->type()) {
        case QEvent::ApplicationDeactivate:
            mRepeats.forget();
            return false;
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            repeat = mRepeats.pressRepeats(*static_cast<QKeyEvent*>(event));
            break;
        case QEvent::KeyRelease:
            // Seen also where a window behind a dialog takes it and hands it
            // to no control.
            repeat = mRepeats.releaseRepeats(*static_cast<QKeyEvent*>(event));
            break;
        default:
            return false;
        }
        // The window hands the keys on to the control that holds them, where
        // they are judged.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!repeat || !watched->isWidgetType() || isMovingKey(key->key())
            || typesText(*key, textBoxOf(static_cast<QWidget*>(watched))))
            return false;
        event->accept(); // taken here: no parent of the receiver sees it either
        return true;
    }

private:
    KeyboardRepeats mRepeats;
};

} // namespace

void ActOnceOnHeldKeys(QCoreApplication& app)
{
    if (!app.findChild<HeldKeysFilter*>(QStringLiteral("HeldKeys"), Qt::FindDirectChildrenOnly))
        app.installEventFilter(new HeldKeysFilter(&app));
}

void TakesTyping(QWidget* control) { control->setProperty(TakesTypingProperty, true); }
