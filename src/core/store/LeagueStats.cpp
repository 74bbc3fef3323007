/*
 * Works out each league member's totals over a chosen set of tournaments and turns them into the
 * statistics grid: headers, column widths, cell texts and the numbers it sorts by. LeagueStats
 * reads the members and sorts them by name. It then adds each entry of the chosen tournaments to
 * its member. StatsRowTexts and StatsColumnValue read the same MemberStats, and SortStats reorders
 * them by one column. The Column values are the grid's column indexes; the counts of places 1 to
 * 10 start at FirstPlace.
 */
#include "core/store/LeagueStats.h"

#include "core/platform/Database.h"
#include "core/store/MoneyFormat.h"
#include "core/store/MoneyRules.h"
#include "core/store/NameCompare.h"
#include "core/store/Nz.h"
#include "core/store/PlainNumberText.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

enum Column {
    Player,
    Tourn,
    TotalBuyin,
    AvgPay,
    TotalPay,
    ProfitPercent,
    ProfitAmount,
    AvgFinish,
    Points,
    Kills,
    FirstPlace,
};

// Money as whole units with thousands separators.
QString grouped(double value) { return FormatMoney(value, QStringLiteral("#,##0")); }

// With no entries this gives 0 instead of dividing by zero.
double perEntry(double sum, int entries) { return entries > 0 ? sum / entries : 0; }

// Buy-ins of 200 and pay of 300 give 50; no buy-ins give 0.
double profitPercent(const MemberStats& m) { return m.BuyinSum > 0 ? (m.PaySum - m.BuyinSum) / m.BuyinSum * 100 : 0; }

void addEntry(MemberStats& m, const Recordset& entry)
{
    const Long finish = NzLong(entry.value(QStringLiteral("Finish")));
    m.Tourn += 1;
    m.FinishSum += finish;
    // Buy-ins, rebuys and add-ons together make what the player put in.
    for (const char* column : {"TotalBuyin", "TotalRebuy", "TotalAddon"})
        m.BuyinSum = MoneyPlus(m.BuyinSum, NzDouble(entry.value(QLatin1String(column))));
    m.PaySum = MoneyPlus(m.PaySum, NzDouble(entry.value(QStringLiteral("Payout"))));
    m.PointsSum += NzDouble(entry.value(QStringLiteral("Points")));
    m.KillsSum += NzDouble(entry.value(QStringLiteral("Kills")));
    // Only places 1 to 10 have a count column; any other finish, 0 included, still counts as an
    // entry and adds to FinishSum.
    if (finish >= 1 && finish <= 10)
        m.Place[finish - 1] += 1;
}

} // namespace

std::vector<MemberStats> LeagueStats(Database& db, Long LeagueID, const QList<Long>& TournamentIDs)
{
    std::vector<MemberStats> members;
    for (Recordset rs = db.query(QStringLiteral("SELECT P.PlayerID, P.PlayerName FROM tblLeagueXPlayer LXP "
                                                "INNER JOIN tblPlayer P ON P.PlayerID = LXP.PlayerID "
                                                "WHERE LXP.LeagueID = ? ORDER BY LXP.PlayerID"),
                                 {LeagueID});
         !rs.eof(); rs.moveNext()) {
        MemberStats m;
        m.PlayerID = NzLong(rs.value(QStringLiteral("PlayerID")));
        m.Name = NzString(rs.value(QStringLiteral("PlayerName")));
        members.push_back(m);
    }
    // Stable, so members whose names CompareNames holds equal keep PlayerID order.
    std::stable_sort(members.begin(), members.end(),
                     [](const MemberStats& a, const MemberStats& b) { return CompareNames(a.Name, b.Name) < 0; });
    // With no members, the entries query is skipped.
    if (members.empty())
        return members;

    // A player listed twice as a member adds to the later row only.
    QHash<Long, std::size_t> byPlayer;
    for (std::size_t k = 0; k < members.size(); ++k)
        byPlayer.insert(members[k].PlayerID, k);

    // One pass over the league's entries: a query per tournament would scan
    // the entries table once for each.
    const QSet<Long> chosen(TournamentIDs.begin(), TournamentIDs.end());
    for (Recordset entry = db.query(QStringLiteral("SELECT TXP.TournamentID, TXP.PlayerID, TXP.Finish, TXP.TotalBuyin, "
                                                   "TXP.TotalRebuy, TXP.TotalAddon, TXP.Payout, TXP.Points, TXP.Kills "
                                                   "FROM tblTournamentXPlayer TXP INNER JOIN tblTournament T "
                                                   "ON T.TournamentID = TXP.TournamentID WHERE T.LeagueID = ?"),
                                    {LeagueID});
         !entry.eof(); entry.moveNext()) {
        if (!chosen.contains(NzLong(entry.value(QStringLiteral("TournamentID")))))
            continue;
        const auto member = byPlayer.constFind(NzLong(entry.value(QStringLiteral("PlayerID"))));
        // Entries of players who are not members of the league are dropped.
        if (member != byPlayer.constEnd())
            addEntry(members[*member], entry);
    }
    return members;
}

QStringList StatsHeaders(const QString& CurrencySymbol)
{
    QStringList headers {QStringLiteral("Player"),
                         QStringLiteral("# Tourn."),
                         QStringLiteral("Total Buyin ") + CurrencyName(CurrencySymbol),
                         QStringLiteral("Avg. Pay ") + CurrencyName(CurrencySymbol),
                         QStringLiteral("Total Pay ") + CurrencyName(CurrencySymbol),
                         QStringLiteral("Prof./ Loss %"),
                         QStringLiteral("Prof./ Loss ") + CurrencyName(CurrencySymbol),
                         QStringLiteral("Avg. Finish"),
                         QStringLiteral("Points"),
                         QStringLiteral("Kills"),
                         QStringLiteral("# 1st"),
                         QStringLiteral("# 2nd"),
                         QStringLiteral("# 3rd")};
    // Places 4 to 10 all take "th", so their headers are generated.
    for (int place = 4; place <= 10; ++place)
        headers << QStringLiteral("# %1th").arg(place);
    return headers;
}

std::array<int, StatsColumnCount> StatsColumnWidths(const std::array<int, StatsColumnCount>& FiguresNeed)
{
    std::array<int, StatsColumnCount> widths {1200, 800, 800, 800, 800, 800, 800, 800, 800, 550,
                                              550,  550, 550, 550, 550, 550, 550, 550, 550, 550};
    // The loop starts at Tourn, so the Player column keeps 1200; every other column widens to what
    // its figures need and never narrows.
    for (int col = Tourn; col < StatsColumnCount; ++col)
        widths[col] = std::max(widths[col], FiguresNeed[col]);
    return widths;
}

QStringList StatsRowTexts(const MemberStats& m)
{
    QStringList cells {
        m.Name, QString::number(m.Tourn), grouped(m.BuyinSum), grouped(perEntry(m.PaySum, m.Tourn)), grouped(m.PaySum),
        FixedDecimalsText(profitPercent(m), 1), FixedDecimalsText(m.PaySum - m.BuyinSum, 2),
        FixedDecimalsText(perEntry(m.FinishSum, m.Tourn), 2, false),
        // Points are kept at single precision: the sum shows
        // as the points were typed, without the double's
        // last-digit noise.
        Fits<Single>(m.PointsSum) ? PlainNumberText(Narrow<Single>(m.PointsSum)) : PlainNumberText(m.PointsSum),
        FixedDecimalsText(m.KillsSum, 0)};
    for (int count : m.Place)
        cells << QString::number(count);
    return cells;
}

double StatsColumnValue(const MemberStats& m, int column)
{
    switch (column) {
    case Tourn:
        return m.Tourn;
    case TotalBuyin:
        return m.BuyinSum;
    case AvgPay:
        return perEntry(m.PaySum, m.Tourn);
    case TotalPay:
        return m.PaySum;
    case ProfitPercent:
        return profitPercent(m);
    case ProfitAmount:
        return m.PaySum - m.BuyinSum;
    case AvgFinish:
        return perEntry(m.FinishSum, m.Tourn);
    case Points:
        return m.PointsSum;
    case Kills:
        return m.KillsSum;
    default:
        // Player and any unknown column give 0; SortStats orders the Player column by name
        // instead.
        return column >= FirstPlace && column < StatsColumnCount ? m.Place[column - FirstPlace] : 0;
    }
}

void SortStats(std::vector<MemberStats>& members, int column, bool ascending)
{
    if (column == Player) {
        std::stable_sort(members.begin(), members.end(), [ascending](const MemberStats& a, const MemberStats& b) {
            const int order = CompareNames(a.Name, b.Name);
            return ascending ? order < 0 : order > 0;
        });
        return;
    }
    // Descending uses x > y rather than negating x < y, so equal values stay unordered and the
    // stable sort keeps their earlier order.
    std::stable_sort(members.begin(), members.end(), [column, ascending](const MemberStats& a, const MemberStats& b) {
        const double x = StatsColumnValue(a, column);
        const double y = StatsColumnValue(b, column);
        return ascending ? x < y : x > y;
    });
}
