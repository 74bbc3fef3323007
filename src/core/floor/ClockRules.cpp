/*
 * Turns the countdown's state into the tick's decisions and texts: when a warning sound plays,
 * when the minutes notice goes up or comes down, the clock button's caption, and the message after
 * the machine slept. CheckPlayTimerSound keeps its state in each warning's Played flag in the
 * settings. The other functions read only their arguments.
 */
#include "core/floor/ClockRules.h"

#include "core/floor/Countdown.h"
#include "core/floor/Levels.h"
#include "core/store/OpenTournament.h"
#include "core/store/PlayEventSound.h"
#include "core/store/ProgramSettings.h"

#include <QLocale>

bool CheckPlayTimerSound(ProgramSettings& settings, Long lngMinutesRemaining, Long lngSecondsRemaining,
                         Long lngSecondsAtInterval, int intEvent, Long lngSecondsInThisSession)
{
    if (!settings.gtypSounds.contains(intEvent))
        return false;
    bool& played = settings.gtypSounds[intEvent].Played;
    const Long remaining = lngMinutesRemaining * 60 + lngSecondsRemaining;
    // Take an interval of 60: a countdown started at 45 seconds has lngSecondsInThisSession 45, so
    // this warning never plays in that session. It also stays unplayed until the time left rises
    // above 60 again.
    if (remaining <= lngSecondsAtInterval) {
        if (!played && lngSecondsInThisSession >= lngSecondsAtInterval) {
            PlayEventSound(settings, intEvent);
            played = true;
            return true;
        }
    } else {
        played = false;
    }
    return false;
}

NoticeChange FiveMinuteNotice(Long secondsAtStart, Long minutes, Long seconds, bool noticesOn, bool noticeVisible,
                              bool onBreak)
{
    // The start test keeps the notice off a level's first moment. A level started at 600 seconds
    // gives 10.0 > 10, which is false, at 10:00, but the notice shows at 5:00.
    if (secondsAtStart / 60.0 > minutes && minutes >= 1 && minutes % 5 == 0 && seconds == 0 && noticesOn
        && !noticeVisible && !onBreak)
        return NoticeChange::Show;
    // The notice comes down only between :54 and :06, so one shown at m:00 survives the counts 59
    // to 55 and lasts about six seconds.
    if (noticeVisible && seconds > 5 && seconds < 55)
        return NoticeChange::Hide;
    return NoticeChange::None;
}

QString FiveMinuteNoticeText(Long minutes) { return QStringLiteral("%1 Minutes Remaining").arg(minutes); }

bool EndOfSessionNotice(Long secondsLeft, bool noticesOn) { return secondsLeft <= 5 && noticesOn; }

QString EndOfSessionText(bool onBreak)
{
    return onBreak ? QStringLiteral("End of Break") : QStringLiteral("End of Session");
}

QString ClockCaption(int intType)
{
    if (intType == 1)
        return QStringLiteral("Clock: Running");
    if (intType == 0)
        return QStringLiteral("Clock: Not Running");
    return QString();
}

QString WallClockText(const QTime& time) { return QLocale::c().toString(time, QStringLiteral("h:mm AP")); }

namespace {

QString counted(qint64 n, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

// "45 seconds", "10 minutes", "2 hours 5 minutes": to the nearest unit shown.
QString sleptText(qint64 ms)
{
    // Rounds to the nearest second, then to the nearest minute. For 89 500 ms that gives 90
    // seconds, then (90 + 30) / 60 = 2 minutes. For 59 600 ms it gives 60 seconds, which reads "1
    // minute".
    const qint64 seconds = (ms + 500) / 1000;
    if (seconds < 60)
        return counted(seconds, "second", "seconds");
    const qint64 minutes = (seconds + 30) / 60;
    if (minutes < 60)
        return counted(minutes, "minute", "minutes");
    const QString hours = counted(minutes / 60, "hour", "hours");
    return minutes % 60 == 0 ? hours : hours + QLatin1Char(' ') + counted(minutes % 60, "minute", "minutes");
}

} // namespace

QString SleepNotice(qint64 sleptMs, const OpenTournament& t, bool running, Long secondsLeft)
{
    QString where;
    // Without the level table the message speaks of the session only. With it, the message names
    // the level, or the break before that level.
    if (t.gintAutoDoubleBlind != BlindModeLevelTable)
        where = running ? QStringLiteral("%1 left in this session.").arg(ClockText(secondsLeft))
                        : QStringLiteral("the session has ended.");
    else {
        const QString level = QStringLiteral("Level %1").arg(t.gintBlindsLevel);
        const QString period = t.gblnOnBreak ? QStringLiteral("the break before ") + level : level;
        where = running ? QStringLiteral("%1 is now in force, with %2 left.").arg(period, ClockText(secondsLeft))
                        : QStringLiteral("%1 has ended.").arg(period);
    }
    return QStringLiteral("The computer was asleep for %1. The clock counted that time: %2")
        .arg(sleptText(sleptMs), where);
}
