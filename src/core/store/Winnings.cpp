/*
 * Works out each entrant's winnings from three parts: his place's money, the money of the awards
 * he holds, and a typed amount. The parts are added through Cents and divided back by 100.
 * SettleWinnings stores the sum, never below 0. TypeWinnings and KeepPayoutsAsHeld work backward
 * from a wanted Payout to the typed part, so the stored Payout is rebuilt from the parts.
 */
#include "core/store/Winnings.h"

#include "core/store/FinishingPlaces.h"
#include "core/store/MoneyRules.h"
#include "core/store/OpenTournament.h"

#include <algorithm>

double PlaceMoneyOf(const OpenTournament& t, const PlayerRecord& p)
{
    if (p.TypedDeal || p.Finish == 0)
        return 0;
    return EarningsOfPlace(t, p.Finish).Money;
}

double AwardMoneyHeld(const OpenTournament& t, Long PlayerID)
{
    double cents = 0;
    if (PlayerID == 0)
        return 0;
    for (const AwardRecord& a : t.gtypAwards)
        if (a.AwardedToPlayerID == PlayerID)
            cents += Cents(a.Payout);
    return cents / 100;
}

double OwedWinnings(const OpenTournament& t, const PlayerRecord& p)
{
    return (Cents(PlaceMoneyOf(t, p)) + Cents(AwardMoneyHeld(t, p.PlayerID)) + Cents(p.TypedPayout)) / 100;
}

void SettleWinnings(OpenTournament& t, long index)
{
    if (!t.gtypPlayers.contains(index))
        return;
    PlayerRecord& p = t.gtypPlayers[index];
    p.Payout = std::max(OwedWinnings(t, p), 0.0);
}

void KeepPayoutsAsHeld(OpenTournament& t)
{
    for (PlayerRecord& p : t.gtypPlayers) {
        // A player whose Payout already equals his floored sum is left alone. For the rest, the
        // typed part takes up the difference: a Payout of 50 with place money 30 and awards 10
        // gives TypedPayout 10.
        if (Cents(std::max(OwedWinnings(t, p), 0.0)) == Cents(p.Payout))
            continue;
        p.TypedPayout = (Cents(p.Payout) - Cents(PlaceMoneyOf(t, p)) - Cents(AwardMoneyHeld(t, p.PlayerID))) / 100;
    }
}

void TypeWinnings(OpenTournament& t, long index, double payout)
{
    if (!t.gtypPlayers.contains(index))
        return;
    PlayerRecord& p = t.gtypPlayers[index];
    if (Cents(payout) == Cents(p.Payout))
        return;
    const double awards = AwardMoneyHeld(t, p.PlayerID);
    // While he is still in, no place money counts. A payout equal to his awards alone clears the
    // deal; any other payout makes a deal for the excess over the awards.
    if (p.Finish == 0) {
        p.TypedDeal = Cents(payout) != Cents(awards);
        p.TypedPayout = p.TypedDeal ? (Cents(payout) - Cents(awards)) / 100 : 0;
    } else {
        p.TypedPayout = (Cents(payout) - Cents(PlaceMoneyOf(t, p)) - Cents(awards)) / 100;
    }
    SettleWinnings(t, index);
}

QString PlaceOrStillIn(Integer place) { return place == 0 ? QStringLiteral("still in") : PlaceText(place); }
