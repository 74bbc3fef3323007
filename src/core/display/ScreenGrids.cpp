/*
 * Builds the grids of the payouts, awards, kills, chip-count and seat-chart screens from the open
 * tournament, with header texts and, for the seat chart, colours, spans and alignment. Kills and
 * chip counts are ordered by highestFirst, a stable descending sort over the entrants' indexes.
 * ChipCountGrid and SeatChartGrid also clear and refill a map that the caller uses to go from a
 * row or cell back to a player.
 */
#include "core/display/ScreenContents.h"

#include "core/floor/AwardBookkeeping.h"
#include "core/floor/TableLabels.h"
#include "core/floor/TablesInPlay.h"
#include "core/store/MoneyFormat.h"
#include "core/store/Nz.h"
#include "core/store/OpenTournament.h"
#include "core/store/PlainNumberText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr OleColor TableHeaderBack = 0x404040;
constexpr OleColor White = 0xFFFFFF;
constexpr OleColor Black = 0;
constexpr OleColor MovedText = 0x800000;
constexpr OleColor OpenSeatText = 0x808080;
// Each table takes a block of BlockWidth columns, with four blocks across one band of rows.
constexpr long TablesAcross = 4;
constexpr long BlockWidth = 3; // seat labels, names, gutter

// A count halved or banded as the screens round it: to the nearest whole
// number, a half to the even one.
long roundHalfEven(double value) { return Clamped<long>(value); }

// The entrants' indexes, highest key first; equal keys keep the entrants'
// order.
template <typename Key>
std::vector<long> highestFirst(const OpenTournament& t, Key key)
{
    // Collects entrant indexes 1 to the player count, then stable-sorts them with ">" so that the
    // highest key comes first. Example: kills of 2, 5 and 2 for entrants 1, 2 and 3 give the order
    // 2, 1, 3.
    std::vector<long> order;
    for (long i = 1; i <= t.gintPlayerCount(); ++i)
        order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](long a, long b) { return key(t.gtypPlayers[a]) > key(t.gtypPlayers[b]); });
    return order;
}

} // namespace

// Each row holds two places: the left pair in columns 0 and 1, the right pair in columns 2 and 3.
// A negative paid count is treated as 0, which leaves only the header row.
ScreenGrid PayoutsGrid(const OpenTournament& t, const DisplayFormats& f)
{
    const long paid = std::max<long>(0, t.gintNumberPaid);
    ScreenGrid g(roundHalfEven((paid + 4) / 2.0), 4);
    g.SetRow(0, {QStringLiteral("Place"), QStringLiteral("Payout"), QStringLiteral("Place"), QStringLiteral("Payout")});
    long row = 1;
    long col = 0;
    for (long k = 1; k <= paid; ++k) {
        const double amount = t.gdblCalculatedPayout.value(k);
        QString text = FormatMoney(amount, f.MoneyFormat);
        const Single points = t.gsngPayoutPoints.value(k);
        // A place that also earns points reads as the payout, a slash, then the points.
        if (points > 0)
            text += QLatin1Char('/') + PlainNumberText(points);
        // After two places col is 4, so the next place wraps to column 0 of a new row. Example:
        // place 1 goes to row 1 at columns 0 and 1, place 2 to row 1 at columns 2 and 3, and place
        // 3 to row 2 at columns 0 and 1.
        if (col >= 3) {
            col = 0;
            ++row;
        }
        g.SetText(row, col, QString::number(k));
        g.SetText(row, col + 1, text);
        col += 2;
    }
    return g;
}

ScreenGrid AwardsGrid(const OpenTournament& t)
{
    // One row per award follows the header row, with award i on grid row i.
    ScreenGrid g(t.gintAwardCount() + 1, 4);
    g.SetRow(
        0, {QStringLiteral("Award"), QStringLiteral("Payout"), QStringLiteral("Points"), QStringLiteral("Awarded To")});
    for (long i = 1; i <= t.gintAwardCount(); ++i) {
        const AwardRecord& a = t.gtypAwards[i];
        g.SetRow(
            i, {a.Description, AmountText(a.Payout), PlainNumberText(a.Points), GetPlayerName(t, a.AwardedToPlayerID)});
    }
    return g;
}

ScreenGrid KillsGrid(const OpenTournament& t)
{
    ScreenGrid g(t.gintPlayerCount() + 1, 3);
    g.SetRow(0, {QStringLiteral("Player"), QStringLiteral("# Kills"), QStringLiteral("Eliminated By")});
    long row = 1;
    for (const long i : highestFirst(t, [](const PlayerRecord& p) { return p.Kills; })) {
        const PlayerRecord& p = t.gtypPlayers[i];
        g.SetRow(row++, {p.PlayerName, QString::number(p.Kills), GetPlayerName(t, p.EliminatedByPlayerID)});
    }
    return g;
}

// Rows is cleared first, then each grid row below the header is mapped to its player's ID, so a
// selected row can be traced back to its player.
ScreenGrid ChipCountGrid(const OpenTournament& t, ChipCountMap& Rows)
{
    Rows.clear();
    ScreenGrid g(t.gintPlayerCount() + 1, 2);
    g.SetRow(0, {QStringLiteral("Player"), QStringLiteral("Chip Count")});
    long row = 1;
    for (const long i : highestFirst(t, [](const PlayerRecord& p) { return p.ChipCount; })) {
        const PlayerRecord& p = t.gtypPlayers[i];
        Rows.setPlayerID(row, p.PlayerID);
        g.SetRow(row++, {p.PlayerName, PlainNumberText(p.ChipCount)});
    }
    return g;
}

ScreenGrid SeatChartGrid(const OpenTournament& t, const DisplayFormats& f, SeatChartMap& Cells)
{
    Cells.clear();
    Integer tableCount = 0;
    BoundedArray<TableOccupancy> tables;
    ListTablesInPlay(t, tableCount, tables);
    const long seats = std::max<long>(0, t.gintPlayersPerTable);
    const long band = seats + 2; // header row, the seats, an empty row
    // Example: 5 tables of 9 seats give a band of 11 rows and (4/4 + 1) × 11 = 22 rows. The column
    // count drops the gutter after the fourth block.
    const long rows = roundHalfEven(((tableCount - 1) / double(TablesAcross) + 1) * band);
    ScreenGrid g(std::max<long>(1, rows), TablesAcross * BlockWidth - 1);
    // Right-top alignment is set on each block's seat-label column, which are columns 0, 3, 6 and
    // 9.
    for (long c = 0; c < g.Cols(); c += BlockWidth)
        g.SetAlignment(c, AlignRightTop);
    long r = 0;
    long c = 0;
    for (long table = 1; table <= tableCount; ++table) {
        const TableOccupancy& occupancy = tables[table];
        g.SetColors(r, c, {TableHeaderBack, White});
        g.SetColors(r, c + 1, {TableHeaderBack, White});
        g.SetText(r, c, QStringLiteral("Table ") + GetTableLabel(int(table), f.TableID));
        // The narrow seat column keeps its width: the table's name reads
        // across its seat and player columns, from the left.
        g.SetSpan(r, c, {2, AlignLeftTop});
        for (long s = 1; s <= seats; ++s) {
            g.SetColors(r + s, c, {ButtonFaceColor, Black});
            g.SetText(r + s, c, GetLetterOrNumber(int(s), f.SeatID));
            const long player = occupancy.Seats.value(s);
            SeatChartCell cell {static_cast<Integer>(table), static_cast<Integer>(s), 0};
            // A seat value of 0, or an ID not among the players, shows a grey "(Open)". A moved
            // player is shown with a leading '>' in MovedText colour.
            if (player != 0 && t.gtypPlayers.contains(player)) {
                const PlayerRecord& p = t.gtypPlayers[player];
                cell.PlayerID = p.PlayerID;
                g.SetColors(r + s, c + 1, {White, p.Moved ? MovedText : Black});
                g.SetText(r + s, c + 1, p.Moved ? QLatin1Char('>') + p.PlayerName : p.PlayerName);
            } else {
                g.SetColors(r + s, c + 1, {White, OpenSeatText});
                g.SetText(r + s, c + 1, QStringLiteral("(Open)"));
            }
            Cells.setCell(r + s, c + 1, cell);
        }
        c += BlockWidth;
        // After the fourth table c reaches 12, which is not below the 11 columns, so the next
        // table starts a new band at column 0.
        if (c >= g.Cols()) {
            c = 0;
            r += band;
        }
    }
    return g;
}
