/*
 * Checks the per-member statistics that LeagueStats builds from tblTournamentXPlayer rows for a
 * chosen set of tournaments, the header texts from StatsHeaders and the column sort of SortStats.
 * Rows are read back through StatsRowTexts, whose twenty texts run name, tournament count, money
 * and average columns, points and kills, then the counts of 1st to 10th places. The database test
 * adds results with enter() only after the league, its players and the tournaments exist.
 */
#include "LeagueTestData.h"
#include "core/store/LeagueStats.h"

namespace {

// Returns the texts of the first member named exactly name, or an empty list when no member has
// that name, so a missing member makes the comparison fail instead of crashing.
QStringList rowOf(const std::vector<MemberStats>& members, const QString& name)
{
    for (const MemberStats& m : members) {
        if (m.Name == name)
            return StatsRowTexts(m);
    }
    return {};
}

} // namespace

class LeagueStatsTest : public LeagueDatabaseTest {
protected:
    // Finish, buy-in, rebuy, add-on, payout, points, kills.
    void enter(Long tournament, Long player, QVariantList values)
    {
        // The tournament and player ids go in front of values, so values must hold the seven
        // results in the order of the comment above to fill the nine placeholders.
        db.execute(QStringLiteral("INSERT INTO tblTournamentXPlayer (TournamentID, PlayerID, Finish, TotalBuyin, "
                                  "TotalRebuy, TotalAddon, Payout, Points, Kills) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   QVariantList {tournament, player} + values);
    }
};

TEST_F(LeagueStatsTest, TotalsOverTheChosenTournamentsOfTheLeague)
{
    const Long league = addLeague(QStringLiteral("Tuesday"));
    const Long other = addLeague(QStringLiteral("Friday"));
    const Long zed = addPlayer(QStringLiteral("zed"), {league});
    const Long ann = addPlayer(QStringLiteral("Ann"), {league});
    const Long cy = addPlayer(QStringLiteral("Cy"), {league});
    addPlayer(QStringLiteral("Dee"), {league});
    const Long gone = addPlayer(QStringLiteral("Gone"));
    const Long t1 = addTournament(league, QStringLiteral("One"));
    const Long t2 = addTournament(league, QStringLiteral("Two"));
    const Long t3 = addTournament(league, QStringLiteral("Three"));
    const Long foreign = addTournament(other, QStringLiteral("Away"));
    enter(t1, ann, {1, 20, 10, 5, 1500.5, 7.5, 2});
    enter(t2, ann, {11, 20, QStringLiteral("n/a"), QVariant(), 0, 0.1, QStringLiteral("x")});
    enter(t3, ann, {2, 999, 0, 0, 999, 99, 9}); // not chosen
    enter(t1, cy, {0, 25, 10.5, 0, 0, 0.2, 0});
    enter(t1, zed, {2, 8, 0, 0, 10.75, 0, 1});
    enter(t1, gone, {3, 20, 0, 0, 40, 0, 0}); // has left the league
    enter(foreign, ann, {1, 999, 0, 0, 999, 99, 9});

    // Ann's row counts only t1 and t2. Buy-ins of 20+10+5 and 20, with the text rebuy and the null
    // add-on counting 0, give 55. Her payout of 1500.5 gives an average of 750.25 over 2 entries
    // and a profit of 1445.50, which is 2628.2 % of 55. Her finishes of 1 and 11 average 6.00, and
    // the text kill counts 0. t3 is not chosen and foreign belongs to the other league, so neither
    // adds to her row.
    const std::vector<MemberStats> stats = LeagueStats(db, league, {t1, t2, foreign});
    QStringList names;
    for (const MemberStats& m : stats)
        names << m.Name;
    // Gone entered t1 but is no member of the league, so gets no row; Dee has no entries but still
    // gets one.
    EXPECT_EQ(names, (QStringList {"Ann", "Cy", "Dee", "zed"}));

    using L = QStringList;
    // Ann: finish 11 counts as an entry and in the average, in no place.
    EXPECT_EQ(rowOf(stats, "Ann"),
              (L {"Ann", "2", "55", "750.25", "1,500.50", "2628.2", "1445.50", "6.00", "7.6", "2",
                  "1",   "0", "0",  "0",      "0",        "0",      "0",       "0",    "0",   "0"}));
    // Buy-ins without payout, the money to the cent beside the loss; finish
    // 0 counts in the average.
    EXPECT_EQ(rowOf(stats, "Cy"), (L {"Cy", "1", "35.50", "0", "0", "-100.0", "-35.50", ".00", "0.2", "0",
                                      "0",  "0", "0",     "0", "0", "0",      "0",      "0",   "0",   "0"}));
    // A member with no entries gets zero averages and a 0.0 percentage instead of a division by
    // zero.
    EXPECT_EQ(rowOf(stats, "Dee"), (L {"Dee", "0", "0", "0", "0", "0.0", "0.00", ".00", "0", "0",
                                       "0",   "0", "0", "0", "0", "0",   "0",    "0",   "0", "0"}));
    // Index 0 is the name, so mid(1, 9) takes the columns from the tournament count to kills: a
    // profit of 2.75 on an 8 buy-in is 34.375 %, shown as 34.4.
    EXPECT_EQ(rowOf(stats, "zed").mid(1, 9), (L {"1", "8", "10.75", "10.75", "34.4", "2.75", "2.00", "0", "1"}));

    // Nothing chosen: every member with zeros; no members: no rows.
    EXPECT_EQ(rowOf(LeagueStats(db, league, {}), "Ann"), rowOf(stats, "Dee").replaceInStrings("Dee", "Ann"));
    // A league without members gives no rows even when a tournament is chosen.
    EXPECT_TRUE(LeagueStats(db, addLeague(QStringLiteral("Empty")), {t1}).empty());
}

TEST(LeagueStats, HeadersKeepTheirBlanksAndTheCurrencySymbol)
{
    const QStringList headers = StatsHeaders(QStringLiteral("\u20ac"));
    EXPECT_EQ(headers.mid(0, 10),
              (QStringList {"Player", "# Tourn.", "Total Buyin \u20ac", "Avg. Pay \u20ac", "Total Pay \u20ac",
                            "Prof./ Loss %", "Prof./ Loss \u20ac", "Avg. Finish", "Points", "Kills"}));
    // The trailing space of "EUR " is not doubled before the symbol is appended to the money
    // headers.
    EXPECT_EQ(StatsHeaders(QStringLiteral("EUR ")).mid(2, 5),
              (QStringList {"Total Buyin EUR", "Avg. Pay EUR", "Total Pay EUR", "Prof./ Loss %", "Prof./ Loss EUR"}));
    // The last ten headers count places 1 to 10.
    EXPECT_EQ(
        headers.mid(10),
        (QStringList {"# 1st", "# 2nd", "# 3rd", "# 4th", "# 5th", "# 6th", "# 7th", "# 8th", "# 9th", "# 10th"}));
}

TEST(LeagueStats, SortsOnTheNumbersAndLeavesTheTextsAlone)
{
    std::vector<MemberStats> members(4);
    const QStringList names {"bo", "Al", "Cy", "Di"};
    const double pay[] = {0, 7.25, 0, 20};
    for (int k = 0; k < 4; ++k) {
        members[k].Name = names[k];
        members[k].BuyinSum = 20;
        members[k].PaySum = pay[k];
    }
    const auto order = [&members] {
        QStringList o;
        for (const MemberStats& m : members)
            o << m.Name + ':' + StatsRowTexts(m).at(6);
        return o.join(' ');
    };
    SortStats(members, 6, true); // equal numbers keep their order
    // Column 6 is pay minus buy-in: bo and Cy both lose 20, Al loses 12.75 and Di loses nothing.
    EXPECT_EQ(order(), "bo:-20.00 Cy:-20.00 Al:-12.75 Di:0.00");
    SortStats(members, 6, false);
    // Descending order also keeps bo before Cy, so it is not the ascending order reversed.
    EXPECT_EQ(order(), "Di:0.00 Al:-12.75 bo:-20.00 Cy:-20.00");
    SortStats(members, 0, true); // by name, letter case aside
    EXPECT_EQ(order(), "Al:-12.75 bo:-20.00 Cy:-20.00 Di:0.00");
    SortStats(members, 0, false);
    EXPECT_EQ(order(), "Di:0.00 Cy:-20.00 bo:-20.00 Al:-12.75");
}

TEST(LeagueStats, AveragesSortOnTheAveragesNotTheSums)
{
    // More entries give Bo the largest sums and the best averages.
    struct Member {
        QString name;
        int tourn;
        double finishSum, paySum;
    };
    const Member data[] = {{"Al", 1, 5, 100}, {"Bo", 4, 8, 200}, {"Cy", 2, 6, 150}};
    std::vector<MemberStats> members;
    for (const Member& d : data) {
        MemberStats m;
        m.Name = d.name;
        m.Tourn = d.tourn;
        m.FinishSum = d.finishSum;
        m.PaySum = d.paySum;
        members.push_back(m);
    }
    struct Case {
        int column;
        const char* ascending;
    };
    // Sorting on the sums would give Al, Cy, Bo. The averages 100/1, 200/4 and 150/2 for pay, and
    // 5/1, 8/4 and 6/2 for finish, give Bo, Cy, Al instead.
    for (const Case& c : {Case {3, "Bo:50 Cy:75 Al:100"}, Case {7, "Bo:2.00 Cy:3.00 Al:5.00"}}) {
        SortStats(members, c.column, true);
        QStringList order;
        for (const MemberStats& m : members)
            order << m.Name + ':' + StatsRowTexts(m).at(c.column);
        EXPECT_EQ(order.join(' ').toStdString(), c.ascending) << "column " << c.column;
    }
}
