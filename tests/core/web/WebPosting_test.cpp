/*
 * Checks how a posted tournament upload is read from the league database, and which already posted
 * tournaments count as unlisted copies of the one being posted. The store fixture writes raw
 * result rows, so missing numbers and eliminators that name no player can be set up directly. The
 * rules test works on a plain list and needs no database.
 */
#include "core/web/WebPosting.h"

#include "LeagueTestData.h"

namespace {

class WebPostingStore : public LeagueDatabaseTest {
protected:
    // Takes the ten remaining columns in the order of the column list, from Finish through
    // EliminatedByPlayerID, after the tournament and player ids.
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
    // Bob's empty QVariants leave his money and counts null, which the upload reads as zero; his
    // eliminator is Ann's id, so her name comes back.
    addEntry(t, bob, {2, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), 13.5, 1, ann});
    addEntry(t, cy, {3, 0.0, 20.0, 0.0, 0.0, 0, 0, 0.0, 0, 999});

    const WebTournamentUpload upload = ReadTournamentUpload(db, t);
    EXPECT_EQ(WebDateText(upload.day), QStringLiteral("03/07/2026"));
    ASSERT_EQ(upload.results.size(), 3);
    const WebPlayerResult& a = upload.results[0];
    EXPECT_EQ(a.playerName, QStringLiteral("Ann"));
    EXPECT_EQ(a.eliminatedBy, QString());
    // Points of 12.5 and 13.5 come back as 12 and 14, so a half goes to the even whole number.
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

    // A tournament added without a date gives an empty date text.
    EXPECT_EQ(WebDateText(ReadTournamentUpload(db, addTournament(league, QStringLiteral("Undated"))).day), QString());
    // A tournament id this test never added makes the read throw rather than return an empty
    // upload.
    EXPECT_THROW(ReadTournamentUpload(db, 4711), DatabaseError);
}

TEST(WebPostingRules, ALateCopyHasExactlyTheNameOfTheTournamentPostedAndIsNotListed)
{
    // Another tournament is never taken for the copy of the one posted, as
    // its results would go into it.
    const QList<WebTournament> posted {{7, QStringLiteral("Jan")},
                                       {8, QStringLiteral("Feb")},
                                       {9, QStringLiteral("jan")},
                                       {10, QStringLiteral("Jan")}};
    // Collects just the numbers of what UnlistedCopies returns, keeping its order.
    auto numbers = [&](const QString& name, const QList<Long>& listed) {
        QList<Long> found;
        for (const WebTournament& t : UnlistedCopies(posted, name, listed))
            found << t.number;
        return found;
    };
    // Only 10 is left for Jan: 7 is already listed, 8 has another name, and 9's name differs only
    // in case, so the name match is exact.
    EXPECT_EQ(numbers(QStringLiteral("Jan"), {7}), QList<Long> {10});
    EXPECT_EQ(numbers(QStringLiteral("Mar"), {}), QList<Long> {});
    EXPECT_EQ(numbers(QStringLiteral("Feb"), {8}), QList<Long> {});
}
