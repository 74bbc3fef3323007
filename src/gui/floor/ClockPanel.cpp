/*
 * Shows the level clock in the tournament window's controls. LevelClock calls back through the
 * private LevelClockView overrides. clockChanged copies the clock's face into whichever widgets
 * exist and starts or stops the 500 ms tick, while tmrClock refreshes the wall clock every 5
 * seconds. The screen, table and level callbacks pass on to the std::function hooks, and a hook
 * that is not set does nothing. Load must follow construction to reset the clock and start the
 * wall clock, and Unload stops both timers.
 */
#include "gui/floor/ClockPanel.h"

#include "core/floor/ClockRules.h"
#include "core/floor/Levels.h"
#include "core/platform/Prompter.h"
#include "core/platform/SteadyClock.h"
#include "core/store/OpenTournament.h"
#include "core/store/ProgramSettings.h"
#include "gui/controls/ctlButton.h"
#include "gui/floor/frmHandTimer.h"
#include "gui/floor/frmReminder.h"

#include <QLabel>
#include <QLayout>
#include <QTime>
#include <QTimer>

namespace {

void setText(QLabel* label, const QString& text)
{
    // A missing widget is skipped, and a text that has not changed is not written again.
    if (label && label->text() != text)
        label->setText(text);
}

void setVisible(QWidget* widget, bool visible)
{
    if (widget && widget->isVisible() != visible)
        widget->setVisible(visible);
}

// A blinking control must not make the controls around it move.
void keepPlaceWhenHidden(QWidget* widget)
{
    if (!widget)
        return;
    QSizePolicy policy = widget->sizePolicy();
    // The hidden widget keeps its space in the layout, so its neighbours stay where they are.
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

ClockPanel::ClockPanel(const ClockWidgets& widgets, QObject* parent)
    : QObject(parent)
    , tmrCountDown(new QTimer(this))
    , tmrClock(new QTimer(this))
    , clock(openTournament(), programSettings(), steadyClock(), *this)
    , levelStore(new LevelStore(this))
    , w(widgets)
{
    tmrCountDown->setObjectName(QStringLiteral("tmrCountDown"));
    tmrCountDown->setInterval(500);
    tmrClock->setObjectName(QStringLiteral("tmrClock"));
    // tmrClock fires every 5 seconds, but Load also shows the time once right away.
    tmrClock->setInterval(5000);
    connect(tmrCountDown, &QTimer::timeout, this, &ClockPanel::tmrCountDown_Timer);
    connect(tmrClock, &QTimer::timeout, this, &ClockPanel::tmrClock_Timer);
    keepPlaceWhenHidden(w.lblTimer);
    keepPlaceWhenHidden(w.picFinished);
}

void ClockPanel::Load()
{
    // The clock is reset first, then the break label is set, and then the wall clock is shown
    // before its first 5-second tick.
    mnClockReset_Click();
    clock.AdjustBreakLabel();
    tmrClock_Timer();
    tmrClock->start();
}

void ClockPanel::mnClockStart_Click() { clock.ClockStart(); }

void ClockPanel::mnClockPause_Click() { clock.ClockPause(); }

void ClockPanel::mnClockReset_Click() { clock.ResetTimer(); }

void ClockPanel::mnAddMinute_Click() { clock.AddMinute(); }

void ClockPanel::mnSkipLevel_Click() { clock.SkipLevel(); }

void ClockPanel::mnHandTimer_Click() { handTimerWindow().ShowModal(); }

void ClockPanel::tmrCountDown_Timer() { clock.Tick(); }

// Only the classic screen's wall-clock label shows this time.
void ClockPanel::tmrClock_Timer() { setText(w.classicWallClock, WallClockText(QTime::currentTime())); }

void ClockPanel::Unload()
{
    tmrCountDown->stop();
    tmrClock->stop();
    // The level store is stopped along with the timers.
    levelStore->Stop();
}

void ClockPanel::ShowLevel()
{
    clock.AdjustBreakLabel();
    clockChanged();
}

void ClockPanel::clockChanged()
{
    // The face is read fresh on each call, and every field is copied into its widget.
    const ClockFace& face = clock.face();
    setText(w.lblTimer, face.timerText);
    setText(w.classicTimer, face.timerText);
    setVisible(w.lblTimer, face.timerVisible);
    setText(w.lblFinished, face.noticeText);
    setVisible(w.picFinished, face.noticeVisible);
    if (face.noticeVisible && w.picFinished) {
        w.picFinished->raise();
        // The notice takes its text's size at once, centred.
        if (QLayout* centred = w.picFinished->layout())
            centred->activate();
    }
    // The caption is set only when it differs.
    if (w.btnClock && w.btnClock->Caption() != face.clockCaption)
        w.btnClock->setCaption(face.clockCaption);
    setText(w.lblLevel, LevelCaption(openTournament()));
    setText(w.lblNextBreak, face.nextBreak.text);
    setText(w.classicNextBreak, face.nextBreak.shortText);

    // The tick runs while the clock does, and not while the end of a level
    // waits for its reminder.
    const bool ticking = clock.running() && !clock.endingLevel();
    // For example, a clock that is running but ending a level stops the tick. The isActive check
    // keeps a tick that is already going from being restarted, since a restart would push its next
    // timeout back up to 500 ms.
    if (!ticking)
        tmrCountDown->stop();
    else if (!tmrCountDown->isActive())
        tmrCountDown->start();
}

void ClockPanel::showReminder(const QString& text, bool wait)
{
    if (wait) {
        // The reminder window may close after this panel is gone. In that case self is null, and
        // ReminderClosed is not called.
        QPointer<ClockPanel> self(this);
        reminderWindow().ShowReminder(text, [self] {
            if (self)
                self->clock.ReminderClosed();
        });
        return;
    }
    // Without wait, the reminder shows in the window's own frame, and the clock is not held.
    setText(w.lblReminder, text);
    if (w.frameReminder) {
        // The frame takes the height of its text, lines wrapped or several
        // reminders at once, about the centre where the window placed it.
        const QPoint centre = w.frameReminder->geometry().center();
        // For example, if the centre was (400, 300) and the frame becomes 200 by 80, the new
        // rect's centre is (99, 39), so the frame moves to (301, 261).
        w.frameReminder->adjustSize();
        w.frameReminder->move(centre - w.frameReminder->rect().center());
        w.frameReminder->show();
        w.frameReminder->raise();
    }
}

void ClockPanel::setScreen(bool bReset)
{
    if (onSetScreen)
        onSetScreen(bReset);
}

void ClockPanel::refreshScreens(bool bRefreshTables)
{
    if (onRefreshScreens)
        onRefreshScreens(bRefreshTables);
}

void ClockPanel::checkTables()
{
    if (onCheckTables)
        onCheckTables();
}

void ClockPanel::levelBegan()
{
    // The level is stored before the onLevelBegan hook runs.
    levelStore->StoreLevel();
    if (onLevelBegan)
        onLevelBegan();
}

// Messages from the clock to the director go through the shared prompter.
void ClockPanel::tellDirector(const QString& text) { prompter().message(text); }
