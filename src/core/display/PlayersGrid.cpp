/*
 * Turns the open tournament into the players grid's text and maps between grid cells and 1-based
 * player indexes. With PlayerDisplay 1 each player has one row of five columns. With any other
 * value two players share a row: odd indexes go in the left group of five columns, even ones in
 * the group starting at PlayersRightGroup, and PlayersGapColumn between them belongs to no player.
 * PlayerPlaceInGrid and PlayerIndexAtCell are inverses over that layout. NextScrollTick,
 * NextTopRow and PlayerToFollow work out the automatic scroll and which player to keep selected.
 */
#include "core/display/PlayersGrid.h"

#include "core/floor/PlayerLookup.h"
#include "core/floor/TableLabels.h"
#include "core/store/MoneyRules.h"
#include "core/store/OpenTournament.h"
#include "core/store/PlainNumberText.h"

#include <algorithm>

namespace {

// Only 1 means one player per row; any other value gives two per row.
bool onePerRow(Long PlayerDisplay) { return PlayerDisplay == 1; }

constexpr int HoldTicks = 4;

// The seats (2-5) and the winnings with the points (420\10) read as text,
// yet are figures: they stand at the right as the payouts alone do (and the
// seat chart's seats), clear of the name or the place before them.
void alignFigures(ScreenGrid& g, std::initializer_list<long> figureColumns)
{
    // Every column goes back to general alignment first, so that only the listed columns end up
    // right-aligned.
    for (long c = 0; c < g.Cols(); ++c)
        g.SetAlignment(c, AlignGeneral);
    for (long c : figureColumns)
        g.SetAlignment(c, AlignRightCentre);
}

} // namespace

ScreenGrid PlayersGridHeader(Long PlayerDisplay, Integer PlayerCount)
{
    // A negative count is treated as 0, which leaves only the header row.
    const long count = PlayerCount < 0 ? 0 : PlayerCount;
    if (onePerRow(PlayerDisplay)) {
        ScreenGrid g(count + 1, 5);
        g.SetRow(0,
                 {QStringLiteral("Player"), QStringLiteral("Seat"), QStringLiteral("   Buy"), QStringLiteral(" Finish"),
                  QStringLiteral("      Win")});
        alignFigures(g, {1, 4});
        return g;
    }
    // Two players per row: 7 players need (7 + 1) / 2 = 4 rows, plus the header, so 5.
    ScreenGrid g((count + 1) / 2 + 1, 11);
    const std::vector<QString> group {QStringLiteral("Player"), QStringLiteral("Seat"), QStringLiteral(" Buy"),
                                      QStringLiteral("Fnsh"), QStringLiteral("Win")};
    for (long c = 0; c < 5; ++c) {
        g.SetText(0, c, group[std::size_t(c)]);
        g.SetText(0, c + PlayersRightGroup, group[std::size_t(c)]);
    }
    alignFigures(g, {1, 4, 1 + PlayersRightGroup, 4 + PlayersRightGroup});
    return g;
}

PlayersGridContents PlayersGridOf(const OpenTournament& t, const PlayersGridOptions& o)
{
    const Integer count = t.gintPlayerCount();
    PlayersGridContents out {PlayersGridHeader(o.PlayerDisplay, count), {}};
    for (Integer i = 1; i <= count; ++i) {
        const PlayerRecord& p = t.gtypPlayers[i];
        const auto [row, col] = PlayerPlaceInGrid(i, o.PlayerDisplay);
        // With points shown, a payout is followed by a backslash and the points, as in "420\10".
        QString win = AmountText(p.Payout);
        if (o.PointsInGrid && p.Points > 0)
            win += u'\\' + PlainNumberText(p.Points);
        out.Cells.SetText(row, col, p.PlayerName);
        out.Cells.SetText(row, col + 1,
                          p.Table > 0 ? GetTableAndSeat(p.Table, p.Seat, o.TableID, o.SeatID) : QString());
        out.Cells.SetText(row, col + 2, AmountText(MoneyPlus(MoneyPlus(p.TotalBuyin, p.TotalRebuy), p.TotalAddon)));
        out.Cells.SetText(row, col + 3, GetValue(p.Finish));
        out.Cells.SetText(row, col + 4, win);
        // Finish 0 (still playing) and 1 (the winner) are not struck through.
        if (p.Finish > 1)
            out.StruckThrough.append({row, col});
    }
    return out;
}

Integer PlayerIndexAtCell(long Row, long Col, Long PlayerDisplay, Integer PlayerCount)
{
    if (Row < 1)
        return 0;
    long index = Row;
    if (!onePerRow(PlayerDisplay)) {
        if (Col == PlayersGapColumn)
            return 0;
        // Two per row: Row 3 gives 5 on the left and 6 on the right. With 5 players, the right
        // cell of row 3 gives 0. Row 0 is the header and always gives 0.
        index = Col < PlayersGapColumn ? 2 * Row - 1 : 2 * Row;
    }
    return index > PlayerCount ? 0 : Integer(index);
}

PlayersGridPlace PlayerPlaceInGrid(Integer index, Long PlayerDisplay)
{
    if (onePerRow(PlayerDisplay))
        return {index, 0};
    // Index 5 goes to row 3, column 0; index 6 goes to row 3, column PlayersRightGroup.
    return {(index + 1) / 2, index % 2 == 1 ? 0 : PlayersRightGroup};
}

std::pair<long, long> PlayersGroupColumns(long Col, long Cols)
{
    constexpr long GroupColumns = 5;
    if (Col == PlayersGapColumn)
        return {Col, Col};
    const long first = Col < PlayersGapColumn ? 0 : PlayersRightGroup;
    // The group's last column is cut to Cols − 1 when the grid is narrower than a full group.
    return {first, std::min(first + GroupColumns, Cols) - 1};
}

Integer PlayerToFollow(const OpenTournament& t, Long PlayerID, Integer Before)
{
    const Integer now = PlayerIndexByID(t, PlayerID);
    // The player is followed only while still in play; otherwise the old index is kept, clamped to
    // 0 through the player count.
    if (now > 0 && t.gtypPlayers[now].Finish == 0)
        return now;
    return Integer(std::clamp<long>(Before, 0, t.gintPlayerCount()));
}

QString GetValue(int intVar) { return intVar == 0 ? QString() : QString::number(intVar); }

ScrollTick NextScrollTick(int Hold, bool OperatorActed)
{
    if (OperatorActed)
        Hold = 1;
    // After the operator acts, the calls return 2, 3, 4 and 5, and then 0 on the fifth. A hold of
    // 0 stays 0, and the flag is true only for 0.
    Hold = Hold < 1 || Hold > HoldTicks ? 0 : Hold + 1;
    return {Hold, Hold == 0};
}

long NextTopRow(long TopRow, long Rows, bool LastRowVisible)
{
    // The grid moves down one row at a time until the last row shows or TopRow reaches Rows − 1,
    // then goes back to row 1, under the header.
    if (!LastRowVisible && TopRow < Rows - 1)
        return TopRow + 1;
    return 1;
}
