/*
 * Decides whether a change of money claimed in a tournament would pay out more than comes in, and
 * words the warning or question. The claim is an award, the automatic bounty, bounties on new
 * entrants, or a player's winnings. TournamentClaims fills a MoneyClaims with the award money, the
 * money taken in and the payout kind. WinningsQuestion and EntrantBountiesMessage adjust what
 * counts as others and as claimed. MoneyClaimsText then returns text only when told finds the
 * claim is what pushes the total beyond.
 */
#include "core/store/MoneyClaims.h"

#include "core/store/FinishingPlaces.h"
#include "core/store/MoneyFormat.h"
#include "core/store/MoneyRules.h"
#include "core/store/Nz.h"
#include "core/store/OpenTournament.h"
#include "core/store/Payouts.h"
#include "core/store/PlainNumberText.h"

#include <algorithm>
#include <functional>

namespace {

// Whether claims of that total leave the places short: with percentages a
// pool of 0 (nothing left once the awards are paid) pays every place
// nothing; otherwise more is paid out than was taken in. Sums of money are
// weighed to the cent: 33.3 + 33.3 + 33.4 is 100.
bool beyond(const MoneyClaims& c, double total)
{
    // With 100 taken in, awards of exactly 100 are beyond under percentages (a pool of 0), but not
    // with fixed amounts or for winnings.
    if (c.Claim != MoneyClaim::Winnings && c.PayoutKind == OpenTournament::PayPercentages)
        return RoundCents(total) >= RoundCents(c.TakenIn);
    return RoundCents(total) > RoundCents(c.TakenIn);
}

double totalOf(const MoneyClaims& c) { return MoneyPlus(MoneyPlus(c.Others, c.Claimed), c.StillToCome); }

bool told(const MoneyClaims& c)
{
    const double total = totalOf(c);
    // Entrant bounties are told only when they cross the line: they are positive, something was
    // taken in, and the other claims alone were not already beyond.
    if (c.Claim == MoneyClaim::EntrantBounties)
        return c.Claimed > 0 && RoundCents(c.TakenIn) > 0 && !beyond(c, c.Others) && beyond(c, total);
    // Other claims are told only when they rise, to the cent, above their earlier amount; lowering
    // a claim never brings a message.
    return RoundCents(c.Claimed) > RoundCents(c.Before) && beyond(c, total);
}

} // namespace

std::optional<QString> MoneyClaimsText(const MoneyClaims& c, const QString& moneyFormat)
{
    if (!told(c))
        return std::nullopt;
    const auto money = [&](double amount) { return FormatMoney(amount, moneyFormat); };
    const double total = totalOf(c);
    // The automatic-bounty wording needs both a bounty and a count of players.
    const bool automatic = c.AutoBounty > 0 && c.AutoPlayers > 0;

    QString text;
    if (c.Claim == MoneyClaim::Winnings && RoundCents(c.StillToCome) > 0) {
        text = QStringLiteral("With what the places still being played for pay the players still in (%1), the "
                              "players' winnings would come to %2")
                   .arg(money(c.StillToCome), money(total));
    } else if (c.Claim == MoneyClaim::Winnings) {
        text = QStringLiteral("The players' winnings would come to %1").arg(money(total));
    } else if (c.Claim == MoneyClaim::EntrantBounties) {
        const QString entered = c.AutoPlayers == 1
            ? QStringLiteral("the player just entered")
            : QStringLiteral("the %1 players just entered").arg(PlainNumberText(c.AutoPlayers));
        text = QStringLiteral("With the automatic bounty of %1 on %2, the awards and bounties come to %3")
                   .arg(money(c.AutoBounty), entered, money(total));
    } else if (automatic) {
        text = QStringLiteral("The awards and bounties come to %1, with the automatic bounty of %2 for each of the "
                              "%3 players expected")
                   .arg(money(total), money(c.AutoBounty), PlainNumberText(c.AutoPlayers));
    } else {
        text = QStringLiteral("The awards and bounties come to %1").arg(money(total));
    }

    const QString takenIn = (c.Estimated ? QStringLiteral("the money the estimates expect to be taken in (%1)")
                                         : QStringLiteral("the money taken in (%1)"))
                                .arg(money(c.TakenIn));
    // Under percentages a total equal to the money taken in is already beyond, yet reads as "all
    // of" it.
    const bool all = RoundCents(total) <= RoundCents(c.TakenIn);
    text += (all ? QStringLiteral(", all of ") : QStringLiteral(", more than ")) + takenIn;
    // Percentages leave a pool of 0; fixed amounts are paid on top of the claims, so total plus
    // FixedPlaces is paid out.
    if (c.Claim == MoneyClaim::Winnings)
        text += QStringLiteral(".");
    else if (c.PayoutKind == OpenTournament::PayPercentages)
        text += QStringLiteral(": the prize pool is %1 and every place will pay %1.").arg(money(0));
    else if (c.PayoutKind == OpenTournament::PayFixedAmounts && c.FixedPlaces > 0)
        text += QStringLiteral(". The places are still paid their fixed amounts (%1), so %2 will be paid out in all.")
                    .arg(money(c.FixedPlaces), money(MoneyPlus(total, c.FixedPlaces)));
    else
        text += QStringLiteral(".");

    const QString bountyBox = BountyAmountCaption(MoneySymbol(moneyFormat));
    switch (c.Claim) {
    case MoneyClaim::Award:
        return text + QStringLiteral(" Keep this award?");
    case MoneyClaim::AutomaticBounty:
        return text
            + QStringLiteral(" The automatic bounty is set on page \"6. Bounties\", in \"%1\". Keep it?")
                  .arg(bountyBox);
    case MoneyClaim::EntrantBounties:
        return text
            + QStringLiteral(" The automatic bounty is set in the tournament's settings, on page \"6. "
                             "Bounties\" (\"%1\").")
                  .arg(bountyBox);
    case MoneyClaim::Winnings:
        return text + QStringLiteral(" Keep these winnings?");
    }
    // Reached only for a claim kind the switch does not list.
    return text;
}

MoneyClaims TournamentClaims(const OpenTournament& t, MoneyClaim claim)
{
    MoneyClaims c;
    c.Claim = claim;
    c.Others = AwardMoney(t);
    c.TakenIn = MoneyTakenIn(t);
    c.PayoutKind = t.gintPayAsPercentages;
    // Only fixed payouts add to the places, summed for places 1 to gintNumberPaid as far as
    // gdblPayout reaches.
    if (c.PayoutKind == OpenTournament::PayFixedAmounts)
        for (long k = 1; k <= t.gintNumberPaid && k <= t.gdblPayout.upper(); ++k)
            c.FixedPlaces = MoneyPlus(c.FixedPlaces, t.gdblPayout[k]);
    return c;
}

std::optional<QString> WinningsQuestion(const OpenTournament& t, long playerIndex, const QString& dollars,
                                        const QString& moneyFormat)
{
    if (playerIndex < t.gtypPlayers.lower() || playerIndex > t.gtypPlayers.upper())
        return std::nullopt;
    MoneyClaims c = TournamentClaims(t, MoneyClaim::Winnings);
    // For winnings, the others are the other players' winnings, not the award money
    // TournamentClaims put in.
    c.Others = 0;
    for (long i = t.gtypPlayers.lower(); i <= t.gtypPlayers.upper(); ++i)
        if (i != playerIndex)
            c.Others = MoneyPlus(c.Others, t.gtypPlayers[i].Payout);
    c.Claimed = NzDouble(dollars);
    c.Before = t.gtypPlayers[playerIndex].Payout;

    // The places 1..n are still played for by the n players in; those
    // without a deal take as many of them, at most the best.
    QList<double> places;
    int paidOnTop = 0;
    for (long i = t.gtypPlayers.lower(); i <= t.gtypPlayers.upper(); ++i) {
        const PlayerRecord& p = t.gtypPlayers[i];
        if (p.Finish != 0)
            continue;
        // Each player still in adds the next place from 1 up, so n players in give places 1 to n.
        places << EarningsOfPlace(t, Integer(places.size() + 1)).Money;
        paidOnTop += i != playerIndex && !p.TypedDeal ? 1 : 0;
    }
    std::sort(places.begin(), places.end(), std::greater<>());
    // Example: 3 players are in, with places paying 50, 30 and 20, among them the edited player
    // and one with a typed deal; only one counts, so StillToCome is 50. places holds at least
    // paidOnTop entries, since each counted player added one.
    for (int k = 0; k < paidOnTop; ++k)
        c.StillToCome = MoneyPlus(c.StillToCome, places[k]);
    return MoneyClaimsText(c, moneyFormat);
}

std::optional<QString> EntrantBountiesMessage(const OpenTournament& t, int bounties, double money,
                                              const QString& moneyFormat)
{
    MoneyClaims c = TournamentClaims(t, MoneyClaim::EntrantBounties);
    // Others becomes the award money without these bounties, whose money is the claim.
    c.Others = MoneyLess(c.Others, money);
    c.Claimed = money;
    c.AutoBounty = t.gdblAutoBountyDollars;
    c.AutoPlayers = bounties;
    return MoneyClaimsText(c, moneyFormat);
}

QString BountyAmountCaption(const QString& CurrencySymbol)
{
    return CaptionWithCurrency(QStringLiteral("Bounty Amount $"), CurrencySymbol);
}

QString WinningsCaption(const QString& CurrencySymbol)
{
    return CaptionWithCurrency(QStringLiteral("Player Winnings $"), CurrencySymbol);
}
