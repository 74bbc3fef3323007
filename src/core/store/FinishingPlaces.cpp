/*
 * Numbers the places of the players who are out and works out what each place earns. FollowField
 * renumbers the tournament after a change in going-out order and has CalculatePayouts work its
 * payouts out again. It then walks every player, matched by PlayerID with the tournament before
 * the change: points move by the difference of EarningsOfPlace, SettleWinnings sets the winnings,
 * and players left short or whose winnings moved are collected. The two message builders turn
 * those lists into text for the director.
 */
#include "core/store/FinishingPlaces.h"

#include "core/store/MoneyFormat.h"
#include "core/store/MoneyRules.h"
#include "core/store/OpenTournament.h"
#include "core/store/Payouts.h"
#include "core/store/PlainNumberText.h"
#include "core/store/Winnings.h"

#include <algorithm>
#include <vector>

namespace {

// The players out, the first out first: the highest place first, players of
// one place (a tournament stored by an older build) in entrant order.
std::vector<long> inOrderOut(const OpenTournament& t)
{
    std::vector<long> out;
    for (long i = 1; i <= t.gintPlayerCount(); ++i)
        if (t.gtypPlayers[i].Finish != 0)
            out.push_back(i);
    // Descending Finish: players with Finish 7, 9 and 8 come out as 9, 8, 7, the first out first.
    std::stable_sort(out.begin(), out.end(),
                     [&](long a, long b) { return t.gtypPlayers[a].Finish > t.gtypPlayers[b].Finish; });
    return out;
}

// Numbers the places again; the new winner's index, or 0.
long numberPlaces(OpenTournament& t)
{
    const std::vector<long> out = inOrderOut(t);
    // Places are given from the bottom: with 6 players and 3 out, they get 6, 5 and 4, and place
    // ends at 3.
    Integer place = t.gintPlayerCount();
    for (const long i : out)
        t.gtypPlayers[i].Finish = place--;
    // place ends at 1 only when exactly one player is left without a place: with 5 players and 4
    // out, that player wins. When the winner already holds Finish 1, he is renumbered with the
    // others and place ends at 0, so no new winner is returned.
    if (out.empty() || place != 1)
        return 0;
    for (long i = 1; i <= t.gintPlayerCount(); ++i) {
        if (t.gtypPlayers[i].Finish == 0) {
            t.gtypPlayers[i].Finish = 1;
            return i;
        }
    }
    return 0;
}

// Gives 0 for a key not found, since player indexes start at 1.
long indexOf(const OpenTournament& t, Long PlayerID)
{
    for (long i = 1; i <= t.gintPlayerCount(); ++i)
        if (t.gtypPlayers[i].PlayerID == PlayerID)
            return i;
    return 0;
}

} // namespace

PlaceEarnings EarningsOfPlace(const OpenTournament& t, Integer place)
{
    PlaceEarnings e;
    if (place < 1)
        return e;
    if (place <= t.gintNumberPaid) {
        e.Points += SingleAsShown(t.gsngPayoutPoints.value(place));
        e.Money = t.gdblCalculatedPayout.value(place);
    }
    if (t.gintUseAutoPointsAll == 1)
        e.Points += t.gdblAutoPointsAllPlayers;
    // Place 1 gets the most: with 10 players and a factor of 2, place 3 earns (10 - 3 + 1) * 2 =
    // 16 points.
    if (t.gintUseAutoPointsbyPosition == 1)
        e.Points += double(t.gintPlayerCount() - place + 1) * t.gdblAutoPointsByPositionFactor;
    return e;
}

FieldFollowed FollowField(const OpenTournament& before, OpenTournament& after, const std::set<Long>& named)
{
    // Renumbering comes before CalculatePayouts, so the payouts read by EarningsOfPlace in the
    // loop belong to the field as now placed.
    const long winner = numberPlaces(after);
    CalculatePayouts(after);

    FieldFollowed followed;
    for (long i = 1; i <= after.gintPlayerCount(); ++i) {
        PlayerRecord& p = after.gtypPlayers[i];
        const long j = indexOf(before, p.PlayerID);
        const PlayerRecord* was = j != 0 ? &before.gtypPlayers[j] : nullptr;
        const Integer placeBefore = was ? was->Finish : 0;
        // A new winner has placeBefore 0, and place 0 earns nothing, so he gains all his place
        // earns; a player still in is skipped.
        if (p.Finish != 0 && (placeBefore != 0 || i == winner))
            p.Points += EarningsOfPlace(after, p.Finish).Points - EarningsOfPlace(before, placeBefore).Points;

        SettleWinnings(after, i);
        const double owed = OwedWinnings(after, p);
        // A shortfall is reported when it is new or deeper than the same player's was, so one that
        // stays the same or shrinks is not reported again.
        if (owed < 0 && (!was || owed < OwedWinnings(before, *was)))
            followed.Shortfalls.append({p.PlayerName, p.Finish, -p.TypedPayout, -owed});
        // Payouts are compared rounded to cents, so a sub-cent difference is not reported.
        if (was && !named.contains(p.PlayerID) && RoundCents(was->Payout) != RoundCents(p.Payout))
            followed.Moved.append({p.PlayerName, placeBefore, p.Finish, was->Payout, p.Payout});
    }
    return followed;
}

std::optional<QString> MovedWinningsMessage(const QList<MovedWinnings>& moved, const QString& moneyFormat)
{
    if (moved.isEmpty())
        return std::nullopt;
    QStringList lines {QStringLiteral("These winnings moved with the places, the prize pool and the awards as they now "
                                      "stand:")};
    for (const MovedWinnings& m : moved) {
        QString line = QStringLiteral("%1, %2").arg(m.PlayerName, PlaceOrStillIn(m.Place));
        // The earlier place is shown only when the player's place changed.
        if (m.PlaceBefore != m.Place)
            line += QStringLiteral(" (was %1)").arg(PlaceOrStillIn(m.PlaceBefore));
        line += QStringLiteral(": %1 instead of %2")
                    .arg(FormatMoney(m.After, moneyFormat), FormatMoney(m.Before, moneyFormat));
        lines << line;
    }
    return lines.join(u'\n');
}

QString ShortWinningsQuestion(const QList<ShortWinnings>& shortfalls, const QString& moneyFormat)
{
    const QString none = FormatMoney(0, moneyFormat);
    QStringList lines {QStringLiteral("Winnings typed by hand below what the place pays cannot stay whole with this "
                                      "change, since no player holds less than %1:")
                           .arg(none)};
    for (const ShortWinnings& s : shortfalls)
        lines << QStringLiteral("%1, %2: %3 typed below; %4 of it is more than the place and awards now pay")
                     .arg(s.PlayerName, PlaceOrStillIn(s.Place), FormatMoney(s.TypedBelow, moneyFormat),
                          FormatMoney(s.Short, moneyFormat));
    lines << QStringLiteral("That much waits: the player holds %1 meanwhile, and it is taken off the winnings the "
                            "player holds later, so no money is made. Go on?")
                 .arg(none);
    return lines.join(u'\n');
}

QString PlaceText(Integer place)
{
    // 11, 12 and 13 (also 111, 212) take "th"; otherwise the last digit decides: 23 gives 23rd,
    // 112 gives 112th, 101 gives 101st.
    const int tens = place % 100;
    QString suffix = QStringLiteral("th");
    if (tens < 11 || tens > 13) {
        switch (place % 10) {
        case 1:
            suffix = QStringLiteral("st");
            break;
        case 2:
            suffix = QStringLiteral("nd");
            break;
        case 3:
            suffix = QStringLiteral("rd");
            break;
        default:
            break;
        }
    }
    return QString::number(place) + suffix;
}
