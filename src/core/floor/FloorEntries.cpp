/*
 * Keeps the money and place records of single entrants, indexed from 1 to gintPlayerCount.
 * Buy-ins, rebuys, add-ons and clearing change the totals and chips, then recompute the payouts
 * with CalculatePayouts. The place functions add or remove the points of a place and settle
 * winnings. The rest checks typed chip counts, counts placed entrants and finds an entrant by
 * name.
 */
#include "core/floor/FloorEntries.h"

#include "core/floor/EntryOptions.h"
#include "core/store/FinishingPlaces.h"
#include "core/store/MoneyRules.h"
#include "core/store/Nz.h"
#include "core/store/OpenTournament.h"
#include "core/store/Payouts.h"
#include "core/store/PlainNumberText.h"
#include "core/store/TournamentChange.h"
#include "core/store/Winnings.h"

namespace {

// A rebuy or an add-on, when offered: its money, its chips and one more of
// them.
bool addBuy(OpenTournament& t, long index, bool EntryOffer::*offered, double PlayerRecord::*total,
            Long PlayerRecord::*count, double amount, double chips)
{
    // The member pointers let this one routine serve both rebuys and add-ons.
    if (!t.gtypPlayers.contains(index))
        return false;
    PlayerRecord& p = t.gtypPlayers[index];
    // Both checks come before any field is written, so a refusal leaves the record untouched.
    if (!(EntryOptions(t, p).*offered) || PoolPassesCeiling(t, amount))
        return false;
    p.*total = MoneyPlus(p.*total, amount);
    p.TotalChipValue += chips;
    p.*count += 1;
    CalculatePayouts(t);
    return true;
}

} // namespace

BuyinOutcome BuyinPlayer(OpenTournament& t, long index)
{
    if (!t.gtypPlayers.contains(index))
        return BuyinOutcome::Bought;
    PlayerRecord& p = t.gtypPlayers[index];
    // A buy-in of 0 counts as not bought in, so a record emptied by ClearAllBuys can buy in again.
    const bool already = p.TotalBuyin != 0;
    if (!already && PoolPassesCeiling(t, t.gdblBuyin))
        return BuyinOutcome::PoolPastCeiling;
    if (!already) {
        p.TotalBuyin = t.gdblBuyin;
        p.TotalChipValue += t.gdblBuyinChipValue;
    }
    CalculatePayouts(t);
    return already ? BuyinOutcome::AlreadyBoughtIn : BuyinOutcome::Bought;
}

QString AlreadyBoughtInMessage() { return QStringLiteral("Player has already bought in."); }

bool RebuyPlayer(OpenTournament& t, long index)
{
    return addBuy(t, index, &EntryOffer::Rebuy, &PlayerRecord::TotalRebuy, &PlayerRecord::NumRebuys, t.gdblRebuyAmount,
                  t.gdblRebuyChipValue);
}

bool AddonPlayer(OpenTournament& t, long index)
{
    return addBuy(t, index, &EntryOffer::Addon, &PlayerRecord::TotalAddon, &PlayerRecord::NumAddons, t.gdblAddonAmount,
                  t.gdblAddonChipValue);
}

void ClearAllBuys(OpenTournament& t, long index)
{
    if (!t.gtypPlayers.contains(index))
        return;
    PlayerRecord& p = t.gtypPlayers[index];
    p.TotalChipValue = 0;
    p.TotalBuyin = 0;
    p.TotalRebuy = 0;
    p.TotalAddon = 0;
    p.NumRebuys = 0;
    p.NumAddons = 0;
    CalculatePayouts(t);
}

void SetPlayerWinnings(OpenTournament& t, long index, bool bUnEliminate)
{
    if (!t.gtypPlayers.contains(index))
        return;
    PlayerRecord& p = t.gtypPlayers[index];
    // The points looked up are those of the place held now, so the caller must set or still hold
    // Finish.
    const double points = EarningsOfPlace(t, p.Finish).Points;
    // Eliminating adds the place's points and un-eliminating subtracts the same amount, so the two
    // calls cancel.
    p.Points += bUnEliminate ? -points : points;
    SettleWinnings(t, index);
}

void ManualAdjustPayout(OpenTournament& t, long index, double payout, double points, TournamentRows& rows)
{
    if (!t.gtypPlayers.contains(index))
        return;
    TypeWinnings(t, index, payout);
    t.gtypPlayers[index].Points = points;
    rows.Named.insert(t.gtypPlayers[index].PlayerID);
}

std::optional<QString> ChipCountFault(const QString& text)
{
    double count = 0;
    // The checks run in order (numeric, then size, then sign), and the first failing one gives the
    // message. The result is empty when all pass.
    if (!ReadsAsNumber(text, &count))
        return QStringLiteral("Must be numeric.");
    if (auto tooLarge = RefuseTooLarge<Count>(count, QStringLiteral("Chip count")))
        return tooLarge;
    return RefuseNegative(count, QStringLiteral("Chip count"));
}

Integer NumberFinished(const OpenTournament& t)
{
    Integer n = 0;
    for (long i = 1; i <= t.gintPlayerCount(); ++i)
        n += t.gtypPlayers[i].Finish != 0 ? 1 : 0;
    return n;
}

bool WinnerDecided(const OpenTournament& t)
{
    for (const PlayerRecord& p : t.gtypPlayers)
        if (p.Finish == 1)
            return true;
    return false;
}

long GetPlayerIndexByName(const OpenTournament& t, const QString& strName)
{
    for (long i = 1; i <= t.gintPlayerCount(); ++i) {
        const QString& name = t.gtypPlayers[i].PlayerName;
        // Seat chart entries may carry a leading '>', so both forms match.
        if (strName == name || strName == u'>' + name)
            return i;
    }
    return 0;
}
