#include "core/web/WebPosting.h"

#include "LeagueTestData.h"

namespace {

class WebPostingStore : public LeagueDatabaseTest {
protected:
    void addEntry(Long tournament, Long player, const QVariantList& values)
    {
        db.execute(QStringLiteral("INSERT INTO tblTournamentXPlayer (TournamentID, PlayerID, Finish, Payout, "
                                  "TotalBuyin, TotalRebuy, TotalAddon, NumRebuys, NumAddons, Points, Kills, "
                                  "EliminatedByPlayerID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   QVariantList {tournament, player} + values);
    }
};

} // namespace

TEST_F(WebPostingStore, EliminatedByNamesComeFromThePlayersAndNullNumbersReadAsZero)
{
    const Long league = addLeague(QStringLiteral("Wednesday"));
    const Long ann = addPlayer(QStringLiteral("Ann"), {league});
    const Long bob = addPlayer(QStringLiteral("Bob"), {league});
    const Long cy = addPlayer(QStringLiteral("Cy"), {league});
    const Long t = addTournament(league, QStringLiteral("March"), QStringLiteral("2026-03-07 00:00:00"));
    addEntry(t, ann, {1, 100.0, 20.0, 10.0, 5.0, 1, 1, 12.5, 2, 0});
    addEntry(t, bob, {2, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), 13.5, 1, ann});
    addEntry(t, cy, {3, 0.0, 20.0, 0.0, 0.0, 0, 0, 0.0, 0, 999});

    const WebTournamentUpload upload = ReadTournamentUpload(db, t);
    EXPECT_EQ(WebDateText(upload.day), QStringLiteral("03/07/2026"));
    ASSERT_EQ(upload.results.size(), 3);
    const WebPlayerResult& a = upload.results[0];
    EXPECT_EQ(a.playerName, QStringLiteral("Ann"));
    EXPECT_EQ(a.eliminatedBy, QString());
    EXPECT_EQ(a.points, 12);
    EXPECT_EQ(a.kills, 2);
    EXPECT_EQ(a.payout, 100.0);
    EXPECT_EQ(a.numRebuys, 1);
    const WebPlayerResult& b = upload.results[1];
    EXPECT_EQ(b.eliminatedBy, QStringLiteral("Ann"));
    EXPECT_EQ(b.points, 14);
    EXPECT_EQ(b.payout, 0.0);
    EXPECT_EQ(b.totalBuyin, 0.0);
    EXPECT_EQ(b.numAddons, 0);
    EXPECT_EQ(upload.results[2].eliminatedBy, QString()); // that player is gone
    EXPECT_NE(a.entryId, b.entryId);

    EXPECT_EQ(WebDateText(ReadTournamentUpload(db, addTournament(league, QStringLiteral("Undated"))).day), QString());
    EXPECT_THROW(ReadTournamentUpload(db, 4711), DatabaseError);
}

TEST(WebPostingRules, APostedCopyStandsForTheTournamentItWasPostedFromElseForTheOnlyOneOfItsName)
{
    // The league's tournaments newest first: this week's Friday Game (4),
    // last week's (2), "friday game" (3) and Open (1).
    const QList<ListItem> local {{QStringLiteral("Friday Game"), 4},
                                 {QStringLiteral("friday game"), 3},
                                 {QStringLiteral("Friday Game"), 2},
                                 {QStringLiteral("Open"), 1}};
    const WebTournament lastWeek {7, QStringLiteral("Friday Game")}, thisWeek {9, QStringLiteral("Friday Game")},
        open {8, QStringLiteral("Open")}, gone {5, QStringLiteral("Gone")};
    struct Case {
        const char* what;
        QList<WebTournament> posted;
        QMap<Long, Long> postedFrom;
        QList<Long> notPosted;
        QList<Long> standsFor;
        QStringList unsure;
        QList<Long> mayHaveArrived = {};
        QList<ListItem> otherLeagues = {};
    };
    const QList<ListItem> anotherOpen {{QStringLiteral("Open"), 6}};
    const Case cases[] = {
        {"last week's posted from here", {lastWeek, open}, {{7, 2}}, {4, 3}, {2, 1}, {}},
        {"both weeks posted from here", {thisWeek, lastWeek}, {{7, 2}, {9, 4}}, {3, 1}, {4, 2}, {}},
        // A line of the record is only as good as its tournament: deleted,
        // or of another name now, its copy is of unknown origin.
        {"posted from a tournament since renamed", {lastWeek}, {{7, 3}}, {4, 3, 2, 1}, {0}, {"Friday Game"}},
        {"posted from a tournament since deleted", {lastWeek, open}, {{7, 5}}, {4, 3, 2}, {0, 1}, {"Friday Game"}},
        {"one copy of unknown origin, two of its name", {lastWeek, gone}, {}, {4, 3, 2, 1}, {0, 0}, {"Friday Game"}},
        {"as many copies of unknown origin", {thisWeek, lastWeek}, {}, {3, 1}, {4, 2}, {}},
        {"the other known, one left of the name", {thisWeek, lastWeek}, {{9, 4}}, {3, 1}, {4, 2}, {}},
        {"a post's answer lost, its copy not there", {lastWeek}, {}, {4, 3, 1}, {2}, {}, {4}},
        {"a post's answer lost, a copy more", {lastWeek, thisWeek}, {}, {4, 3, 2, 1}, {0, 0}, {"Friday Game"}, {4}},
        // Another league posting to the same account has a tournament of the
        // name: which of the two the copy is cannot be told, unless the
        // record says.
        {"another league's of the name", {open}, {}, {4, 3, 2, 1}, {0}, {"Open"}, {}, anotherOpen},
        {"another league's of the name, posted from there", {open}, {{8, 6}}, {4, 3, 2, 1}, {6}, {}, {}, anotherOpen},
    };
    for (const Case& c : cases) {
        const PostedMatch match = MatchPosted(local, local + c.otherLeagues, c.posted, c.postedFrom, c.mayHaveArrived);
        QList<Long> notPosted;
        for (const ListItem& item : match.notPosted)
            notPosted << item.ItemData;
        EXPECT_EQ(notPosted, c.notPosted) << c.what;
        EXPECT_EQ(match.standsFor, c.standsFor) << c.what;
        EXPECT_EQ(match.unsure, c.unsure) << c.what;
    }
}

TEST(WebPostingRules, ALateCopyHasExactlyTheNameOfTheTournamentPostedAndIsNotListed)
{
    // Another tournament is never taken for the copy of the one posted, as
    // its results would go into it.
    const QList<WebTournament> posted {{7, QStringLiteral("Jan")},
                                       {8, QStringLiteral("Feb")},
                                       {9, QStringLiteral("jan")},
                                       {10, QStringLiteral("Jan")}};
    auto numbers = [&](const QString& name, const QList<Long>& listed) {
        QList<Long> found;
        for (const WebTournament& t : UnlistedCopies(posted, name, listed))
            found << t.number;
        return found;
    };
    EXPECT_EQ(numbers(QStringLiteral("Jan"), {7}), QList<Long> {10});
    EXPECT_EQ(numbers(QStringLiteral("Mar"), {}), QList<Long> {});
    EXPECT_EQ(numbers(QStringLiteral("Feb"), {8}), QList<Long> {});
}
