/*
 * Suggests a tournament's blind levels from estimates of players, chips, rebuys, add-ons and time,
 * and holds the checks, messages and storage around that. The small-blind table comes from
 * tblDefaultSmallBlind or the built-in list. FindFirstBlindIndex picks where in the table the
 * first level starts. generateLevels then climbs the table, or doubles the blinds, until enough
 * safety levels lie past the ending blind, stops at the chip ceiling, and shares the playing time
 * and breaks among the levels. Settings move between ProgramSettings, GeneratorSettings and the
 * settings file, and the cell helpers turn grid text into amounts and back.
 */
#include "core/setup/BlindGenerator.h"

#include "core/platform/Database.h"
#include "core/setup/LevelTable.h"
#include "core/store/MoneyRules.h"
#include "core/store/Nz.h"
#include "core/store/PlainNumberText.h"
#include "core/store/ProgramSettings.h"
#include "core/store/SettingsFile.h"
#include "core/store/SettingsKeys.h"

#include <cmath>

namespace {

// Amounts compare as whole thousandths, in 64 bits: 32 would overflow from
// 3,000,000 up.
qint64 thousandths(double amount) { return Clamped<qint64>(amount * 1000.0); }

// chip is already in thousandths; 0 lifts the limit. With chip 250 (0.25), an amount of 0.75 gives
// 750 % 250 == 0.
bool multipleOf(Single amount, qint64 chip) { return chip == 0 || thousandths(amount) % chip == 0; }

// "1 level", "2 levels": a count with its noun, singular where it is one.
QString countOf(long count, const QString& one, const QString& many)
{
    // The count fills %1 first, then the noun fills %2.
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

QString minutesText(long minutes) { return countOf(minutes, QStringLiteral("minute"), QStringLiteral("minutes")); }

QString levelsText(long levels) { return countOf(levels, QStringLiteral("level"), QStringLiteral("levels")); }

// The largest blinds a level takes (Count::Ceiling), as the messages say it.
const QString LargestBigBlind = QStringLiteral("a big blind of at most 16,777,216");

} // namespace

QList<Single> BuiltInSmallBlinds()
{
    QList<Single> amounts {0.05f, 0.1f, 0.25f, 0.5f, 1, 2, 4, 5, 8, 10, 15, 25, 50, 75, 100, 150, 200, 300, 500, 800};
    // From 1000 up every decade steps 1, 1.5, 2, 3, 5, 8.
    for (double decade = 1000; decade < 1e9; decade *= 10)
        for (const double step : {1.0, 1.5, 2.0, 3.0, 5.0, 8.0})
            amounts.append(static_cast<Single>(decade * step));
    // The loop's last decade is 1e8, ending at 8e8, so 1e9 closes the list; the list rises
    // throughout, as FindFirstBlindIndex needs.
    amounts.append(1e9f);
    return amounts;
}

// An empty database table falls back to the built-in list, as asking for the built-in one does;
// rows come sorted by Amount.
QList<Single> LoadDefaultSmallBlinds(Database& db, bool bUseBuiltIn)
{
    if (!bUseBuiltIn) {
        Recordset rs = db.query(QStringLiteral("SELECT Amount FROM tblDefaultSmallBlind ORDER BY Amount"));
        QList<Single> amounts;
        for (; !rs.eof(); rs.moveNext())
            amounts.append(NzSingle(rs.value(QStringLiteral("Amount"))));
        if (!amounts.isEmpty())
            return amounts;
    }
    return BuiltInSmallBlinds();
}

void SaveDefaultSmallBlinds(Database& db, const QList<double>& amounts)
{
    // The delete and all inserts are committed together at the end; the amounts go in as given,
    // and loading sorts them.
    Transaction transaction(db);
    db.execute(QStringLiteral("DELETE FROM tblDefaultSmallBlind"));
    for (const double amount : amounts)
        db.execute(QStringLiteral("INSERT INTO tblDefaultSmallBlind (Amount) VALUES (?)"), {amount});
    transaction.commit();
}

GeneratorSettings GeneratorSettingsOf(const ProgramSettings& s)
{
    return {s.gintTADoubleBlinds,
            s.gintTANumSafetySessions,
            s.gintTARoundSessionTimeTo,
            s.gdblTAEndBlindonBigPercentage,
            s.gdblTAStartBlindonBigPercentage,
            s.gintTAFactorSmallestChipIn};
}

void StoreGeneratorSettings(ProgramSettings& s, const GeneratorSettings& g)
{
    // The values are narrowed to Integer here, and the file receives these narrowed copies below.
    s.gintTADoubleBlinds = static_cast<Integer>(g.DoubleBlinds);
    s.gintTANumSafetySessions = static_cast<Integer>(g.NumSafetySessions);
    s.gintTARoundSessionTimeTo = static_cast<Integer>(g.RoundSessionTimeTo);
    s.gdblTAEndBlindonBigPercentage = g.EndBlindOnBigPercentage;
    s.gdblTAStartBlindonBigPercentage = g.StartBlindOnBigPercentage;
    s.gintTAFactorSmallestChipIn = static_cast<Integer>(g.FactorSmallestChipIn);
    const std::pair<const char*, QVariant> keys[] = {
        {"TADoubleBlinds", s.gintTADoubleBlinds},
        {"TANumSafetySessions", s.gintTANumSafetySessions},
        {"TARoundSessionTimeTo", s.gintTARoundSessionTimeTo},
        {"TAEndBlindonBigPercentage", s.gdblTAEndBlindonBigPercentage},
        {"TAStartBlindonBigPercentage", s.gdblTAStartBlindonBigPercentage},
        {"TAFactorSmallestChipIn", s.gintTAFactorSmallestChipIn},
    };
    // Each setting is written under the level generator's section with its own key name.
    for (const auto& [key, value] : keys)
        WriteIniValue(QString::fromLatin1(LevelGeneratorSection), QString::fromLatin1(key), value);
}

// Returns a 1-based index, or 0 when none fits. It walks to each entry at or above the wanted
// blind. It takes the first entry outright, otherwise the entry below if that is a multiple of the
// chip, otherwise this entry if it is a multiple, otherwise it moves on. With wanted 12 and chip
// 5, at 15 the 10 below qualifies. With chip 25, neither 10 nor 15 qualifies, and at 25 the entry
// itself does.
int FindFirstBlindIndex(Single WantedSmallBlind, const QList<Single>& DefaultBlinds, double SmallestChip)
{
    const qint64 chip = thousandths(SmallestChip);
    for (int i = 1; i <= DefaultBlinds.size(); ++i) {
        if (DefaultBlinds[i - 1] < WantedSmallBlind)
            continue;
        if (i == 1)
            return 1;
        if (multipleOf(DefaultBlinds[i - 2], chip))
            return i - 1;
        if (multipleOf(DefaultBlinds[i - 1], chip))
            return i;
    }
    return 0;
}

QString FirstBlindMessage()
{
    return QStringLiteral("The smallest desired chip amount you requested is not compatible with standard blind "
                          "structures.  Please suggest a different smallest chip size.");
}

QString BlindsTooLargeMessage()
{
    return QStringLiteral("The first blinds these settings give are larger than a level takes (%1).  Lower the "
                          "starting big blind percentage.")
        .arg(LargestBigBlind);
}

// duration is the whole time; levels and minutes are what fits; breaks and breakMinutes are those
// placed; needed is the counted levels and extra the safety ones dropped.
QString ShortTimeMessage(long duration, long levels, long minutes, long unit, long breaks, long breakMinutes,
                         int needed, int extra)
{
    // Levels of a whole unit may be lengthened by the minutes left over.
    const QString length = minutes < unit ? minutesText(minutes) : QStringLiteral("at least ") + minutesText(minutes);
    QString text = QStringLiteral("The %1 %2 only %3 of %4")
                       .arg(minutesText(duration), duration == 1 ? QStringLiteral("holds") : QStringLiteral("hold"),
                            levelsText(levels), length);
    if (breaks > 0)
        text += QStringLiteral(" with %1 of %2")
                    .arg(countOf(breaks, QStringLiteral("break"), QStringLiteral("breaks")), minutesText(breakMinutes));
    text += QStringLiteral(", where the blinds need ") + levelsText(needed);
    if (extra > 0)
        text += QStringLiteral(" and ") + countOf(extra, QStringLiteral("extra one"), QStringLiteral("extra ones"));
    text += QStringLiteral(" to reach the ending blind.  ");
    text += levels == 1 ? QStringLiteral("Only the first level is suggested")
                        : QStringLiteral("Only the first %1 are suggested").arg(levelsText(levels));
    return text
        + QStringLiteral(": allow more time, fewer or shorter breaks, or round each level to fewer minutes "
                         "(Settings...).");
}

// extra counts the levels past the ending blind that were reached before the ceiling; wanted is
// the safety count asked for.
QString CeilingMessage(int levels, int extra, int wanted)
{
    const QString stop
        = QStringLiteral("The blinds stop at level %1: the next would be larger than a level takes (%2), ")
              .arg(levels)
              .arg(LargestBigBlind);
    if (extra == 0)
        return stop
            + QStringLiteral("before they reach the ending blind.  Lower the ending big blind percentage, or plan "
                             "to end the tournament by other means.");
    return stop
        + QStringLiteral("so only %1 of the %2 extra levels %3.")
              .arg(extra)
              .arg(wanted)
              .arg(extra == 1 ? QStringLiteral("fits") : QStringLiteral("fit"));
}

namespace {

bool UsablePercent(double percent) { return percent > 0 && percent <= 100; }

} // namespace

QString GeneratorPercentError(double startingBig, double endingBig)
{
    // The starting percentage is checked first, so only one error is reported at a time.
    if (!UsablePercent(startingBig))
        return QStringLiteral("The starting big blind must be more than 0 % and at most 100 % of the buyin.");
    if (!UsablePercent(endingBig))
        return QStringLiteral("The ending big blind must be more than 0 % and at most 100 % of the total chips.");
    return {};
}

QString TimeWarningMessage()
{
    return QStringLiteral("The settings you have requested result in not enough time to complete your tourney.  "
                          "Either adjust what you are rounding each session time to, or change the buyin settings.");
}

GeneratedLevels generateLevels(const BlindEstimates& e, const QList<ChipRow>& chips, const GeneratorSettings& settings,
                               const QList<Single>& table)
{
    GeneratedLevels out;
    out.Error = GeneratorPercentError(settings.StartBlindOnBigPercentage, settings.EndBlindOnBigPercentage);
    if (!out.Error.isEmpty())
        return out;
    // A negative safety count acts as 0 and a rounding unit below 1 acts as 1 minute.
    const int safety = std::max(0, settings.NumSafetySessions);
    const long unit = std::max(1, settings.RoundSessionTimeTo);

    // The smallest chip in use limits the first small blind; with no chip in
    // use at a positive amount, or the limit off, any cent will do.
    double smallest = 0;
    // Only chips with a positive ColorIndex and a positive amount count; 1e9 is a sentinel meaning
    // no such chip was found.
    if (settings.FactorSmallestChipIn == 1) {
        smallest = 1e9;
        for (const ChipRow& c : chips)
            if (c.ColorIndex > 0 && c.Amount > 0 && c.Amount < smallest)
                smallest = c.Amount;
        if (smallest == 1e9)
            smallest = 0;
    }
    if (smallest == 0)
        smallest = 0.01;

    // Total chips in play, from rebuys, buy-ins and add-ons.
    const double total = e.Rebuys * e.RebuyChips + e.Players * e.BuyinChips + e.Addons * e.AddonChips;
    // Amounts beyond a Single's range stand for its largest: above every blind.
    const Single wanted = Clamped<Single>(settings.StartBlindOnBigPercentage / 100.0 / 2.0 * e.BuyinChips);
    const int k = FindFirstBlindIndex(wanted, table, smallest);
    if (k == 0) {
        out.Error = FirstBlindMessage();
        return out;
    }

    // No level is suggested that Finish would refuse: its blinds stay within
    // the chips a box takes.
    if (2.0 * table[k - 1] > Count::Ceiling) {
        out.Error = BlindsTooLargeMessage();
        return out;
    }
    QList<GeneratedLevel> levels;
    levels.append({0, table[k - 1], 2 * table[k - 1], 0});
    // The sum of a level's blinds, 1.5 big blinds, is compared with this: 10 % of 100,000 total
    // chips gives 15,000.
    const Single ending = Clamped<Single>(settings.EndBlindOnBigPercentage / 100.0 * 1.5 * total);
    int over = 0;
    bool atCeiling = false;
    // Taking from the table stops when the first entry is its last; doubling never runs out.
    bool last = k >= table.size() && settings.DoubleBlinds != 1;
    while (!last) {
        // n is the 1-based number of the level being built.
        const int n = levels.size() + 1;
        if (n > MaxLevels) {
            out.Error = QStringLiteral("The suggested levels would exceed 1000 levels.");
            return out;
        }
        GeneratedLevel level;
        if (settings.DoubleBlinds == 1) {
            level.SmallBlind = 2 * levels.last().SmallBlind;
        } else {
            // Level n takes the entry n-1 places after the first; with k = 3 and n = 2 it is
            // table[3], the fourth entry.
            level.SmallBlind = table[k + n - 2];
            last = k + n - 1 >= table.size();
        }
        level.BigBlind = 2 * level.SmallBlind;
        // atCeiling stays false when all the safety levels were already in or none were asked for.
        if (double(level.BigBlind) > Count::Ceiling) {
            atCeiling = over < safety;
            break;
        }
        levels.append(level);
        if (level.SmallBlind + level.BigBlind > ending)
            over += 1;
        // Levels past the ending blind are counted until there are as many as the safety count.
        // Running off the table's end stops the loop with fewer, which the check below catches.
        if (over >= safety)
            last = true;
    }

    // At the chip ceiling the raising stops before the safety levels: the
    // levels over the ending blind are the extra ones there are.
    int counted = levels.size() - (atCeiling ? over : safety);
    if (counted <= 0) {
        out.Error = QStringLiteral("The small blind table is too short for the safety levels requested.");
        return out;
    }
    if (e.DurationMinutes - e.Breaks * e.BreakMinutes <= 0) {
        out.Error = QStringLiteral("The breaks you have requested leave no time for play.");
        return out;
    }
    // With a 180-minute duration and a 20-minute unit, 9 levels fit, so 12 levels raise the
    // warning.
    out.TimeWarning = double(e.DurationMinutes) / double(unit) < levels.size();

    // A break follows every step-th level, never the last one; so few levels
    // can hold fewer breaks than asked for, and the time for play is what the
    // breaks placed leave.
    const bool breaks = e.Breaks > 0 && e.BreakMinutes > 0;
    auto breakStep = [&](long countedLevels) {
        // Counted levels shared among breaks+1 stretches, rounded half-even: 10 levels with 2
        // breaks give 3.33, so a step of 3.
        return breaks ? static_cast<long>(RoundHalfEven(double(countedLevels) / double(e.Breaks + 1))) : 0L;
    };
    auto breaksPlaced = [&](long countedLevels, long allLevels) {
        const long step = breakStep(countedLevels);
        // No break follows the last level: 12 levels with step 3 allow 11/3 = 3 breaks, capped at
        // the 2 asked for.
        return step > 0 ? std::min<long>(e.Breaks, (allLevels - 1) / step) : 0L;
    };
    auto playingTime = [&](long countedLevels, long allLevels) {
        return e.DurationMinutes - breaksPlaced(countedLevels, allLevels) * e.BreakMinutes;
    };

    long playing = playingTime(counted, levels.size());
    // Play time per counted level, floored to whole units: 300 minutes over 10 levels gives 30,
    // and with a 20-minute unit that becomes 20.
    Single perLevel = Clamped<Single>(double(playing) / counted);
    perLevel = Clamped<Single>(std::floor(perLevel / unit) * unit);
    // perLevel is below 1 only when the play time shares out to less than one unit per counted
    // level.
    if (perLevel < 1) {
        // The time holds fewer levels than the blinds need: only the most
        // that can be played, whole units each with the breaks they bring
        // (one shorter level when not even a unit fits). No level is ever
        // of 0 minutes.
        long fit = 1;
        // Searches downward for the largest f whose f whole units fit beside that many levels'
        // breaks: 100 minutes, a 20-minute unit and no breaks give 5.
        for (long f = counted; f > 1 && fit == 1; --f)
            if (f * unit <= playingTime(f, f))
                fit = f;
        playing = playingTime(fit, fit);
        // When even one unit does not fit, the single level takes what play time there is: 15
        // minutes with a 20-minute unit.
        const long minutes = std::min(unit, playing);
        out.Notice = ShortTimeMessage(e.DurationMinutes, fit, minutes, unit, breaksPlaced(fit, fit), e.BreakMinutes,
                                      counted, levels.size() - counted);
        // The notice already says the time is short, so the general warning is dropped.
        out.TimeWarning = false;
        perLevel = Single(minutes);
        // The safety levels go too, so every level kept is a counted one.
        levels.resize(fit);
        counted = int(fit);
    }
    const int n = levels.size();
    // Play time that the counted levels leave unused: 300 - 10 × 20 = 100 minutes.
    long leftover = static_cast<long>(RoundHalfEven(std::fabs(double(playing) - counted * double(perLevel))));

    const long step = breakStep(counted);
    long nextBreak = step;
    long placed = 0;
    for (int i = 1; i <= n; ++i) {
        GeneratedLevel& level = levels[i - 1];
        // Each level lengthened takes one more unit while more than a unit is left: with 100 left
        // and a unit of 20, four levels get 40 minutes and 20 minutes stay unspent.
        if (leftover > unit) {
            level.SessionTime = unit + static_cast<long>(perLevel);
            leftover -= unit;
        } else {
            level.SessionTime = static_cast<long>(perLevel);
        }
        // A break follows every step-th level, at most e.Breaks of them, and never the last level.
        if (step > 0 && placed < e.Breaks && i == nextBreak && i < n) {
            level.BreakAfter = e.BreakMinutes;
            nextBreak += step;
            placed += 1;
        }
    }

    out.Levels = levels;
    out.CountedLevels = counted;
    // The end text says either that the time was short, that the ceiling stopped the blinds, or
    // how many safety levels were added.
    if (!out.Notice.isEmpty()) {
        out.EndLabel = n == 1
            ? QStringLiteral("Only 1 level fits in the time given: your tournament may not end by then.")
            : QStringLiteral("Only %1 levels fit in the time given: your tournament may not end "
                             "by then.")
                  .arg(n);
    } else if (atCeiling) {
        // n is the level the blinds stop at, over the extra levels reached, and safety the number
        // wanted.
        out.Notice = CeilingMessage(n, over, safety);
        out.EndLabel = over == 0
            ? QStringLiteral("The blinds stop at level %1, at the largest a level takes: your tournament may not "
                             "end by then.")
                  .arg(n)
            : QStringLiteral("Your tournament should end by level %1.  Only %2 below the largest blinds a level "
                             "takes.")
                  .arg(counted)
                  .arg(over == 1 ? QStringLiteral("1 extra level fits")
                                 : QStringLiteral("%1 extra levels fit").arg(over));
    } else {
        out.EndLabel = QStringLiteral("Your tournament should end by level %1.  We added %2 to be safe.")
                           .arg(counted)
                           .arg(countOf(settings.NumSafetySessions, QStringLiteral("extra level"),
                                        QStringLiteral("extra levels")));
    }
    return out;
}

// Groups the thousands and drops a lone leading zero before a fraction: "0.25" becomes ".25" and
// "-1500" becomes "-1,500".
QString SmallBlindCellText(Single amount)
{
    QString text = PlainNumberText(amount);
    const bool negative = text.startsWith(u'-');
    if (negative)
        text.remove(0, 1);
    const qsizetype point = text.indexOf(u'.');
    QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point);
    if (whole == QLatin1String("0") && !fraction.isEmpty())
        whole.clear();
    // Commas go in from the right: "1234567" becomes "1234,567" and then "1,234,567".
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, u',');
    return (negative ? QStringLiteral("-") : QString()) + whole + fraction;
}

QList<double> SmallBlindCellAmounts(const QStringList& cells)
{
    QList<double> amounts;
    // Cells that do not read as a number are left out without a word; RefusedSmallBlindCell finds
    // the one to report.
    for (const QString& cell : cells) {
        double amount = 0;
        if (ReadsAsNumber(cell.trimmed(), &amount))
            amounts.append(amount);
    }
    return amounts;
}

int RefusedSmallBlindCell(const QStringList& cells)
{
    // Blank cells pass; the result is the first non-blank cell that is not a number, or -1.
    for (int i = 0; i < cells.size(); ++i)
        if (!cells[i].trimmed().isEmpty() && !ReadsAsNumber(cells[i].trimmed()))
            return i;
    return -1;
}

QString SmallBlindsNumericMessage()
{
    return QStringLiteral("Small blinds must be numeric.  Clear the cell to leave it out.");
}

// Checks the boxes in order and reports the first failure together with the box it concerns.
GeneratorSettingsFault GeneratorSettingsError(const QString& roundTo, const QString& numSafety,
                                              const QString& startingBig, const QString& endingBig)
{
    using Box = GeneratorSettingsBox;
    // Both are stored as 16-bit whole numbers; a blank safety count is 0.
    double unit = 0;
    const QString unitName = QStringLiteral("The time to round each level to");
    if (!ReadsAsNumber(roundTo.trimmed(), &unit))
        return {unitName + QStringLiteral(" must be numeric."), Box::RoundTo};
    // Half-even rounding means 0.5 rounds to 0 and is refused, while 1.5 rounds to 2.
    if (RoundHalfEven(unit) < 1)
        return {QStringLiteral("The time for each level must be rounded to at least 1 minute."), Box::RoundTo};
    if (auto tooLarge = RefuseTooLarge<Integer>(unit, unitName))
        return {*tooLarge, Box::RoundTo};
    double safety = 0;
    const QString safetyName = QStringLiteral("The number of 'safety' levels");
    // A blank safety count stays 0.
    if (!numSafety.trimmed().isEmpty() && !ReadsAsNumber(numSafety.trimmed(), &safety))
        return {safetyName + QStringLiteral(" must be numeric."), Box::NumSafety};
    // Small negatives such as -0.4 round to 0 and pass.
    if (RoundHalfEven(safety) < 0)
        return {QStringLiteral("The number of 'safety' levels cannot be negative."), Box::NumSafety};
    if (auto tooLarge = RefuseTooLarge<Integer>(safety, safetyName))
        return {*tooLarge, Box::NumSafety};
    double start = 0, end = 0;
    if (!ReadsAsNumber(startingBig.trimmed(), &start))
        return {QStringLiteral("The % of buyin for the starting big blind must be numeric."), Box::StartingBig};
    if (!ReadsAsNumber(endingBig.trimmed(), &end))
        return {QStringLiteral("The % of total chips for the ending big blind must be numeric."), Box::EndingBig};
    const QString percent = GeneratorPercentError(start, end);
    if (percent.isEmpty())
        return {};
    // When the starting percentage is usable, the failure lies in the ending one.
    return {percent, UsablePercent(start) ? Box::EndingBig : Box::StartingBig};
}
