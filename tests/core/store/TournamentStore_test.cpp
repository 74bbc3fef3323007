/*
 * Checks that a tournament survives the trip through the league database. sampleTournament fills
 * every stored setting, chip slot, payout place, award and level with distinct values, and
 * savedSample saves it as a new tournament and writes two entrants under the new key. Each test
 * then loads the tournament back, or damages rows with direct SQL, and compares member by member
 * through expectSameTournament. Other tests cover how level and payout counts are read, how nulls
 * load, how keys are handed out, reloading only the entrants, and that a failed save, load or
 * change leaves both the database and memory untouched. A parameterised fixture repeats the date
 * round trip under several TZ settings.
 */
#include "LeagueTestData.h"
#include "StoredEntrants.h"
#include "core/platform/StoredDate.h"
#include "core/store/OpenTournament.h"
#include "core/store/TournamentChange.h"
#include "core/store/TournamentStore.h"

#include <QDateTime>
#include <ctime>
#include <vector>

namespace {

// Every setting differs from its default, and from its neighbours.
OpenTournament sampleTournament()
{
    // Fractional parts such as .5, .25 and .75 make any rounding on the way through the database
    // show as a mismatch; gdblBigRaise gets a whole value because the load rounds that column, as
    // NullsAndOddValuesLoadByTheColumnsRules shows.
    OpenTournament t;
    t.glngCurrentLeagueID = 7;
    t.gstrTournamentName = QStringLiteral("Friday Deepstack");
    // The time carries seconds, so a date column that drops them fails the comparison.
    t.gvarTournamentDate = DateTimeOf(QDate(2024, 5, 17), QTime(19, 30, 5));
    t.gdblBuyin = 40.5;
    t.glngMinutesPerSession = 25;
    t.gintPlayersPerTable = 9;
    t.gintAutoDoubleBlind = 2;
    t.gintBlindsLevel = 3;
    t.gintPayAsPercentages = 1;
    t.gintRoundTo = 5;
    t.gintEstNumberofPlayers = 31;
    t.gintEstNumberofRebuys = 32;
    t.gintEstNumberofAddons = 33;
    t.gintEstDurationOfTournament = 240;
    t.gintEstTimeForBreaks = 35;
    t.gintEstNumberofBreaks = 4;
    t.glngNotifyWhenTablesCanBeReduced = 2;
    t.gintAllowRebuys = 1;
    t.gintAllowAddons = 1;
    t.gdblBuyinChipValue = 1500.5;
    t.gdblRebuyAmount = 20.25;
    t.gdblRebuyChipValue = 1000;
    t.gintNumberRebuys = 3;
    t.gintRebuyUntilLevel = 6;
    t.gdblAddonAmount = 10.75;
    t.gdblAddonChipValue = 2000;
    t.gintNumberAddons = 2;
    t.gintAddonLevel1 = 7;
    t.gintAddonLevel2 = 8;
    t.gdblHouseTakeAmount = 5.5;
    t.gstrRules = QStringLiteral("<p>No phones at the table.</p>");
    t.gstrCustomMessage = QStringLiteral("Welcome, Zoë");
    t.gintCustomPictureType = 1;
    t.gstrCustomPictureLocation = QStringLiteral("/pictures/logo.png");
    t.gintUseAutoPointsAll = 1;
    t.gdblAutoPointsAllPlayers = 2.5;
    t.gintUseAutoPointsbyPosition = 1;
    t.gdblAutoPointsByPositionFactor = 1.75;
    t.gintAutoBountyType = 2;
    t.gdblAutoBountyDollars = 15.5;
    t.gdblAutoBountyPoints = 3.5;
    t.gdblBig = 100;
    t.gdblSmall = 50;
    t.gdblBigRaise = 200;
    t.gdblSmallRaise = 150;
    t.gdblAnte = 12.5;

    // Chip slots run from 0 to ChipSlots - 1, and each column differs per slot: slot 2 gets
    // "Colour 2", amount 0.5 + 2 * 25 = 50.5, count 13 and "chip2.png".
    for (long s = 0; s < OpenTournament::ChipSlots; ++s) {
        t.gstrChipColor[s] = QStringLiteral("Colour %1").arg(s);
        t.gdblChipAmount[s] = 0.5 + s * 25;
        t.gintStartingChipCount[s] = static_cast<Integer>(s + 11);
        t.gstrChipPicture[s] = QStringLiteral("chip%1.png").arg(s);
    }

    // RedimPayouts must follow the change of gintNumberPaid, because the loop below writes indexes
    // 0 to 3; three paid places are stored as four payout rows, as the key test counts.
    t.gintNumberPaid = 3;
    t.RedimPayouts();
    for (long k = 0; k <= 3; ++k) {
        t.gdblPayout[k] = 10.0 * (k + 1) + 0.5;
        t.gsngPayoutPoints[k] = 2.5f * static_cast<float>(k + 1);
        t.gstrPayoutPrize[k] = QStringLiteral("Prize %1").arg(k);
    }

    // In load order: by payout, then points.
    t.gtypAwards.append({0, 1, 41, QStringLiteral("Bounty on Ann"), 5.5, 1.5, 42});
    // The awards start with AwardID 0, and saving gives each one its row's key. Their payouts are
    // 5.5, 20 and 20, and the two at 20 hold points 1 and 2.5, so the order here is already the
    // order a load returns.
    t.gtypAwards.append({0, 0, 0, QStringLiteral("High hand"), 20, 1, 43});
    t.gtypAwards.append({0, 0, 44, QStringLiteral("Last longer"), 20, 2.5, 0});

    // Levels are indexed from 1. The sample sets gdblNumberLevels only through this call, and the
    // level comparison below needs it to equal the arrays' count.
    t.RedimLevels(12);
    for (long j = 1; j <= 12; ++j) {
        t.gdblLevelSmallBlind[j] = 10.5 * j;
        t.gdblLevelBigBlind[j] = 21.0 * j;
        t.gdblLevelSmallRaise[j] = 30.0 * j;
        t.gdblLevelBigRaise[j] = 60.0 * j;
        t.gdblLevelAnte[j] = 1.5 * j;
        // A break follows every third level only: level 3 gets 13, level 6 gets 16, level 12 gets
        // 22, and the rest get 0.
        t.gdblLevelBreakAfter[j] = j % 3 == 0 ? 10 + j : 0;
        t.gintLevelSessionTime[j] = static_cast<Integer>(15 + j);
        // Odd levels get a reminder and even ones an empty string, so both cases go through the
        // store.
        t.gstrLevelReminder[j] = j % 2 ? QStringLiteral("Reminder %1").arg(j) : QString();
        // Levels 1, 5 and 9 wait on their reminder.
        t.gblnLevelWaitOnReminder[j] = j % 4 == 1;
    }
    return t;
}

// Every stored member of the two tournaments, one by one (the computed
// payouts and the run state are not stored).
#define SAME(member) EXPECT_EQ(a.member, b.member) << #member

// Compares the two sides member by member. glngCurrentTournamentID is included, so a load must
// carry the key it was given. Every array loop runs over a's bounds only after an ASSERT has shown
// that both sides hold the same number of entries. An ASSERT failure returns from this void
// function at once, so b is never indexed past its end.
void expectSameTournament(const OpenTournament& a, const OpenTournament& b)
{
    SAME(glngCurrentTournamentID);
    SAME(gstrTournamentName);
    SAME(gvarTournamentDate);
    SAME(gdblBuyin);
    SAME(glngMinutesPerSession);
    SAME(gintPlayersPerTable);
    SAME(gintAutoDoubleBlind);
    SAME(gintBlindsLevel);
    SAME(gintNumberPaid);
    SAME(gintPayAsPercentages);
    SAME(gintRoundTo);
    SAME(gintEstNumberofPlayers);
    SAME(gintEstNumberofRebuys);
    SAME(gintEstNumberofAddons);
    SAME(gintEstDurationOfTournament);
    SAME(gintEstTimeForBreaks);
    SAME(gintEstNumberofBreaks);
    SAME(glngNotifyWhenTablesCanBeReduced);
    SAME(gintAllowRebuys);
    SAME(gintAllowAddons);
    SAME(gdblBuyinChipValue);
    SAME(gdblRebuyAmount);
    SAME(gdblRebuyChipValue);
    SAME(gintNumberRebuys);
    SAME(gintRebuyUntilLevel);
    SAME(gdblAddonAmount);
    SAME(gdblAddonChipValue);
    SAME(gintNumberAddons);
    SAME(gintAddonLevel1);
    SAME(gintAddonLevel2);
    SAME(gdblHouseTakeAmount);
    SAME(gdblNumberLevels);
    SAME(gstrRules);
    SAME(gstrCustomMessage);
    SAME(gintCustomPictureType);
    SAME(gstrCustomPictureLocation);
    SAME(gintUseAutoPointsAll);
    SAME(gdblAutoPointsAllPlayers);
    SAME(gintUseAutoPointsbyPosition);
    SAME(gdblAutoPointsByPositionFactor);
    SAME(gintAutoBountyType);
    SAME(gdblAutoBountyDollars);
    SAME(gdblAutoBountyPoints);
    SAME(gdblBig);
    SAME(gdblSmall);
    SAME(gdblBigRaise);
    SAME(gdblSmallRaise);
    SAME(gdblAnte);

    for (long s = 0; s < OpenTournament::ChipSlots; ++s) {
        SAME(gstrChipColor[s]);
        SAME(gdblChipAmount[s]);
        SAME(gintStartingChipCount[s]);
        SAME(gstrChipPicture[s]);
    }

    ASSERT_EQ(a.gdblPayout.count(), b.gdblPayout.count());
    // The payout loop starts at lower(), so index 0 is compared along with the paid places.
    for (long k = a.gdblPayout.lower(); k <= a.gdblPayout.upper(); ++k) {
        SAME(gdblPayout[k]);
        SAME(gsngPayoutPoints[k]);
        SAME(gstrPayoutPrize[k]);
    }

    ASSERT_EQ(a.gintAwardCount(), b.gintAwardCount());
    // Awards are indexed from 1 up to gintAwardCount().
    for (long i = 1; i <= a.gintAwardCount(); ++i) {
        SAME(gtypAwards[i].AwardID);
        SAME(gtypAwards[i].IsBounty);
        SAME(gtypAwards[i].BountyPlayerID);
        SAME(gtypAwards[i].Description);
        SAME(gtypAwards[i].Payout);
        SAME(gtypAwards[i].Points);
        SAME(gtypAwards[i].AwardedToPlayerID);
    }

    // Each side's level arrays are checked against its own gdblNumberLevels. A load that sets the
    // count without filling that many levels fails here, before any level is compared.
    ASSERT_EQ(a.gdblLevelBigBlind.count(), static_cast<long>(a.gdblNumberLevels));
    ASSERT_EQ(b.gdblLevelBigBlind.count(), static_cast<long>(b.gdblNumberLevels));
    for (long j = 1; j <= static_cast<long>(a.gdblNumberLevels); ++j) {
        SAME(gdblLevelBigBlind[j]);
        SAME(gdblLevelSmallBlind[j]);
        SAME(gdblLevelBigRaise[j]);
        SAME(gdblLevelSmallRaise[j]);
        SAME(gdblLevelAnte[j]);
        SAME(gdblLevelBreakAfter[j]);
        SAME(gintLevelSessionTime[j]);
        SAME(gstrLevelReminder[j]);
        SAME(gblnLevelWaitOnReminder[j]);
    }

    ASSERT_EQ(a.gintPlayerCount(), b.gintPlayerCount());
    for (long i = 1; i <= a.gintPlayerCount(); ++i) {
        SAME(gtypPlayers[i].PlayerName);
        SAME(gtypPlayers[i].Table);
        SAME(gtypPlayers[i].Seat);
        SAME(gtypPlayers[i].Finish);
        SAME(gtypPlayers[i].Payout);
        SAME(gtypPlayers[i].PlayerID);
        SAME(gtypPlayers[i].TotalBuyin);
        SAME(gtypPlayers[i].TotalRebuy);
        SAME(gtypPlayers[i].TotalAddon);
        SAME(gtypPlayers[i].HouseFee);
        SAME(gtypPlayers[i].TotalChipValue);
        SAME(gtypPlayers[i].NumRebuys);
        SAME(gtypPlayers[i].NumAddons);
        SAME(gtypPlayers[i].Points);
        SAME(gtypPlayers[i].Kills);
        SAME(gtypPlayers[i].EliminatedByPlayerID);
        SAME(gtypPlayers[i].ChipCount);
    }
}

#undef SAME

// Builds on LeagueDatabaseTest, which supplies db and addPlayer. The tests count rows on the
// assumption that the four tournament tables start empty, as
// SavingATournamentThatIsGoneWritesNothing shows.
class TournamentStoreTest : public LeagueDatabaseTest {
protected:
    // An entrant with every stored field set.
    PlayerRecord entrant(const QString& name, Integer finish, int n)
    {
        // n shifts every numeric field, so two entrants differ in each column: Ann (n = 0) sits at
        // table 1, seat 2, and Bob (n = 1) at table 2, seat 3. Each name is also added to the
        // league as a player, and that player's key becomes PlayerID.
        PlayerRecord p;
        p.PlayerName = name;
        p.PlayerID = addPlayer(name);
        p.Table = static_cast<Integer>(n + 1);
        p.Seat = static_cast<Integer>(n + 2);
        p.Finish = finish;
        p.Payout = 100.5 + n;
        p.TotalBuyin = 40.25 + n;
        p.TotalRebuy = 20.5 + n;
        p.TotalAddon = 10.75 + n;
        p.HouseFee = 5.5 + n;
        p.TotalChipValue = 4500.5 + n;
        p.NumRebuys = 2 + n;
        p.NumAddons = 1 + n;
        p.Points = 7.5 + n;
        p.Kills = static_cast<Integer>(3 + n);
        p.EliminatedByPlayerID = 99 + n;
        p.ChipCount = 1234.5f + static_cast<float>(n);
        return p;
    }

    // Appends the entrants in memory and then writes the rows. The tournament must already have
    // its key, which is why savedSample saves before calling this.
    void addEntrants(OpenTournament& t, const std::vector<PlayerRecord>& entrants)
    {
        for (const PlayerRecord& p : entrants)
            t.gtypPlayers.append(p);
        WriteEntrantRows(db, t);
    }

    // Returns the first column of the first row, which for the count queries is count(*).
    QVariant single(const QString& sql, const QVariantList& values = {})
    {
        Recordset rs = db.query(sql, values);
        return rs.value(rs.columnNames().first());
    }

    int count(const QString& table, Long tournamentID)
    {
        // The table name is spliced into the SQL text; only the tournament key is a bound value.
        return single(QStringLiteral("SELECT count(*) FROM %1 WHERE TournamentID = ?").arg(table), {tournamentID})
            .toInt();
    }

    QStringList names(const OpenTournament& t)
    {
        QStringList list;
        for (const PlayerRecord& p : t.gtypPlayers)
            list << p.PlayerName;
        return list;
    }

    // Saves the sample as a new tournament with two entrants.
    OpenTournament savedSample()
    {
        OpenTournament t = sampleTournament();
        // Passing true saves the tournament as a new one and sets glngCurrentTournamentID to its
        // new key, which the entrant rows then carry.
        SaveTournament(db, t, true);
        // Ann is still playing (finish 0) and Bob finished second, so a load lists Ann first.
        addEntrants(t, {entrant(QStringLiteral("Ann"), 0, 0), entrant(QStringLiteral("Bob"), 2, 1)});
        return t;
    }
};

TEST_F(TournamentStoreTest, EverySettingChipPayoutAwardAndLevelComesBackAsSaved)
{
    OpenTournament saved = savedSample();
    ASSERT_GT(saved.glngCurrentTournamentID, 0);

    OpenTournament loaded;
    // Passing false loads the whole tournament, not only its entrants.
    LoadTournament(db, loaded, saved.glngCurrentTournamentID, false);

    expectSameTournament(saved, loaded);
    EXPECT_EQ(loaded.gvarTournamentDate.typeId(), QMetaType::QDateTime);
    // The calculated payouts are derived on load and sized like the four payout places, 0 to 3.
    EXPECT_EQ(loaded.gdblCalculatedPayout.upper(), 3);
    double computed = 0;
    for (double money : loaded.gdblCalculatedPayout)
        computed += money;
    // Worked sum: Ann's money is 40.25 + 20.5 + 10.75 = 71.5 and Bob's is 41.25 + 21.5 + 11.75 =
    // 74.5, so the calculated payouts must total 146 - 45.5 = 100.5.
    EXPECT_DOUBLE_EQ(computed, (40.25 + 20.5 + 10.75) + (41.25 + 21.5 + 11.75) - (5.5 + 20 + 20));
}

TEST_F(TournamentStoreTest, EntrantsKeepEveryFieldAndComeByFinishThenNameInAnyAlphabet)
{
    OpenTournament t = sampleTournament();
    SaveTournament(db, t, true);
    // The entrant list is emptied so that only the six below are written under the saved key.
    t.gtypPlayers.clear();
    addEntrants(t,
                {entrant(QStringLiteral("adam"), 5, 0), entrant(QStringLiteral("Émile"), 0, 1),
                 entrant(QStringLiteral("bob"), 0, 2), entrant(QStringLiteral("Zed"), 2, 3),
                 entrant(QStringLiteral("élise"), 0, 4), entrant(QStringLiteral("Alice"), 0, 5)});
    // Moved is set in memory on Émile only. It is not stored, so the loaded Émile, fourth in the
    // list, has it false.
    t.gtypPlayers[2].Moved = true;

    OpenTournament loaded;
    LoadTournament(db, loaded, t.glngCurrentTournamentID, false);

    // Still playing first; élise before Émile although É sorts before é by code.
    EXPECT_EQ(names(loaded), QStringList({"Alice", "bob", "élise", "Émile", "Zed", "adam"}));
    OpenTournament expected = t;
    expected.gtypPlayers.clear();
    // These are t's 1-based positions in the loaded order: Alice, bob, élise and Émile (all finish
    // 0, by name), then Zed (finish 2), then adam (finish 5).
    for (long i : {6, 3, 5, 2, 4, 1})
        expected.gtypPlayers.append(t.gtypPlayers[i]);
    expectSameTournament(expected, loaded);
    EXPECT_FALSE(loaded.gtypPlayers[4].Moved);
}

TEST_F(TournamentStoreTest, LevelCountOfZeroOrAboveTheStoredRowsGivesTheBuiltInTenLevels)
{
    OpenTournament saved = savedSample(); // twelve level rows
    const Long id = saved.glngCurrentTournamentID;

    // Both 0 and 13, one above the twelve stored rows, fall back to the built-in levels.
    for (int levels : {0, 13}) {
        SCOPED_TRACE(levels);
        db.execute(QStringLiteral("UPDATE tblTournament SET NumberLevels = ?"), {levels});
        OpenTournament loaded;
        LoadTournament(db, loaded, id, false);
        EXPECT_EQ(loaded.gdblNumberLevels, 10);
        EXPECT_EQ(loaded.gdblLevelSmallBlind[1], 10);
        EXPECT_EQ(loaded.gintLevelSessionTime[10], 300);
        // The fallback only changes what is loaded; the twelve stored level rows stay in the
        // table.
        EXPECT_EQ(count(QStringLiteral("tblLevel"), id), 12);
    }

    // Fewer levels than rows: the first rows in level order.
    db.execute(QStringLiteral("UPDATE tblTournament SET NumberLevels = 5"));
    OpenTournament loaded;
    LoadTournament(db, loaded, id, false);
    ASSERT_EQ(loaded.gdblNumberLevels, 5);
    // With a count of 5, level 5 is the fifth row in level order.
    EXPECT_EQ(loaded.gdblLevelBigBlind[5], saved.gdblLevelBigBlind[5]);
    EXPECT_EQ(loaded.gstrLevelReminder[5], saved.gstrLevelReminder[5]);
}

TEST_F(TournamentStoreTest, FewerPaidPlacesThanStoredRowsReadsTheFirstRowsAndLeavesTheRest)
{
    OpenTournament t = sampleTournament();
    // Six paid places make seven payout rows, positions 0 to 6.
    t.gintNumberPaid = 6;
    t.RedimPayouts();
    for (long k = 0; k <= 6; ++k)
        t.gdblPayout[k] = static_cast<double>(k);
    SaveTournament(db, t, true);

    t.gintNumberPaid = 3;
    t.RedimPayouts();
    for (long k = 0; k <= 3; ++k)
        t.gdblPayout[k] = 50.0 + k;
    // Saving again with three paid places rewrites positions 0 to 3 and leaves rows 4 to 6 in
    // place, so the table still holds seven rows.
    SaveTournament(db, t, false);

    EXPECT_EQ(count(QStringLiteral("tblPayout"), t.glngCurrentTournamentID), 7);
    OpenTournament loaded;
    LoadTournament(db, loaded, t.glngCurrentTournamentID, false);
    // The load reads only as many rows as the current gintNumberPaid asks for.
    ASSERT_EQ(loaded.gdblPayout.upper(), 3);
    EXPECT_EQ(loaded.gdblPayout[3], 53);
    // No TournamentID filter is needed, because the database holds only this tournament.
    EXPECT_EQ(single(QStringLiteral("SELECT Payout FROM tblPayout WHERE Position = 6")).toDouble(), 6);
}

TEST_F(TournamentStoreTest, NullsAndOddValuesLoadByTheColumnsRules)
{
    OpenTournament saved = savedSample();
    const Long id = saved.glngCurrentTournamentID;
    // The updates have no WHERE clause because only one tournament exists.
    db.execute(QStringLiteral("UPDATE tblTournament SET ChipColor3 = NULL, Rules = NULL, BigRaise = NULL, "
                              "Ante = NULL, \"Date\" = NULL, AllowRebuys = NULL"));
    // A WaitOnReminder of 2 is not a stored true; the load gives false and the next save writes 0.
    db.execute(QStringLiteral("UPDATE tblLevel SET WaitOnReminder = 2, BigRaise = NULL WHERE LevelNumber = 1"));

    OpenTournament t;
    LoadTournament(db, t, id, false);
    // The third chip column is slot 2 in memory, and a null there loads as "Not Used".
    EXPECT_EQ(t.gstrChipColor[2], QStringLiteral("Not Used"));
    EXPECT_EQ(t.gstrRules, QString());
    EXPECT_EQ(t.gdblBigRaise, 0);
    EXPECT_EQ(t.gdblAnte, 0);
    EXPECT_TRUE(t.gvarTournamentDate.isNull());
    EXPECT_EQ(t.gintAllowRebuys, 0);
    EXPECT_FALSE(t.gblnLevelWaitOnReminder[1]);
    EXPECT_EQ(t.gdblLevelBigRaise[1], 0);

    db.execute(QStringLiteral("UPDATE tblTournament SET BigRaise = 12.5"));
    LoadTournament(db, t, id, false);
    EXPECT_EQ(t.gdblBigRaise, 12); // a whole number, a half to the even neighbour

    // Saving what was loaded writes the normalised values back: BigRaise 12, WaitOnReminder 0, a
    // null Date and "Not Used".
    SaveTournament(db, t, false);
    EXPECT_EQ(single(QStringLiteral("SELECT BigRaise FROM tblTournament")).toDouble(), 12);
    EXPECT_EQ(single(QStringLiteral("SELECT WaitOnReminder FROM tblLevel WHERE LevelNumber = 1")).toInt(), 0);
    EXPECT_TRUE(single(QStringLiteral("SELECT \"Date\" FROM tblTournament")).isNull());
    EXPECT_EQ(single(QStringLiteral("SELECT ChipColor3 FROM tblTournament")).toString(), QStringLiteral("Not Used"));

    // A file whose start could not add the columns of typed winnings (one
    // that cannot be written) loads with nothing typed: the winnings as
    // stored.
    db.execute(QStringLiteral("ALTER TABLE tblTournamentXPlayer DROP COLUMN TypedPayout"));
    db.execute(QStringLiteral("ALTER TABLE tblTournamentXPlayer DROP COLUMN TypedDeal"));
    LoadTournament(db, t, id, false);
    ASSERT_EQ(t.gintPlayerCount(), 2);
    // Ann sorts first, and 100.5 is the Payout stored with her row.
    EXPECT_EQ(t.gtypPlayers[1].Payout, 100.5);
    EXPECT_FALSE(t.gtypPlayers[1].TypedDeal);
}

TEST_F(TournamentStoreTest, ANewTournamentsKeyIsOnEveryRowAndSavingAgainRewritesInPlace)
{
    // An older row takes key 1, so the new tournament's key must come from the database and not be
    // assumed.
    db.execute(QStringLiteral("INSERT INTO tblTournament (LeagueID, TournamentName) VALUES (1, 'Older')"));
    OpenTournament t = sampleTournament();
    SaveTournament(db, t, true);
    const Long id = t.glngCurrentTournamentID;
    ASSERT_EQ(id, 2);
    EXPECT_EQ(single(QStringLiteral("SELECT LeagueID FROM tblTournament WHERE TournamentID = ?"), {id}).toInt(), 7);
    EXPECT_EQ(count(QStringLiteral("tblPayout"), id), 4);
    EXPECT_EQ(count(QStringLiteral("tblAward"), id), 3);
    EXPECT_EQ(count(QStringLiteral("tblLevel"), id), 12);
    // Every payout row in the table belongs to the new tournament; the older one has none.
    EXPECT_EQ(single(QStringLiteral("SELECT count(*) FROM tblPayout")).toInt(), 4);

    auto awardKeys = [this] {
        std::vector<Long> keys;
        for (Recordset rs = db.query(QStringLiteral("SELECT AwardID FROM tblAward ORDER BY AwardID")); !rs.eof();
             rs.moveNext())
            keys.push_back(rs.value(QStringLiteral("AwardID")).toInt());
        return keys;
    };
    auto heldKeys = [&t] {
        std::vector<Long> keys;
        for (const AwardRecord& a : t.gtypAwards)
            keys.push_back(a.AwardID);
        return keys;
    };
    // The save writes each new award's key back into memory, in the same order as the stored rows.
    EXPECT_EQ(heldKeys(), awardKeys());

    t.gstrTournamentName = QStringLiteral("Renamed");
    t.gdblLevelAnte[12] = 99;
    // Passing false updates the row under the existing key and leaves the payout and level rows in
    // place, rewriting their values.
    SaveTournament(db, t, false);
    EXPECT_EQ(t.glngCurrentTournamentID, id);
    EXPECT_EQ(single(QStringLiteral("SELECT count(*) FROM tblTournament")).toInt(), 2);
    EXPECT_EQ(
        single(QStringLiteral("SELECT TournamentName FROM tblTournament WHERE TournamentID = ?"), {id}).toString(),
        QStringLiteral("Renamed"));
    EXPECT_EQ(count(QStringLiteral("tblPayout"), id), 4);
    EXPECT_EQ(count(QStringLiteral("tblLevel"), id), 12);
    EXPECT_EQ(single(QStringLiteral("SELECT Ante FROM tblLevel WHERE LevelNumber = 12")).toDouble(), 99);
    // The awards are written anew, each with its new row's key.
    EXPECT_EQ(awardKeys(), (std::vector<Long> {4, 5, 6}));
    EXPECT_EQ(heldKeys(), awardKeys());
}

TEST_F(TournamentStoreTest, ReloadingTheEntrantsKeepsUnsavedSettings)
{
    OpenTournament t = savedSample();
    // Loading first gives t the stored entrant order, Ann then Bob, and the loaded state.
    LoadTournament(db, t, t.glngCurrentTournamentID, false);
    const Long id = t.glngCurrentTournamentID;
    t.gstrTournamentName = QStringLiteral("Not saved yet");
    t.gdblLevelBigBlind[2] = 777;
    t.gtypAwards[1].Description = QStringLiteral("Changed");

    // Ann (still playing, first) is eliminated in fifth place.
    ASSERT_EQ(names(t), QStringList({"Ann", "Bob"}));
    // Ann's elimination reaches the database through WriteEntrantRows alone; the settings edited
    // above are never saved.
    t.gtypPlayers[1].Finish = 5;
    WriteEntrantRows(db, t);
    // This name exists only in memory, so an entrant reload must drop it.
    t.gtypPlayers[1].PlayerName = QStringLiteral("only in memory");
    const OpenTournament before = t;

    // Passing true reloads only the entrants. The unsaved name, big blind and award description
    // must survive.
    LoadTournament(db, t, id, true);

    // Bob (finish 2) now comes before Ann (finish 5).
    EXPECT_EQ(names(t), QStringList({"Bob", "Ann"}));
    EXPECT_EQ(t.gtypPlayers[2].Finish, 5);
    // Putting the old entrant list back lets the rest of the tournament be compared with the state
    // before the reload.
    t.gtypPlayers = before.gtypPlayers; // everything else as it was
    expectSameTournament(before, t);
}

TEST_F(TournamentStoreTest, AFailureInTheMiddleOfASaveLeavesTheStoredTournamentAndTheKeys)
{
    OpenTournament t = savedSample();
    const Long id = t.glngCurrentTournamentID;
    // The trigger aborts only the insert of an award described 'Fails'. Because a save writes
    // every award anew, the save fails part way through, after the earlier awards are rewritten.
    db.execute(QStringLiteral("CREATE TRIGGER failing BEFORE INSERT ON tblAward WHEN NEW.Description = 'Fails' "
                              "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END"));
    OpenTournament stored;
    LoadTournament(db, stored, id, false);

    t.gstrTournamentName = QStringLiteral("Renamed");
    t.gdblPayout[1] = 1;
    t.gtypAwards.append({0, 0, 0, QStringLiteral("Fails"), 30, 0, 0});
    const OpenTournament before = t;
    try {
        SaveTournament(db, t, false);
        FAIL() << "the save went through";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("the disk is full"))) << e.what();
    }

    OpenTournament reloaded;
    LoadTournament(db, reloaded, id, false);
    // The rename, the payout change and the rewritten awards are all undone, and the old awards
    // keep their keys.
    expectSameTournament(stored, reloaded); // the old awards still there under their keys
    // The failed save leaves memory untouched as well, including the award keys it would have
    // changed.
    expectSameTournament(before, t);

    // A new tournament whose save fails leaves no row and no key behind.
    const int tournaments = single(QStringLiteral("SELECT count(*) FROM tblTournament")).toInt();
    // fresh still holds the 'Fails' award, so saving it as new fails too.
    OpenTournament fresh = before;
    fresh.glngCurrentTournamentID = 0;
    for (AwardRecord& a : fresh.gtypAwards)
        a.AwardID = 0;
    EXPECT_THROW(SaveTournament(db, fresh, true), DatabaseError);
    EXPECT_EQ(fresh.glngCurrentTournamentID, 0);
    for (const AwardRecord& a : fresh.gtypAwards)
        EXPECT_EQ(a.AwardID, 0);
    EXPECT_EQ(single(QStringLiteral("SELECT count(*) FROM tblTournament")).toInt(), tournaments);
    // The only rows left in the child tables are the first tournament's.
    for (const char* table : {"tblPayout", "tblAward", "tblLevel"})
        EXPECT_EQ(
            single(QStringLiteral("SELECT count(*) FROM %1 WHERE TournamentID <> ?").arg(QLatin1String(table)), {id})
                .toInt(),
            0)
            << table;
}

TEST_F(TournamentStoreTest, AFailedLoadLeavesTheOpenTournamentAsItWas)
{
    OpenTournament t = savedSample();
    const Long id = t.glngCurrentTournamentID;
    LoadTournament(db, t, id, false);
    // gblnOnBreak is run state, not stored; it is set so the test can see that a failed load does
    // not reset it.
    t.gblnOnBreak = true;
    const OpenTournament before = t;

    auto expectFailure = [&](bool playersOnly, const QString& words) {
        try {
            // id + 1 has no row until broken is saved below.
            LoadTournament(db, t, id + 1, playersOnly);
            ADD_FAILURE() << "the load went through";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.text().contains(words)) << e.what();
        }
        expectSameTournament(before, t);
        EXPECT_TRUE(t.gblnOnBreak);
    };

    // A tournament that is not there, opened whole or its entrants only.
    expectFailure(false, QStringLiteral("not in the database"));
    expectFailure(true, QStringLiteral("not in the database"));

    // Rows that cannot be read: a name that is missing, too few payout rows.
    OpenTournament broken = sampleTournament();
    SaveTournament(db, broken, true);
    // The failed loads created no rows, so the next key is still id + 1.
    ASSERT_EQ(broken.glngCurrentTournamentID, id + 1);
    db.execute(QStringLiteral("UPDATE tblTournament SET TournamentName = NULL WHERE TournamentID = ?"), {id + 1});
    expectFailure(false, QStringLiteral("TournamentName"));
    // Nine paid places need more payout rows than the four stored, so the load fails with a
    // message that mentions payouts.
    db.execute(QStringLiteral("UPDATE tblTournament SET TournamentName = 'x', Numberpaid = 9 WHERE TournamentID = ?"),
               {id + 1});
    expectFailure(false, QStringLiteral("payout"));
    // The message quotes the value that cannot be read.
    db.execute(QStringLiteral("UPDATE tblTournament SET Numberpaid = 3, BlindsLevel = 70000 WHERE TournamentID = ?"),
               {id + 1});
    expectFailure(false, QStringLiteral("70000 is out of range"));
}

TEST_F(TournamentStoreTest, SavingATournamentThatIsGoneWritesNothing)
{
    OpenTournament t = sampleTournament();
    t.glngCurrentTournamentID = 5;
    // Key 5 does not exist. Saving with false fails instead of inserting a new tournament, and
    // every table stays empty.
    EXPECT_THROW(SaveTournament(db, t, false), DatabaseError);
    for (const char* table : {"tblTournament", "tblPayout", "tblAward", "tblLevel"})
        EXPECT_EQ(single(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).toInt(), 0) << table;
}

// The one writer of the entrants' and awards' rows writes those a change
// makes differ, adds those it makes, deletes those it takes away, and a new
// award keeps its new row's key, so the next change edits that row.
TEST_F(TournamentStoreTest, AChangeWritesTheRowsThatDifferAndDeletesThoseGone)
{
    OpenTournament t = savedSample();
    const Long id = t.glngCurrentTournamentID;
    // Wraps ChangeTournament so each step only edits the copy; the TournamentRows argument is
    // ignored here.
    const auto change = [&](const std::function<void(OpenTournament&)>& edit) {
        ChangeTournament(db, t, [&](OpenTournament& c, TournamentRows&) { edit(c); });
    };
    const auto stored = [&](const char* column, Long player) {
        return single(QStringLiteral("SELECT %1 FROM tblTournamentXPlayer WHERE PlayerID = ? AND TournamentID = ?")
                          .arg(QLatin1String(column)),
                      {player, id});
    };
    // savedSample appended Ann and then Bob, so they are entrants 1 and 2 in memory.
    const Long ann = t.gtypPlayers[1].PlayerID;
    const Long bob = t.gtypPlayers[2].PlayerID;
    change([](OpenTournament& c) { c.gtypPlayers[2].Seat = 9; });
    EXPECT_EQ(count(QStringLiteral("tblTournamentXPlayer"), id), 2);
    EXPECT_EQ(stored("Seat", bob).toInt(), 9);

    change([&](OpenTournament& c) { c.gtypPlayers.append(entrant(QStringLiteral("Cid"), 0, 2)); });
    EXPECT_EQ(count(QStringLiteral("tblTournamentXPlayer"), id), 3);
    change(
        [&](OpenTournament& c) { c.gtypPlayers.removeIf([&](const PlayerRecord& p) { return p.PlayerID == ann; }); });
    EXPECT_EQ(count(QStringLiteral("tblTournamentXPlayer"), id), 2);
    EXPECT_EQ(stored("count(*)", ann).toInt(), 0) << "her row is gone";

    change([](OpenTournament& c) { c.gtypAwards.append({0, 1, 5, QStringLiteral("Bounty on Bob"), 10, 1, 0}); });
    // The new award is the fourth, and the change gives it its row's key in t.
    const Long key = t.gtypAwards[4].AwardID;
    EXPECT_GT(key, 0);
    EXPECT_EQ(count(QStringLiteral("tblAward"), id), 4);
    change([](OpenTournament& c) { c.gtypAwards[4].AwardedToPlayerID = 8; });
    // Editing the award updates that row under its key; it does not add a new row.
    EXPECT_EQ(t.gtypAwards[4].AwardID, key);
    EXPECT_EQ(count(QStringLiteral("tblAward"), id), 4);
    EXPECT_EQ(single(QStringLiteral("SELECT AwardedToPlayerID FROM tblAward WHERE AwardID = ?"), {key}).toInt(), 8);
    // Removing the award from the list deletes its row, which brings the count back to 3.
    change([](OpenTournament& c) { c.gtypAwards.remove(4); });
    EXPECT_EQ(count(QStringLiteral("tblAward"), id), 3);
}

TEST_F(TournamentStoreTest, AChangeIsStoredWholeOrNotAtAll)
{
    OpenTournament t = savedSample();
    const Long id = t.glngCurrentTournamentID;
    auto seatedAt = [&](int seat) {
        return single(QStringLiteral("SELECT count(*) FROM tblTournamentXPlayer WHERE Seat = ?"), {seat}).toInt();
    };
    const auto seatAllAndEnterCid = [&] {
        // Returns ChangeTournament's result, which the second call expects to be true.
        return ChangeTournament(db, t, [&](OpenTournament& c, TournamentRows&) {
            c.gtypPlayers.append(entrant(QStringLiteral("Cid"), 0, 2));
            for (PlayerRecord& p : c.gtypPlayers)
                p.Seat = 7;
        });
    };

    // Ann's and Bob's rows are edited, then Cid's new row fails.
    db.execute(QStringLiteral("CREATE TRIGGER failing BEFORE INSERT ON tblTournamentXPlayer "
                              "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END"));
    // The trigger fails every insert, so Cid's row fails after Ann's and Bob's edits. The whole
    // change is undone.
    EXPECT_THROW(seatAllAndEnterCid(), DatabaseError);
    EXPECT_EQ(count(QStringLiteral("tblTournamentXPlayer"), id), 2);
    EXPECT_EQ(seatedAt(7), 0);
    // The edits were made on a copy, so t keeps two entrants and their old seats.
    EXPECT_EQ(t.gintPlayerCount(), 2);
    EXPECT_NE(t.gtypPlayers[1].Seat, 7);

    db.execute(QStringLiteral("DROP TRIGGER failing"));
    // Without the trigger, the same change stores all three rows with seat 7.
    EXPECT_TRUE(seatAllAndEnterCid());
    EXPECT_EQ(count(QStringLiteral("tblTournamentXPlayer"), id), 3);
    EXPECT_EQ(seatedAt(7), 3);
}

} // namespace

// A stored date comes back as it was stored whatever the zone the program
// runs in, also on a day whose midnight that zone skips.
struct ZoneAndDate {
    // The zone is the value put in TZ, and stored is the text written directly into the Date
    // column.
    const char* zone;
    const char* stored;
};

// Lets gtest print a parameter as its zone and stored text in failure messages.
void PrintTo(const ZoneAndDate& p, std::ostream* os) { *os << p.zone << ' ' << p.stored; }

class TournamentDateTest : public TournamentStoreTest, public ::testing::WithParamInterface<ZoneAndDate> {
protected:
    void SetUp() override
    {
        TournamentStoreTest::SetUp();
        // The old TZ is read before it is overwritten, so TearDown can restore it.
        zone = qgetenv("TZ");
        // Records whether TZ was set at all, so an unset TZ is unset again rather than set to an
        // empty value.
        hadZone = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", GetParam().zone);
        // tzset makes the C library reread TZ; without it the new zone would not take effect in
        // this process.
        tzset();
    }

    void TearDown() override
    {
        if (hadZone)
            qputenv("TZ", zone);
        else
            qunsetenv("TZ");
        // tzset again so later tests run in the restored zone.
        tzset();
        TournamentStoreTest::TearDown();
    }

    QByteArray zone;
    bool hadZone = false;
};

TEST_P(TournamentDateTest, ADateComesBackAsStoredAndAnInvalidOneIsNeverWritten)
{
    const QString stored = QString::fromLatin1(GetParam().stored);
    OpenTournament t = savedSample();
    // The date text is written straight into the column, bypassing SaveTournament.
    db.execute(QStringLiteral("UPDATE tblTournament SET \"Date\" = ?"), {stored});

    OpenTournament loaded;
    LoadTournament(db, loaded, t.glngCurrentTournamentID, false);
    const QDateTime date = loaded.gvarTournamentDate.toDateTime();
    // The date and time are compared with the text's own parts rather than as instants, so any
    // shift by the zone shows.
    EXPECT_EQ(date.date(), QDate::fromString(stored.left(10), Qt::ISODate));
    EXPECT_EQ(date.time(), QTime::fromString(stored.mid(11), Qt::ISODate));
    // Saving what was loaded must write back exactly the same text.
    SaveTournament(db, loaded, false);
    EXPECT_EQ(single(QStringLiteral("SELECT \"Date\" FROM tblTournament")).toString(), stored);

    // An invalid date is an error that names its column; nothing is written.
    loaded.gvarTournamentDate = QDateTime();
    loaded.gstrTournamentName = QStringLiteral("Renamed");
    try {
        SaveTournament(db, loaded, false);
        ADD_FAILURE() << "an invalid date was saved";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("Date"))) << e.text().toStdString();
    }
    // Neither the date nor the rename was written.
    EXPECT_EQ(single(QStringLiteral("SELECT \"Date\" FROM tblTournament")).toString(), stored);
    EXPECT_EQ(single(QStringLiteral("SELECT TournamentName FROM tblTournament")).toString(), t.gstrTournamentName);
}

INSTANTIATE_TEST_SUITE_P(Zones, TournamentDateTest,
                         ::testing::Values(ZoneAndDate {"America/Santiago", "2023-09-03 00:00:00"},
                                           ZoneAndDate {"America/Sao_Paulo", "2018-11-04 00:00:00"},
                                           ZoneAndDate {"UTC", "2024-05-17 19:30:05"}),
                         [](const auto& info) {
                             // gtest parameter names allow only letters, digits and underscores,
                             // so the part after the last slash is used: Santiago, Sao_Paulo and
                             // UTC.
                             return QString::fromLatin1(info.param.zone).section(u'/', -1).toStdString();
                         });
