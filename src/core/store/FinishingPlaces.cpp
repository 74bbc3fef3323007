#include "core/store/FinishingPlaces.h"

#include "core/store/MoneyFormat.h"
#include "core/store/MoneyRules.h"
#include "core/store/OpenTournament.h"
#include "core/store/Payouts.h"
#include "core/store/PlainNumberText.h"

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
    std::stable_sort(out.begin(), out.end(),
                     [&](long a, long b) { return t.gtypPlayers[a].Finish > t.gtypPlayers[b].Finish; });
    return out;
}

// Numbers the places again; the new winner's index, or 0.
long numberPlaces(OpenTournament& t, std::set<long>& rows)
{
    const std::vector<long> out = inOrderOut(t);
    Integer place = t.gintPlayerCount();
    for (const long i : out) {
        if (t.gtypPlayers[i].Finish != place) {
            t.gtypPlayers[i].Finish = place;
            rows.insert(i);
        }
        --place;
    }
    if (out.empty() || place != 1)
        return 0;
    for (long i = 1; i <= t.gintPlayerCount(); ++i) {
        if (t.gtypPlayers[i].Finish == 0) {
            t.gtypPlayers[i].Finish = 1;
            rows.insert(i);
            return i;
        }
    }
    return 0;
}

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
    if (t.gintUseAutoPointsbyPosition == 1)
        e.Points += double(t.gintPlayerCount() - place + 1) * t.gdblAutoPointsByPositionFactor;
    return e;
}

QList<MovedWinnings> FollowField(const OpenTournament& before, OpenTournament& after, std::set<long>& rows)
{
    const long winner = numberPlaces(after, rows);
    OpenTournament was = before;
    CalculatePayouts(was);
    CalculatePayouts(after);

    QList<MovedWinnings> moved;
    for (long i = 1; i <= after.gintPlayerCount(); ++i) {
        PlayerRecord& p = after.gtypPlayers[i];
        if (p.Finish == 0)
            continue;
        const long j = indexOf(was, p.PlayerID);
        const Integer placeBefore = j != 0 ? was.gtypPlayers[j].Finish : 0;
        if (placeBefore == 0 && i != winner)
            continue;
        const PlaceEarnings then = EarningsOfPlace(was, placeBefore);
        const PlaceEarnings now = EarningsOfPlace(after, p.Finish);
        if (then == now)
            continue;
        const double held = p.Payout;
        p.Payout = MoneyPlus(MoneyLess(p.Payout, then.Money), now.Money);
        p.Points = p.Points - then.Points + now.Points;
        rows.insert(i);
        if (RoundCents(held) != RoundCents(p.Payout))
            moved.append({p.PlayerName, placeBefore, p.Finish, held, p.Payout});
    }
    return moved;
}

std::optional<QString> MovedWinningsMessage(const QList<MovedWinnings>& moved, const QString& moneyFormat)
{
    if (moved.isEmpty())
        return std::nullopt;
    QStringList lines {
        QStringLiteral("The winnings of players already out follow their places and the prize pool as they now "
                       "stand:")};
    for (const MovedWinnings& m : moved) {
        QString line = QStringLiteral("%1, %2").arg(m.PlayerName, PlaceText(m.Place));
        if (m.PlaceBefore != 0 && m.PlaceBefore != m.Place)
            line += QStringLiteral(" (was %1)").arg(PlaceText(m.PlaceBefore));
        line += QStringLiteral(": %1 instead of %2")
                    .arg(FormatMoney(m.After, moneyFormat), FormatMoney(m.Before, moneyFormat));
        lines << line;
    }
    return lines.join(u'\n');
}

QString PlaceText(Integer place)
{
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
