#include "core/floor/EndOfLevel.h"

#include "core/store/OpenTournament.h"
#include "core/store/SoundRecord.h"

#include <QStringList>

namespace {

bool levelTable(const OpenTournament& t) { return t.gintAutoDoubleBlind == BlindModeLevelTable; }

// The reminder shown when the period ends: a level's, in level-table mode,
// unless it is blank.
QString reminderText(const OpenTournament& t, const LevelState& ending)
{
    if (!levelTable(t) || ending.gblnOnBreak)
        return QString();
    const QString text = t.gstrLevelReminder.value(ending.gintBlindsLevel);
    return text.trimmed().isEmpty() ? QString() : text;
}

bool waitsForReminder(const OpenTournament& t, const LevelState& ending)
{
    return !reminderText(t, ending).isEmpty() && t.gblnLevelWaitOnReminder.value(ending.gintBlindsLevel);
}

bool isLastLevel(const OpenTournament& t, const LevelState& s)
{
    return levelTable(t) && !s.gblnOnBreak && s.gintBlindsLevel >= LevelCount(t);
}

bool breakFollows(const OpenTournament& t, const LevelState& ending)
{
    return levelTable(t) && !ending.gblnOnBreak && !isLastLevel(t, ending)
        && t.gdblLevelBreakAfter.value(ending.gintBlindsLevel) > 0;
}

// The period that follows the one ending.
LevelState following(const OpenTournament& t, LevelState s)
{
    if (levelTable(t)) {
        if (s.gblnOnBreak) {
            s.gblnOnBreak = false;
            return WithLevel(t, s, s.gintBlindsLevel); // the level the break already showed
        }
        if (isLastLevel(t, s))
            return s;
        s.gblnOnBreak = breakFollows(t, s);
        return WithNextBlinds(t, s);
    }
    s.gblnOnBreak = false;
    return WithNextBlinds(t, s);
}

// The next period starts counting by itself when this one ends: not after
// the last level, nor while a reminder waits for the director, nor when the
// blinds never change.
bool runsOn(const OpenTournament& t, const LevelState& ending)
{
    if (levelTable(t))
        return !isLastLevel(t, ending) && !waitsForReminder(t, ending);
    return t.gintAutoDoubleBlind == BlindModeDoubling;
}

} // namespace

EndOfLevelPlan PlanEndOfLevel(const OpenTournament& t, qint64 msPastEnd)
{
    EndOfLevelPlan plan;
    auto& effects = plan.effects;
    auto step = [&](ClockEffect::Kind kind) { effects.push_back({kind, -1, QString(), false}); };
    auto sound = [&](int event) { effects.push_back({ClockEffect::Sound, event, QString(), false}); };
    auto reminder = [&](const QString& text, bool wait) { effects.push_back({ClockEffect::Reminder, -1, text, wait}); };

    // The periods that ran out whole while nobody saw them: the clock goes
    // straight to the last of them, and its end is the one that runs.
    const LevelState current = CurrentLevelState(t);
    LevelState ending = current;
    QStringList missedReminders;
    while (runsOn(t, ending)) {
        const LevelState next = following(t, ending);
        const qint64 length = qint64(next.glngMinutesPerSession) * 60'000;
        if (length <= 0 || plan.missedMs + length > msPastEnd)
            break;
        if (const QString text = reminderText(t, ending); !text.isEmpty())
            missedReminders << text;
        plan.missedMs += length;
        ending = next;
    }
    plan.missed = ending;
    const bool caughtUp = ending != current;

    step(ClockEffect::ShowZero);
    sound(SoundEndOfLevel);
    step(ClockEffect::TableCheck);
    if (caughtUp)
        step(ClockEffect::CatchUp);

    const QString text = reminderText(t, ending);
    const bool wait = waitsForReminder(t, ending);
    if (!wait && !text.isEmpty())
        missedReminders << text;
    if (!missedReminders.isEmpty())
        reminder(missedReminders.join(QLatin1Char('\n')), false);
    if (wait) {
        step(ClockEffect::Pause);
        reminder(text, true);
    }

    plan.next = following(t, ending);
    if (levelTable(t)) {
        if (isLastLevel(t, ending)) {
            step(ClockEffect::Pause);
            if (caughtUp) {
                step(ClockEffect::RefreshScreens);
                step(ClockEffect::Redraw);
            }
            return plan;
        }
        if (plan.next.gblnOnBreak)
            sound(SoundStartOfBreak);
        step(ClockEffect::Advance);
        // The end of a break shows blinds already on the screens.
        if (!ending.gblnOnBreak || caughtUp)
            step(ClockEffect::RefreshScreens);
        step(ClockEffect::ResetTimer);
        step(ClockEffect::StartClock);
    } else {
        step(ClockEffect::ResetTourney);
        step(ClockEffect::Advance);
        if (t.gintAutoDoubleBlind == BlindModeDoubling)
            step(ClockEffect::RefreshScreens);
        step(ClockEffect::ResetTimer);
        if (t.gintAutoDoubleBlind == BlindModeDoubling)
            step(ClockEffect::StartClock);
    }
    step(ClockEffect::Redraw);
    return plan;
}
