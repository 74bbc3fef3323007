/*
 * Turns the open tournament and the display settings into the texts the display's labels show: the
 * blinds line, the chip column, the top payouts, the summary styles, the buy-in screen and the
 * manager report. Blinds are first gathered into a Blinds value, taken either from the current
 * figures or from the level table. nextKind decides how the next level's blinds are found, and
 * nextBlinds follows that decision; NextBlindsLine and Summary2Of both rely on the pair.
 * SummaryFiguresOf computes the counts and totals that SummaryOf and Summary2Of share. Every
 * function reads the tournament and keeps no state between calls.
 */
#include "core/display/ScreenContents.h"

#include "core/floor/BlindsText.h"
#include "core/floor/FloorEntries.h"
#include "core/floor/Levels.h"
#include "core/floor/TablesInPlay.h"
#include "core/store/ChipColors.h"
#include "core/store/MoneyFormat.h"
#include "core/store/MoneyRules.h"
#include "core/store/Nz.h"
#include "core/store/OpenTournament.h"
#include "core/store/Payouts.h"
#include "core/store/ProgramSettings.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

namespace {

// TopPayoutTexts compares each shown cash payout with this. If any one of them is at or above it,
// all five labels switch to the plain "#,##0" format together.
constexpr double LargePayout = 100000; // from here the top payouts drop the currency symbol

// The five blinds figures, in the order the blinds texts take them.
struct Blinds {
    // The field order matches the argument order of BuildBlindsStrings. LoadClassicBlinds takes
    // ante, small, big, smallRaise, bigRaise instead, so its callers reorder the fields by hand.
    double ante = 0;
    double smallRaise = 0;
    double bigRaise = 0;
    double small = 0;
    double big = 0;

    // Every figure doubles, the ante and the raises included. For example, an ante of 25 with
    // blinds of 50/100 becomes 50 with 100/200.
    Blinds doubled() const { return {ante * 2, smallRaise * 2, bigRaise * 2, small * 2, big * 2}; }
};

Blinds currentBlinds(const OpenTournament& t)
{
    return {t.gdblAnte, t.gdblSmallRaise, t.gdblBigRaise, t.gdblSmall, t.gdblBig};
}

// Reads the five per-level tables at the same level number. It is reached only through
// NextKind::FromTable, which has already checked that the small-blind table holds that level.
Blinds levelBlinds(const OpenTournament& t, long level)
{
    return {t.gdblLevelAnte[level], t.gdblLevelSmallRaise[level], t.gdblLevelBigRaise[level],
            t.gdblLevelSmallBlind[level], t.gdblLevelBigBlind[level]};
}

// BuildBlindsStrings fills header and values through its reference arguments. Both are trimmed so
// that the labels carry no edge blanks. The next flag is passed through unchanged.
CaptionAndValue blindsText(const OpenTournament& t, const Blinds& b, bool next, const DisplayFormats& f)
{
    QString header;
    QString values;
    BuildBlindsStrings(header, values, b.ante, b.smallRaise, b.bigRaise, b.small, b.big, next, t.gintBlindsLevel,
                       f.MoneyFormat);
    return {header.trimmed(), values.trimmed()};
}

// How the next level's blinds are found.
enum class NextKind { Doubled, FromTable, Final, None };

// Doubling wins outright, whatever the level table holds. Any mode other than doubling or the
// level table gives None. Example: at level 3 of 10, next is 4 and is in range, so the result is
// FromTable. At level 10 of 10, next is 11, which exceeds LevelCount, so the result is Final.
NextKind nextKind(const OpenTournament& t)
{
    if (t.gintAutoDoubleBlind == BlindModeDoubling)
        return NextKind::Doubled;
    if (t.gintAutoDoubleBlind != BlindModeLevelTable)
        return NextKind::None;
    // A level at or past the last (the table may have been shortened), or no
    // levels at all, has no next level to read.
    const long next = long(t.gintBlindsLevel) + 1;
    return next >= 1 && next <= LevelCount(t) && t.gdblLevelSmallBlind.contains(next) ? NextKind::FromTable
                                                                                      : NextKind::Final;
}

// Final and None both fall to the default and return the current blinds. Their captions therefore
// come from the current figures, and NextBlindsLine and Summary2Of overwrite the values
// afterwards.
Blinds nextBlinds(const OpenTournament& t, NextKind kind)
{
    switch (kind) {
    case NextKind::Doubled:
        return currentBlinds(t).doubled();
    case NextKind::FromTable:
        return levelBlinds(t, long(t.gintBlindsLevel) + 1);
    default:
        return currentBlinds(t);
    }
}

// A zero count reads as the fallback word. For example, 0 rebuys allowed shows "Unlimited".
QString countOr(long n, const char* none) { return n != 0 ? QString::number(n) : QString::fromLatin1(none); }

// An invalid or null date gives an empty text. A date or date-time is shown in the locale's short
// format, and any other variant, such as a string, is shown as its own text.
QString dateText(const QVariant& date)
{
    if (!date.isValid() || date.isNull())
        return QString();
    if (date.typeId() == QMetaType::QDateTime || date.typeId() == QMetaType::QDate)
        return QLocale().toString(date.toDate(), QLocale::ShortFormat);
    return date.toString();
}

} // namespace

DisplayFormats DisplayFormatsOf(const ProgramSettings& s)
{
    return {s.gstrMoneyFormat, s.gstrCurrencySymbol, s.gintTableID, s.gintSeatID};
}

CaptionAndValue BlindsLine(const OpenTournament& t, const DisplayFormats& f)
{
    return blindsText(t, currentBlinds(t), false, f);
}

// Rows whose values text is empty are left out, so the list can hold fewer groups than
// LoadClassicBlinds returns rows. The Blinds fields are passed in LoadClassicBlinds' own order,
// not in the struct's order.
QStringList BlindsGroups(const OpenTournament& t, const DisplayFormats& f)
{
    const Blinds b = currentBlinds(t);
    QStringList groups;
    for (const ClassicBlindsRow& row :
         LoadClassicBlinds(b.ante, b.small, b.big, b.smallRaise, b.bigRaise, false, f.MoneyFormat))
        if (!row.values.isEmpty())
            groups << row.values;
    return groups;
}

// Each amount is prefixed with the currency symbol and formatted as "##0". LastChipSlot ends as
// the highest index whose colour is not ChipNotUsed; unused slots after it do not lower it.
// Picture is set only for a custom-picture slot and stays empty otherwise.
ChipPanel ChipPanelOf(const OpenTournament& t, const DisplayFormats& f)
{
    ChipPanel panel;
    const QString chipFormat = f.CurrencySymbol + QStringLiteral("##0");
    for (int i = 0; i < OpenTournament::ChipSlots; ++i) {
        ChipSlot& slot = panel.Slots[std::size_t(i)];
        const QString color = t.gstrChipColor.value(i);
        slot.AmountText = FormatMoney(t.gdblChipAmount.value(i), chipFormat);
        if (color != QLatin1String(ChipNotUsed))
            panel.LastChipSlot = static_cast<Integer>(i);
        slot.Fill = ChipColorByName(color);
        if (color == QLatin1String(ChipCustomPicture))
            slot.Picture = t.gstrChipPicture.value(i);
    }
    return panel;
}

// The outline is used only when the fill equals the background exactly; a near match keeps the
// default edge of colour 0 and 1 pixel.
ChipEdge ChipEdgeOf(OleColor fill, OleColor background, OleColor text)
{
    constexpr int OutlinePixels = 2; // read from across the room
    if (fill == background)
        return {text, OutlinePixels};
    return {};
}

// Every label starts as 0 in the money format, so places beyond those paid keep it. shown is
// capped at 5, and a count of 0 or less runs neither loop. The first pass checks every shown
// amount before any text is written, so that all labels switch format together.
std::array<QString, 5> TopPayoutTexts(const OpenTournament& t, const DisplayFormats& f)
{
    std::array<QString, 5> texts;
    texts.fill(FormatMoney(0, f.MoneyFormat));
    const int shown = t.gintNumberPaid > 4 ? 5 : t.gintNumberPaid;
    const bool prizes = t.gintPayAsPercentages == OpenTournament::PayPrizes;
    bool fits = true;
    // Example: payouts of 120000, 60000 and 30000. The first one reaches LargePayout, so all three
    // use "#,##0", while places 4 and 5 keep 0. Prize mode never clears fits, because it shows
    // prize texts and no amounts.
    for (int k = 1; k <= shown; ++k) {
        if (!prizes && t.gdblCalculatedPayout.value(k) >= LargePayout)
            fits = false;
    }
    for (int k = 1; k <= shown; ++k) {
        const double amount = t.gdblCalculatedPayout.value(k);
        QString& text = texts[std::size_t(k - 1)];
        if (prizes)
            text = t.gstrPayoutPrize.value(k);
        else
            text = FormatMoney(amount, fits ? f.MoneyFormat : QStringLiteral("#,##0"));
    }
    return texts;
}

// Tables count only when at least one player is seated at them. Remaining is the entrant count
// minus the finished players. Chips adds up every entrant's chip value, finished players included.
SummaryFigures SummaryFiguresOf(const OpenTournament& t, const DisplayFormats& f)
{
    SummaryFigures s;
    Integer tableCount = 0;
    BoundedArray<TableOccupancy> tables;
    ListTablesInPlay(t, tableCount, tables);
    for (const TableOccupancy& table : tables) {
        if (table.SeatedCount >= 1)
            ++s.TablesInPlay;
    }
    s.Remaining = static_cast<Integer>(t.gintPlayerCount() - NumberFinished(t));
    s.Pot = MoneyTakenIn(t);
    for (const PlayerRecord& p : t.gtypPlayers)
        s.Chips += p.TotalChipValue;
    // An average of chips, not money anyone paid: whole chips, as the
    // division leaves fractions no stack holds.
    s.AverageStack = FormatMoney(RoundHalfEven(s.Remaining > 0 ? s.Chips / s.Remaining : s.Chips), f.MoneyFormat);
    s.PotText = FormatMoney(s.Pot, f.MoneyFormat);
    return s;
}

// For Final and None only the value is replaced; the caption built from nextBlinds' figures stays.
CaptionAndValue NextBlindsLine(const OpenTournament& t, const DisplayFormats& f)
{
    const NextKind kind = nextKind(t);
    CaptionAndValue line = blindsText(t, nextBlinds(t, kind), true, f);
    if (kind == NextKind::Final)
        line.Value = QStringLiteral("Final Level");
    else if (kind == NextKind::None)
        line.Value = QStringLiteral("NA");
    return line;
}

SummaryTexts SummaryOf(const OpenTournament& t, const DisplayFormats& f)
{
    const SummaryFigures s = SummaryFiguresOf(t, f);
    SummaryTexts texts;
    texts.Tournament = t.gstrTournamentName;
    texts.TotalBuy = s.PotText;
    texts.AveStack = s.AverageStack;
    // For example, 42 players left at 5 occupied tables reads "42 Plyrs on 5 Tbls".
    texts.NumPlayers = QStringLiteral("%1 Plyrs on %2 Tbls").arg(s.Remaining).arg(s.TablesInPlay);
    texts.NextBlinds = NextBlindsLine(t, f);
    return texts;
}

// Items 0 to 6 are fixed figures. Items 7 onward are filled from the current blinds, and 12 to 14
// from the next blinds. Rows 10 and 11 (Time and Next Break) are never set here, so they stay
// empty for the clock to write.
Summary2Texts Summary2Of(const OpenTournament& t, const DisplayFormats& f, const QString& TimerText)
{
    const SummaryFigures s = SummaryFiguresOf(t, f);
    Summary2Texts texts;
    texts.Title = t.gstrTournamentName;
    auto& items = texts.Items;
    auto& headers = texts.Headers;
    items[0] = QString::number(t.gintPlayerCount());
    items[1] = QString::number(s.Remaining);
    items[2] = QString::number(s.TablesInPlay);
    items[3] = s.AverageStack;
    items[4] = s.PotText;
    // The level is shown only in level-table mode. In any other mode an empty text, not nothing,
    // is written, so the label is cleared rather than left to someone else.
    if (t.gintAutoDoubleBlind == BlindModeLevelTable)
        items[5] = t.gblnOnBreak ? QStringLiteral("BREAK!") : QString::number(t.gintBlindsLevel);
    else
        items[5] = QString();
    items[6] = TimerText;
    // Writes one header and one item per row LoadClassicBlinds returns, starting at first. The
    // current blinds at 7 line up with the Ante, Blinds and Raises rows, and the next blinds at 12
    // with the Next rows.
    const auto classic = [&](const Blinds& b, bool next, std::size_t first) {
        const auto rows = LoadClassicBlinds(b.ante, b.small, b.big, b.smallRaise, b.bigRaise, next, f.MoneyFormat);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            headers[first + i] = rows[i].header;
            items[first + i] = rows[i].values;
        }
    };
    classic(currentBlinds(t), false, 7);
    const NextKind kind = nextKind(t);
    // When blinds do not advance, the three Next rows are blanked, their headers included. At the
    // final level the headers keep the texts of the current blinds, and each item reads "Final
    // Level".
    if (kind == NextKind::None) {
        for (std::size_t i = 12; i <= 14; ++i) {
            headers[i] = QString();
            items[i] = QString();
        }
    } else {
        classic(nextBlinds(t, kind), true, 12);
        if (kind == NextKind::Final) {
            for (std::size_t i = 12; i <= 14; ++i)
                items[i] = QStringLiteral("Final Level");
        }
    }
    return texts;
}

// The entry fee part appears only when the house take is nonzero. A count of 0 reads as
// "Unlimited", "Any", "Start" or "Finish" through countOr. Rebuys and add-ons are refused when
// their allow flag is below 1.
BuyinTexts BuyinOf(const OpenTournament& t, const DisplayFormats& f)
{
    const auto money = [&f](double amount) { return FormatMoney(amount, f.MoneyFormat); };
    const QChar lf(u'\n');
    BuyinTexts texts;
    texts.Buyin = money(t.gdblBuyin);
    if (t.gdblHouseTakeAmount != 0)
        texts.Buyin += QStringLiteral(" + ") + money(t.gdblHouseTakeAmount) + QStringLiteral(" Entry Fee");
    texts.Buyin += lf + QStringLiteral(" for ") + money(t.gdblBuyinChipValue) + QStringLiteral(" in Chips");
    if (t.gintAllowRebuys < 1) {
        texts.Rebuy = QStringLiteral("Rebuys are not permitted.");
    } else {
        texts.Rebuy = money(t.gdblRebuyAmount) + QStringLiteral(" for ") + money(t.gdblRebuyChipValue)
            + QStringLiteral(" in Chips") + lf + QStringLiteral("Number Allowed: ")
            + countOr(t.gintNumberRebuys, "Unlimited") + lf + QStringLiteral("Until Level: ")
            + countOr(t.gintRebuyUntilLevel, "Any");
    }
    if (t.gintAllowAddons < 1) {
        texts.Addon = QStringLiteral("Chip Add-ons are not permitted.");
    } else {
        texts.Addon = money(t.gdblAddonAmount) + QStringLiteral(" for ") + money(t.gdblAddonChipValue)
            + QStringLiteral(" in Chips") + lf + QStringLiteral("Number Allowed: ")
            + countOr(t.gintNumberAddons, "Unlimited") + lf + QStringLiteral("Inbetween Levels: ")
            + countOr(t.gintAddonLevel1, "Start") + QStringLiteral(" to ") + countOr(t.gintAddonLevel2, "Finish");
    }
    return texts;
}

// Money totals are summed with MoneyPlus, while chip values use plain addition. The pot line is
// built from the three per-player sums. The two empty lines lead the report.
QString ManagerReportText(const OpenTournament& t, const DisplayFormats& f)
{
    const auto money = [&f](double amount) { return FormatMoney(amount, f.MoneyFormat); };
    double buyins = 0;
    double rebuys = 0;
    double addons = 0;
    double chips = 0;
    for (const PlayerRecord& p : t.gtypPlayers) {
        buyins = MoneyPlus(buyins, p.TotalBuyin);
        rebuys = MoneyPlus(rebuys, p.TotalRebuy);
        addons = MoneyPlus(addons, p.TotalAddon);
        chips += p.TotalChipValue;
    }
    // The entry fee counts once for every entrant listed.
    const double houseFees = RoundCents(t.gdblHouseTakeAmount * t.gintPlayerCount());
    // Index 0 of the calculated payouts holds the house's share. It is read only when at least one
    // place is paid; otherwise the report shows 0.
    const double housePayout = t.gintNumberPaid < 1 ? 0 : t.gdblCalculatedPayout.value(0);
    const QStringList lines {
        QString(),
        QString(),
        QStringLiteral("Tournament:  ") + t.gstrTournamentName,
        QStringLiteral("Date:  ") + dateText(t.gvarTournamentDate),
        QString(),
        QStringLiteral("Total in Pot:  ") + money(MoneyPlus(MoneyPlus(buyins, rebuys), addons)),
        QStringLiteral("Total From Buyins:  ") + money(buyins),
        QStringLiteral("Total From Rebuys:  ") + money(rebuys),
        QStringLiteral("Total From Add-ons:  ") + money(addons),
        QString(),
        QStringLiteral("Total Number of Entrants:  ") + QString::number(t.gintPlayerCount()),
        QStringLiteral("Total House Fees:  ") + money(houseFees),
        QStringLiteral("House Payout from Pot:  ") + money(housePayout),
        QString(),
        QStringLiteral("Total Chips in Play:  ") + money(chips),
    };
    return lines.join(QStringLiteral("\r\n"));
}
