/*
 * Checks the text and grid builders behind the tournament display screens, comparing each result
 * with exact strings. Every test builds an OpenTournament by hand, from FieldOf or with the local
 * helpers, and then calls one builder with a DisplayFormats. euroField, setPaid and tenLevels
 * write straight into the tournament's arrays, so each first sizes them through RedimPayouts or
 * RedimLevels. gridRows turns a ScreenGrid into one '|'-joined string per row, so a whole grid is
 * compared as a single list and empty cells show up as adjacent bars.
 */
#include "FieldBuilder.h"
#include "TestSupport.h"
#include "core/display/ScreenContents.h"
#include "core/store/OpenTournament.h"
#include "core/store/Payouts.h"

#include <QDateTime>
#include <QLocale>

namespace {

// Money format, currency symbol and two numeric fields, left at 0 here; the seat-chart test sets
// both to 1 and then gets letter names, "Table A" and seat "A".
const DisplayFormats Dollars {QStringLiteral("$#,##0"), QStringLiteral("$"), 0, 0};
// The prefix is four characters with a trailing space, and the expected texts keep it whole, e.g.
// "EUR 1,007.50".
const DisplayFormats Euros {QStringLiteral("EUR #,##0"), QStringLiteral("EUR "), 0, 0};

// An ordinary euro price list: EUR 25 with a 2.50 entry fee, rebuys of 10.50.
OpenTournament euroField(int players, int rebuys)
{
    // FieldOf supplies the players; every price and per-player total below overwrites what it set.
    OpenTournament t = FieldOf(players, 10);
    t.gdblBuyin = 25;
    t.gdblHouseTakeAmount = 2.5;
    t.gdblBuyinChipValue = 2000;
    t.gintAllowRebuys = 1;
    t.gdblRebuyAmount = 10.5;
    t.gdblRebuyChipValue = 1500;
    for (PlayerRecord& p : t.gtypPlayers) {
        p.TotalBuyin = 25;
        p.TotalChipValue = 2000;
    }
    // Rebuys go round-robin: index (i - 1) % players + 1 runs 1, 2, …, players, 1, … With 34
    // players and 15 rebuys, players 1 to 15 each get one. The pot is then 34 × 25 + 15 × 10.5 =
    // 1007.5, and the chips are 34 × 2000 + 15 × 1500 = 90,500.
    for (long i = 1; i <= rebuys; ++i) {
        PlayerRecord& p = t.gtypPlayers[(i - 1) % players + 1];
        p.TotalRebuy += 10.5;
        p.TotalChipValue += 1500;
    }
    return t;
}

// Element 0 of amounts goes to slot 0 and the rest are places 1..n. The manager-report test shows
// slot 0 as "House Payout from Pot". Each slot also gets the prize name "Prize k", which mode 2
// shows instead of an amount.
void setPaid(OpenTournament& t, std::initializer_list<double> amounts, Integer mode = 1)
{
    // The paid count leaves out slot 0: {0, 99999, 5000, 100} pays three places.
    t.gintNumberPaid = static_cast<Integer>(amounts.size() - 1);
    t.gintPayAsPercentages = mode;
    // Must run before the writes below, since it sizes the payout, prize and points arrays for
    // gintNumberPaid.
    t.RedimPayouts();
    long k = 0;
    for (const double a : amounts) {
        t.gdblCalculatedPayout[k] = a;
        t.gstrPayoutPrize[k] = QStringLiteral("Prize %1").arg(k);
        ++k;
    }
}

QStringList gridRows(const ScreenGrid& g)
{
    QStringList rows;
    // Walks every row and column, so cells that were never filled still count as empty strings and
    // keep the column positions, e.g. "9|$50||".
    for (long r = 0; r < g.Rows(); ++r) {
        QStringList cells;
        for (long c = 0; c < g.Cols(); ++c)
            cells << g.Text(r, c);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Ten levels: level n has blinds n*100/n*200, ante n*10, no raises.
OpenTournament tenLevels(Integer level)
{
    OpenTournament t;
    // Mode 2 reads the next level's amounts from the table. Tests switch to 1, which doubles the
    // current amounts, or to 0, which shows "NA".
    t.gintAutoDoubleBlind = 2;
    t.RedimLevels(10);
    for (long n = 1; n <= 10; ++n) {
        t.gdblLevelSmallBlind[n] = n * 100;
        t.gdblLevelBigBlind[n] = n * 200;
        t.gdblLevelAnte[n] = n * 10;
    }
    // The running amounts are set apart from the table, since shortened tests cut the table below
    // the running level while these values stay.
    t.gintBlindsLevel = level;
    t.gdblSmall = level * 100;
    t.gdblBig = level * 200;
    t.gdblAnte = level * 10;
    return t;
}

} // namespace

// From 100,000 on, all five texts lose the symbol together; 99,999 keeps it. Places past the paid
// count read "$0", and cents show only on amounts that are not whole, as "$130.50" next to "$25".
TEST(ScreenContents, TopPayoutsDropTheSymbolTogetherFromAHundredThousand)
{
    struct Case {
        std::initializer_list<double> amounts;
        Integer mode;
        std::array<const char*, 5> expected;
    };
    // Mode 2 shows the prize names only for paid places; the unpaid ones still read "$0".
    const Case cases[] = {
        {{0, 99999, 5000, 100}, 1, {"$99,999", "$5,000", "$100", "$0", "$0"}},
        {{0, 100000, 5000, 100, 50, 25, 200000}, 1, {"100,000", "5,000", "100", "50", "25"}},
        {{0, 100000, 5000}, 2, {"Prize 1", "Prize 2", "$0", "$0", "$0"}},
        {{0}, 1, {"$0", "$0", "$0", "$0", "$0"}},
        {{0, 130.5, 42.7, 25}, 1, {"$130.50", "$42.70", "$25", "$0", "$0"}},
        {{0, 100000.5, 42.7}, 1, {"100,000.50", "42.70", "$0", "$0", "$0"}},
    };
    for (const Case& c : cases) {
        OpenTournament t;
        setPaid(t, c.amounts, c.mode);
        const auto texts = TopPayoutTexts(t, Dollars);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(texts[i], c.expected[i]) << i;
    }
}

TEST(ScreenContents, PayoutsGridPairsPlacesAndShowsAmountsEvenInPrizeMode)
{
    OpenTournament t;
    // Prize mode (2) still shows amounts here. A place's points follow a '/' only when they are
    // nonzero: place 2 reads "$1,000/10" and place 4 has no suffix.
    setPaid(t, {0, 1001, 1000, 12.5, 500, 400, 300, 200, 100, 50}, 2);
    t.gsngPayoutPoints[2] = 10;
    t.gsngPayoutPoints[3] = 12.3f;
    EXPECT_EQ(gridRows(PayoutsGrid(t, Dollars)),
              (QStringList {
                  "Place|Payout|Place|Payout",
                  "1|$1,001|2|$1,000/10",
                  "3|$12.50/12.3|4|$500",
                  "5|$400|6|$300",
                  "7|$200|8|$100",
                  "9|$50||",
              }));
    // With no place paid, the grid is its header plus one row of empty cells.
    setPaid(t, {0});
    EXPECT_EQ(gridRows(PayoutsGrid(t, Dollars)), (QStringList {"Place|Payout|Place|Payout", "|||"}));
    for (const auto& [paid, rows] : {std::pair {1, 2}, {3, 4}, {5, 4}, {7, 6}}) {
        // setPaid sizes the arrays for seven places and gintNumberPaid is then overwritten, so
        // only the count the builder reads changes between cases.
        setPaid(t, {0, 1, 1, 1, 1, 1, 1, 1});
        t.gintNumberPaid = static_cast<Integer>(paid);
        EXPECT_EQ(PayoutsGrid(t, Dollars).Rows(), rows) << paid;
    }

    // A pool in cents, 7 x $12.10 at 50/30/20 % by 1, and an amount stored
    // with binary noise show to the cent.
    OpenTournament cents;
    // Seven buy-ins of 12.10 make an 84.70 pool. The expected 25 and 17 are the 30% and 20% shares
    // (25.41 and 16.94) rounded to whole units. First place's 42.70 is the rest, 84.70 − 25 − 17,
    // rather than its 50% share of 42.35.
    cents.gtypPlayers.redim(1, 7);
    for (PlayerRecord& p : cents.gtypPlayers)
        p.TotalBuyin = 12.10;
    cents.gintPayAsPercentages = 1;
    cents.gintRoundTo = 1;
    cents.gintNumberPaid = 3;
    cents.RedimPayouts();
    cents.gdblPayout[1] = 50;
    cents.gdblPayout[2] = 30;
    cents.gdblPayout[3] = 20;
    CalculatePayouts(cents);
    EXPECT_EQ(gridRows(PayoutsGrid(cents, Dollars)).value(1), QStringLiteral("1|$42.70|2|$25"));
    const auto top = TopPayoutTexts(cents, Dollars);
    EXPECT_EQ(QStringList(top.begin(), top.begin() + 3), (QStringList {"$42.70", "$25", "$17"}));
    // A stored 908.3000000000002 must still print as "$908.30".
    cents.gdblCalculatedPayout[3] = 908.3000000000002;
    EXPECT_EQ(gridRows(PayoutsGrid(cents, Dollars)).value(2), QStringLiteral("3|$908.30||"));

    // Up to a thousand too, the grid reads as the top pays do, in any
    // currency, with or without separators.
    const struct {
        DisplayFormats formats;
        double amount;
        const char* text;
    } moneyCases[] = {
        {Euros, 246.5, "EUR 246.50"},
        {Euros, 1000, "EUR 1,000"},
        {{QStringLiteral("EUR ##0"), QStringLiteral("EUR "), 0, 0}, 246.5, "EUR 246.50"},
    };
    for (const auto& c : moneyCases) {
        setPaid(t, {0, c.amount});
        EXPECT_EQ(gridRows(PayoutsGrid(t, c.formats)).value(1), QStringLiteral("1|%1||").arg(c.text));
        EXPECT_EQ(TopPayoutTexts(t, c.formats)[0], QString::fromUtf8(c.text));
    }
}

TEST(ScreenContents, ChipColumnFollowsEachSlotsColour)
{
    OpenTournament t;
    // With every slot "Not Used", LastChipSlot stays 0 and no slot gets a fill or a picture.
    for (long i = 0; i < 10; ++i)
        t.gstrChipColor[i] = QStringLiteral("Not Used");
    ChipPanel all = ChipPanelOf(t, Dollars);
    EXPECT_EQ(all.LastChipSlot, 0);
    for (const ChipSlot& s : all.Slots)
        EXPECT_FALSE(s.Fill || s.Picture);

    t.gstrChipColor[0] = QStringLiteral("White");
    t.gstrChipColor[1] = QStringLiteral("Turquoise");
    t.gstrChipColor[2] = QStringLiteral("Custom Picture");
    t.gstrChipPicture[2] = QStringLiteral("/pics/gold.png");
    // Colour names match case by case, so "turquoise" gives no fill. It still counts as used:
    // LastChipSlot becomes 6, the highest such slot.
    t.gstrChipColor[6] = QStringLiteral("turquoise"); // no such name: the shape keeps its colour
    t.gdblChipAmount[1] = 1000;
    // The amount text takes this format's prefix; the 1000 chip reads "%1000".
    const DisplayFormats percent {QStringLiteral("%#,##0"), QStringLiteral("%"), 0, 0};
    const ChipPanel p = ChipPanelOf(t, percent);
    EXPECT_EQ(p.LastChipSlot, 6);
    EXPECT_EQ(p.Slots[0], (ChipSlot {"%0", 0x80000005u, std::nullopt}));
    EXPECT_EQ(p.Slots[1], (ChipSlot {"%1000", 0xC0C000u, std::nullopt}));
    // A "Custom Picture" slot carries its picture path and no fill.
    EXPECT_EQ(p.Slots[2], (ChipSlot {"%0", std::nullopt, "/pics/gold.png"}));
    EXPECT_EQ(p.Slots[6], (ChipSlot {"%0", std::nullopt, std::nullopt}));
}

TEST(ScreenContents, AChipOfTheBackgroundsColourIsOutlinedInTheTextColour)
{
    const OleColor black = 0, white = 0xFFFFFFu, red = 0xFFu;
    // Arguments run chip, background, text. A chip that matches the background gets a width-2 edge
    // in the text colour. The red chip on black gets a width-1 black edge.
    EXPECT_EQ(ChipEdgeOf(black, black, white), (ChipEdge {white, 2}));
    EXPECT_EQ(ChipEdgeOf(white, white, black), (ChipEdge {black, 2}));
    EXPECT_EQ(ChipEdgeOf(red, black, white), (ChipEdge {black, 1}));
}

TEST(ScreenContents, NextBlindsByModeAndLevel)
{
    struct Case {
        OpenTournament t;
        const char* caption;
        const char* value;
    };
    // Level 3 holds 300/600 with ante 30. Doubling gives 600/1,200 with ante 60, and the caption
    // still names level 4.
    OpenTournament doubling = tenLevels(3);
    doubling.gintAutoDoubleBlind = 1;
    OpenTournament none = tenLevels(3);
    none.gintAutoDoubleBlind = 0;
    OpenTournament shortened = tenLevels(8);
    // Level 8 runs while only five levels remain: the caption names level 9, but the value is
    // "Final Level".
    shortened.RedimLevels(5); // the table was cut below the running level
    OpenTournament noLevels = tenLevels(1);
    noLevels.RedimLevels(0);
    const Case cases[] = {
        {tenLevels(1), "Next Level: 2  Ante  Blinds", "$20  $200/$400"},
        {tenLevels(10), "Next Level: 11  Ante  Blinds", "Final Level"},
        {doubling, "Next Level: 4  Ante  Blinds", "$60  $600/$1,200"},
        {none, "Next Level: 4  Ante  Blinds", "NA"},
        {shortened, "Next Level: 9  Ante  Blinds", "Final Level"},
        {noLevels, "Next Level: 2  Ante  Blinds", "Final Level"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextBlindsLine(c.t, Dollars), (CaptionAndValue {c.caption, c.value})) << c.caption;
        // SummaryOf must carry the same next-blinds value as NextBlindsLine.
        EXPECT_EQ(SummaryOf(c.t, Dollars).NextBlinds.Value, c.value);
    }

    // The third argument is the time text; it shows as item 6.
    const Summary2Texts first = Summary2Of(tenLevels(1), Dollars, QStringLiteral("12:00"));
    EXPECT_EQ(first.Headers[12], "Next Ante");
    EXPECT_EQ(first.Items[13], "$200/$400");
    EXPECT_EQ(first.Items[5], "1");
    EXPECT_EQ(first.Items[6], "12:00");
    // These entries stay unset at level 1 under mode 2.
    EXPECT_FALSE(first.Items[10] || first.Items[11] || first.Headers[0]);
    const Summary2Texts last = Summary2Of(tenLevels(10), Dollars, QString());
    EXPECT_EQ(last.Headers[13], "Next Blinds");
    EXPECT_EQ(last.Items[8], "$1,000/$2,000");
    EXPECT_EQ(last.Items[12], "Final Level");
    EXPECT_EQ(last.Items[14], "Final Level");
    // With mode 0, the next-ante header and the next-blinds and level items are empty strings.
    const Summary2Texts flat = Summary2Of(none, Dollars, QString());
    EXPECT_EQ(flat.Headers[12], "");
    EXPECT_EQ(flat.Items[13], "");
    EXPECT_EQ(flat.Items[5], "");
    OpenTournament onBreak = tenLevels(4);
    onBreak.gblnOnBreak = true;
    // A break replaces the level number with "BREAK!".
    EXPECT_EQ(Summary2Of(onBreak, Dollars, QString()).Items[5], "BREAK!");
}

TEST(ScreenContents, SummariesCountPlayersTablesPotAndStack)
{
    OpenTournament t = FieldOf(5, 4);
    // Five players seated at tables of 3 and 2. After the two knockouts, three players remain on
    // one table.
    SeatTables(t, {3, 2});
    for (PlayerRecord& p : t.gtypPlayers) {
        p.TotalBuyin = 100;
        p.TotalRebuy = 50;
        p.TotalChipValue = 1500;
    }
    t.gstrTournamentName = QStringLiteral("Friday");
    KnockOut(t, 4, 5);
    KnockOut(t, 5, 4);
    SummaryTexts s = SummaryOf(t, Dollars);
    EXPECT_EQ(s.Tournament, "Friday");
    // The pot adds buy-ins and rebuys: 5 × (100 + 50) = 750. The chip total is 5 × 1500 = 7,500,
    // and 7,500 / 3 remaining = 2,500.
    EXPECT_EQ(s.TotalBuy, "$750");
    EXPECT_EQ(s.AveStack, "$2,500");
    EXPECT_EQ(s.NumPlayers, "3 Plyrs on 1 Tbls");
    for (long i = 1; i <= 3; ++i)
        KnockOut(t, i, Integer(i));
    s = SummaryOf(t, Dollars);
    // With nobody left, the average falls back to the whole 7,500 instead of dividing by zero.
    EXPECT_EQ(s.AveStack, "$7,500"); // nobody left: the whole chip count
    EXPECT_EQ(s.NumPlayers, "0 Plyrs on 0 Tbls");

    // 34 euro entrants and 15 rebuys: the pot to the cent, the average stack
    // in whole chips.
    const OpenTournament euros = euroField(34, 15);
    EXPECT_EQ(SummaryOf(euros, Euros).TotalBuy, "EUR 1,007.50");
    const Summary2Texts style2 = Summary2Of(euros, Euros, QString());
    EXPECT_EQ(style2.Items[4], "EUR 1,007.50");
    // 90,500 / 34 = 2,661.76, shown rounded to a whole chip.
    EXPECT_EQ(style2.Items[3], "EUR 2,662"); // 90,500 chips among 34

    // An empty tournament gives zero values and grids that hold only their header row.
    const OpenTournament empty;
    EXPECT_EQ(SummaryOf(empty, Dollars).AveStack, "$0");
    EXPECT_EQ(Summary2Of(empty, Dollars, QString()).Items[0], "0");
    EXPECT_EQ(gridRows(KillsGrid(empty)), QStringList {"Player|# Kills|Eliminated By"});
    ChipCountMap rows;
    EXPECT_EQ(gridRows(ChipCountGrid(empty, rows)), QStringList {"Player|Chip Count"});
    EXPECT_EQ(gridRows(AwardsGrid(empty)), QStringList {"Award|Payout|Points|Awarded To"});
}

TEST(ScreenContents, KillsAndChipCountsRunHighestFirstTiesInEntryOrder)
{
    OpenTournament t = FieldOf(4, 10);
    // Kills 1, 3, 1, 0 sort to P2, P1, P3, P4; the tie between P1 and P3 keeps entry order.
    const int kills[] = {1, 3, 1, 0};
    const float chips[] = {2500, 1200.5f, 2500, 9000};
    for (long i = 1; i <= 4; ++i) {
        t.gtypPlayers[i].Kills = static_cast<Integer>(kills[i - 1]);
        t.gtypPlayers[i].ChipCount = chips[i - 1];
    }
    // P4's eliminator ID shows as the name P2 in the last column.
    t.gtypPlayers[4].EliminatedByPlayerID = 2;
    KnockOut(t, 4, 4);
    EXPECT_EQ(gridRows(KillsGrid(t)),
              (QStringList {"Player|# Kills|Eliminated By", "P2|3|", "P1|1|", "P3|1|", "P4|0|P2"}));
    ChipCountMap rows;
    // Row 9 is given a stale ID before the grid is built. It comes back as 0, so ChipCountGrid
    // rewrites the whole map: row 0 for the header, rows 1-4 for the player IDs in sorted order.
    rows.setPlayerID(9, 77);
    EXPECT_EQ(gridRows(ChipCountGrid(t, rows)),
              (QStringList {"Player|Chip Count", "P4|9000", "P1|2500", "P3|2500", "P2|1200.5"}));
    EXPECT_EQ((QList<Long> {rows.PlayerID(0), rows.PlayerID(1), rows.PlayerID(2), rows.PlayerID(3), rows.PlayerID(4),
                            rows.PlayerID(9)}),
              (QList<Long> {0, 4, 1, 3, 2, 0}));

    AwardRecord a;
    a.Description = QStringLiteral("High hand");
    a.Payout = 12.5;
    a.Points = 3;
    a.AwardedToPlayerID = 3;
    t.gtypAwards.append(a);
    a.Description = QStringLiteral("Bounty");
    // An award given to an ID that matches no player leaves "Awarded To" empty.
    a.AwardedToPlayerID = 99;
    t.gtypAwards.append(a);
    EXPECT_EQ(gridRows(AwardsGrid(t)),
              (QStringList {"Award|Payout|Points|Awarded To", "High hand|12.5|3|P3", "Bounty|12.5|3|"}));
}

TEST(ScreenContents, SeatChartBandsTablesFourAcrossAndMapsEveryNameCell)
{
    // Five tables, at most ten seats, four tables to a band. Each band takes 12 rows: the table
    // title, ten seats and a blank row, so 24 rows in all. Each table uses a right-aligned seat
    // column and a left-aligned name column, with a gap column between tables: 4 × 3 − 1 = 11.
    OpenTournament t = FieldOf(48, 10);
    SeatTables(t, {10, 10, 10, 10, 8});
    // A moved player's name gets a '>' prefix and its own colour pair.
    t.gtypPlayers[11].Moved = true;
    SeatChartMap cells;
    const ScreenGrid g = SeatChartGrid(t, Dollars, cells);
    ASSERT_EQ(g.Rows(), 24);
    ASSERT_EQ(g.Cols(), 11);
    EXPECT_EQ(g.Text(0, 0), "Table 1");
    EXPECT_EQ(g.Text(0, 9), "Table 4");
    EXPECT_EQ(g.Text(12, 0), "Table 5");
    EXPECT_EQ(g.Text(13, 0), "1");
    EXPECT_EQ(g.Text(1, 4), ">P11");
    EXPECT_EQ(g.Text(2, 4), "P12");
    // Table 5 seats eight players, but seats 9 and 10 still show "(Open)". Open cells map to
    // player ID 0.
    EXPECT_EQ(g.Text(21, 1), "(Open)");
    EXPECT_EQ(g.Text(11, 1), "");
    EXPECT_EQ(g.Alignment(3), AlignRightTop);
    EXPECT_EQ(g.Alignment(4), AlignLeftTop);
    EXPECT_EQ(*g.Colors(0, 1), (GridCellColors {0x404040, 0xFFFFFF}));
    EXPECT_EQ(*g.Colors(2, 3), (GridCellColors {0x8000000F, 0}));
    EXPECT_EQ(*g.Colors(1, 4), (GridCellColors {0xFFFFFF, 0x800000}));
    EXPECT_EQ(*g.Colors(2, 4), (GridCellColors {0xFFFFFF, 0}));
    EXPECT_EQ(*g.Colors(21, 1), (GridCellColors {0xFFFFFF, 0x808080}));
    // Gap columns have no colour entry.
    EXPECT_EQ(g.Colors(0, 2), nullptr);

    struct Cell {
        long row, col;
        SeatChartCell expected;
    };
    // Only name cells map to a table, seat and player. Open seats map with player ID 0, and
    // titles, seat numbers, gaps and the blank row map to nothing.
    for (const Cell& c :
         {Cell {1, 4, {2, 1, 11}}, Cell {2, 4, {2, 2, 12}}, Cell {20, 1, {5, 8, 48}}, Cell {21, 1, {5, 9, 0}},
          Cell {22, 1, {5, 10, 0}}, Cell {0, 1, {}}, Cell {1, 0, {}}, Cell {1, 2, {}}, Cell {23, 1, {}}}) {
        const SeatChartCell got = cells.cell(c.row, c.col);
        EXPECT_EQ(std::tuple(got.Table, got.Seat, got.PlayerID),
                  std::tuple(c.expected.Table, c.expected.Seat, c.expected.PlayerID))
            << c.row << "," << c.col;
    }

    // Row counts for several smaller fields, all rebuilt into the same map.
    for (const auto& [tables, rows] : {std::pair {3, 15}, {5, 20}, {8, 28}}) {
        OpenTournament small = FieldOf(tables * 8, 8);
        EXPECT_EQ(SeatChartGrid(small, Dollars, cells).Rows(), rows) << tables;
    }

    // 27 tables with letter names: A to Z, then "aa" for the 27th.
    OpenTournament many = FieldOf(27 * 2, 2);
    const DisplayFormats letters {Dollars.MoneyFormat, Dollars.CurrencySymbol, 1, 1};
    const ScreenGrid l = SeatChartGrid(many, letters, cells);
    EXPECT_EQ(l.Text(0, 0), "Table A");
    EXPECT_EQ(l.Text(1, 0), "A");
    EXPECT_EQ(l.Text(24, 3), "Table Z");
    EXPECT_EQ(l.Text(24, 6), "Table aa");
}

TEST(ScreenContents, BuyinAndManagerReportTextsExactly)
{
    OpenTournament t = FieldOf(3, 10);
    t.gstrTournamentName = QStringLiteral("Friday Night");
    t.gdblBuyin = 20;
    t.gdblBuyinChipValue = 2000;
    // Without an entry fee, rebuys or add-ons, the texts say rebuys and add-ons are not permitted.
    EXPECT_EQ(
        BuyinOf(t, Dollars),
        (BuyinTexts {"$20\n for $2,000 in Chips", "Rebuys are not permitted.", "Chip Add-ons are not permitted."}));
    t.gdblHouseTakeAmount = 5;
    t.gintAllowRebuys = 1;
    t.gdblRebuyAmount = 20;
    t.gdblRebuyChipValue = 1500;
    t.gintAllowAddons = 1;
    t.gdblAddonAmount = 10;
    t.gdblAddonChipValue = 3000;
    t.gintNumberAddons = 1;
    t.gintAddonLevel2 = 4;
    // Before gintNumberRebuys and gintRebuyUntilLevel are set, the rebuy text reads "Unlimited"
    // and "Any".
    EXPECT_EQ(BuyinOf(t, Dollars),
              (BuyinTexts {"$20 + $5 Entry Fee\n for $2,000 in Chips",
                           "$20 for $1,500 in Chips\nNumber Allowed: Unlimited\nUntil "
                           "Level: Any",
                           "$10 for $3,000 in Chips\nNumber Allowed: 1\nInbetween Levels: "
                           "Start to 4"}));
    t.gintNumberRebuys = 2;
    t.gintRebuyUntilLevel = 6;
    EXPECT_EQ(BuyinOf(t, Dollars).Rebuy, "$20 for $1,500 in Chips\nNumber Allowed: 2\nUntil Level: 6");

    for (PlayerRecord& p : t.gtypPlayers) {
        p.TotalBuyin = 20;
        p.TotalChipValue = 2000;
    }
    t.gtypPlayers[1].TotalRebuy = 40;
    t.gtypPlayers[2].TotalAddon = 10;
    const QDate day(2026, 12, 9);
    // Pot: 3 × 20 + 40 + 10 = 110. House fees: 3 × 5 = 15. Chips: 3 × 2,000 = 6,000. Slot 0 of the
    // payouts (6) is the house payout.
    t.gvarTournamentDate = QDateTime(day, QTime(0, 0));
    setPaid(t, {6, 60});
    // The date is formatted with the current locale's short format, so the expected text is built
    // the same way.
    const QString date = QLocale().toString(day, QLocale::ShortFormat);
    EXPECT_EQ(ManagerReportText(t, Dollars),
              "\r\n\r\nTournament:  Friday Night\r\nDate:  " + date
                  + "\r\n\r\nTotal in Pot:  $110\r\nTotal From Buyins:  $60\r\nTotal From Rebuys:  $40\r\n"
                    "Total From Add-ons:  $10\r\n\r\nTotal Number of Entrants:  3\r\nTotal House Fees:  $15\r\n"
                    "House Payout from Pot:  $6\r\n\r\nTotal Chips in Play:  $6,000");
    // A text date is shown as it stands. With slot 0 at 0 the house payout reads "$0", and a null
    // date leaves the field empty.
    t.gvarTournamentDate = QStringLiteral("next Friday");
    setPaid(t, {6});
    const QStringList lines = ManagerReportText(t, Dollars).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[3], "Date:  next Friday");
    EXPECT_EQ(lines[12], "House Payout from Pot:  $0");
    t.gvarTournamentDate = QVariant();
    EXPECT_EQ(ManagerReportText(t, Dollars).split(QStringLiteral("\r\n"))[3], "Date:  ");

    // Prices and sums with cents show to the cent.
    OpenTournament euros = euroField(5, 1);
    EXPECT_EQ(BuyinOf(euros, Euros).Buyin, "EUR 25 + EUR 2.50 Entry Fee\n for EUR 2,000 in Chips");
    EXPECT_TRUE(BuyinOf(euros, Euros).Rebuy.startsWith("EUR 10.50 for EUR 1,500 in Chips\n"));
    setPaid(euros, {0, 135.5});
    const QStringList report = ManagerReportText(euros, Euros).split(QStringLiteral("\r\n"));
    EXPECT_EQ(report.mid(5, 4),
              (QStringList {"Total in Pot:  EUR 135.50", "Total From Buyins:  EUR 125", "Total From Rebuys:  EUR 10.50",
                            "Total From Add-ons:  EUR 0"}));
    EXPECT_EQ(report[11], "Total House Fees:  EUR 12.50");
}

TEST(ScreenContents, BlindsLineShowsTheCurrentLevel)
{
    // Level 2 runs ante 20 with blinds 200/400, and the raises come from gdblSmallRaise and
    // gdblBigRaise.
    OpenTournament t = tenLevels(2);
    t.gdblSmallRaise = 400;
    t.gdblBigRaise = 800;
    EXPECT_EQ(BlindsLine(t, Dollars), (CaptionAndValue {"Ante  Blinds  Raises", "$20  $200/$400  $400/$800"}));
    // The same amounts in groups, for the band to break between them.
    EXPECT_EQ(BlindsGroups(t, Dollars), (QStringList {"$20", "$200/$400", "$400/$800"}));
    // A zero ante drops its group entirely.
    t.gdblAnte = 0;
    EXPECT_EQ(BlindsGroups(t, Dollars), (QStringList {"$200/$400", "$400/$800"}));
}
