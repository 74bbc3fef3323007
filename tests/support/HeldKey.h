#pragma once

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <vector>

// A key held down as the room's keyboard gives it: the press, then the
// keyboard's repeats, then the release, each to what holds the keys by then:
// an open menu, a dialog the key opened, else the active window. The events
// go out one by one from the event loop, so that a dialog that one of them
// opens takes the next ones in its own loop, as it does on the room's PC.
//
// The repeats come marked as such (each an auto-repeated release and press),
// or as X11 gives them where Qt misses the pair: an unmarked release and
// press of the keyboard's key at one instant.
//
// What the key opened and is still open when it is let go (a menu, a
// dialog, another window) is noted by its name in `opened` and closed, so
// that the test goes on.
class HeldKey {
public:
    enum class Repeats { Marked, AsInstantPairs };

    explicit HeldKey(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, int repeats = 18,
                     Repeats style = Repeats::Marked)
        : mStyle(style)
    {
        const char ascii = QTest::keyToAscii(key);
        const QString text = ascii ? QString(QChar::fromLatin1(ascii)) : QString();
        const Qt::KeyboardModifiers held = mods & ~Qt::KeypadModifier;
        QList<Qt::Key> modifiers;
        if (held & Qt::ShiftModifier)
            modifiers << Qt::Key_Shift;
        if (held & Qt::ControlModifier)
            modifiers << Qt::Key_Control;
        if (held & Qt::AltModifier)
            modifiers << Qt::Key_Alt;
        // Every hold at times of its own: the keyboard's first repeat after
        // half a second, the next ones 33 ms apart.
        static quint64 clock = 1000000;
        quint64 at = clock += 100000;
        for (Qt::Key m : modifiers)
            mSteps.push_back({m, Qt::NoModifier, QString(), true, false, at});
        mSteps.push_back({key, mods, text, true, false, at});
        at += 500;
        const bool marked = style == Repeats::Marked;
        for (int i = 0; i < repeats; ++i, at += 33) {
            mSteps.push_back({key, mods, text, false, marked, at});
            mSteps.push_back({key, mods, text, true, marked, at});
        }
        mSteps.push_back({key, mods, text, false, false, at + 20});
        for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m)
            mSteps.push_back({*m, mods, QString(), false, false, at + 20});
    }

    // Presses the key and goes on in the event loop.
    void start()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                mShownBefore << top;
        QTimer::singleShot(0, &mPace, [this] { next(); });
    }
    bool done() const { return mDone; }
    // Holds the key until it is let go; false when it never was.
    bool hold()
    {
        QEventLoop held;
        mLetGo = &held;
        QTimer::singleShot(20000, &held, &QEventLoop::quit);
        start();
        if (!mDone)
            held.exec();
        mLetGo = nullptr;
        return mDone;
    }

    QStringList opened;

private:
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QString text;
        bool press;
        bool repeat;
        quint64 at;
    };

    static QWidget* keysHolder()
    {
        QWidget* top = QApplication::activePopupWidget();
        if (!top)
            top = QApplication::activeModalWidget();
        if (top)
            return top->focusWidget() ? top->focusWidget() : top;
        return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    }

    // The way the platform hands it on: the shortcut check, then the key.
    static void sendAsTheKeyboard(const Step& step)
    {
        QWidget* holder = keysHolder();
        if (!holder)
            return;
        // The keyboard's own scan code: a key no test can press otherwise.
        const quint32 scanCode = 0x10000 | quint32(step.key & 0xFFFF);
        const auto send = [&step, scanCode, holder](QEvent::Type type) {
            QKeyEvent e(type, step.key, step.mods, scanCode, 0, 0, step.text, step.repeat);
            e.setTimestamp(step.at);
            QApplication::sendEvent(holder, &e);
        };
        if (step.press)
            send(QEvent::ShortcutOverride);
        send(step.press ? QEvent::KeyPress : QEvent::KeyRelease);
    }

    static QWindow* keysWindow()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->windowHandle();
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal->windowHandle();
        if (QWindow* focus = QGuiApplication::focusWindow())
            return focus;
        QWidget* active = QApplication::activeWindow();
        return active ? active->windowHandle() : nullptr;
    }

    void next()
    {
        if (mNext == mSteps.size()) {
            closeWhatOpened();
            mDone = true;
            if (mLetGo)
                mLetGo->quit();
            return;
        }
        const Step step = mSteps[mNext++];
        // The next event is due before this one runs: a dialog it opens
        // takes the rest in its own loop.
        QTimer::singleShot(0, &mPace, [this] { next(); });
        if (mStyle == Repeats::AsInstantPairs)
            sendAsTheKeyboard(step);
        else if (QWindow* window = keysWindow())
            QTest::simulateEvent(window, step.press, step.key, step.mods, step.text, step.repeat);
    }

    void closeWhatOpened()
    {
        const auto isNew = [this](QWidget* top) { return top && top->isVisible() && !mShownBefore.contains(top); };
        for (int i = 0; i < 10; ++i) {
            QWidget* open = nullptr;
            if (isNew(QApplication::activePopupWidget()))
                open = QApplication::activePopupWidget();
            else if (isNew(QApplication::activeModalWidget()))
                open = QApplication::activeModalWidget();
            else
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (isNew(top))
                        open = top;
            if (!open)
                return;
            opened << open->objectName();
            if (auto* dialog = qobject_cast<QDialog*>(open))
                dialog->reject();
            else
                open->close();
        }
    }

    Repeats mStyle;
    std::vector<Step> mSteps;
    std::size_t mNext = 0;
    bool mDone = false;
    QEventLoop* mLetGo = nullptr; // the loop hold() waits in
    QList<QWidget*> mShownBefore;
    QObject mPace; // ends the steps still due with the key
};
