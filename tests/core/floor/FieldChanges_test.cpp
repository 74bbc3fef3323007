#include "FieldBuilder.h"
#include "LetteredLeague.h"
#include "core/floor/Elimination.h"
#include "core/floor/FloorEntries.h"
#include "core/floor/PlayerLookup.h"
#include "core/floor/TournamentEntrants.h"
#include "core/store/OpenTournament.h"
#include "core/store/ProgramSettings.h"
#include "core/store/TournamentStore.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace {

// Players A..P of one league, entered at 100 each into a tournament paying
// three places 50/30/20 % of the pool with 10/8/6 points, a point for every
// player and a point a position; rebuys of 100 at any time.
class FieldChanges : public LetteredLeagueTest {
protected:
    void SetUp() override
    {
        LetteredLeagueTest::SetUp();
        t.gstrTournamentName = QStringLiteral("Late Registration");
        t.gintPlayersPerTable = 9;
        t.gdblBuyin = 100;
        t.gdblRebuyAmount = 100;
        PayPercentages(t, {0, 50, 30, 20}, {0, 10, 8, 6});
        t.gintAllowRebuys = 1;
        t.gintUseAutoPointsAll = 1;
        t.gdblAutoPointsAllPlayers = 1;
        t.gintUseAutoPointsbyPosition = 1;
        t.gdblAutoPointsByPositionFactor = 1;
        SaveTournament(db, t, true);
    }

    std::optional<QString> change(const QString& name, bool entered)
    {
        return ApplyEntrantChanges(db, t, {{ids.value(name), name, entered}}, true);
    }
    // Out, eliminated by killer when one is named (the one asked about the
    // bounty on him too), or back in.
    auto eliminate(const QString& name, const QString& killer = {})
    {
        const KillAnswer answer
            = killer.isEmpty() ? KillAnswer {KillAnswer::Skipped, 0} : KillAnswer {KillAnswer::Chosen, index(killer)};
        EliminationResult result;
        ChangeTournament(db, t, [&](OpenTournament& c, TournamentRows& rows) {
            result = EliminatePlayer(
                c, PlayerIndexByID(c, ids.value(name)), !killer.isEmpty(), [&](const KillQuestion&) { return answer; },
                rows);
        });
        LoadTournament(db, t, t.glngCurrentTournamentID, true);
        return result.Outcome;
    }

    // "A5 B4:80/9" for every player out, by place: place, then money and
    // points when there are any; ":k2" for kills.
    static QString field(const OpenTournament& of)
    {
        return EntrantsText(of, true, [](const PlayerRecord& p) {
            return p.Kills != 0 ? QStringLiteral(":k%1").arg(p.Kills) : QString();
        });
    }
    // The field as stored.
    QString storedField()
    {
        OpenTournament reloaded = t;
        LoadTournament(db, reloaded, t.glngCurrentTournamentID, false);
        return field(reloaded);
    }
};

// Each step: "+X" enters X, "-X" eliminates X ("-X/Y": Y eliminated him,
// with kills tracked), "xX" takes X out, "<X" un-eliminates X, "$X" is a
// rebuy of X.
struct FieldCase {
    const char* what;
    const char* start; // the players entered first
    const char* steps;
    const char* field; // as FieldChanges::field writes it, after the steps
    QStringList told; // the players told of, by name, their winnings moved
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.what; }

class FieldChangeTable : public FieldChanges, public ::testing::WithParamInterface<FieldCase> { };

TEST_P(FieldChangeTable, PlacesAndWinningsFollowTheFieldAndUnEliminationTakesBackWhatIsHeld)
{
    const FieldCase& c = GetParam();
    for (const QChar name : QString::fromLatin1(c.start))
        ASSERT_EQ(change(name, true), std::nullopt);
    prompts.messages.clear();
    for (const QString& step : QString::fromLatin1(c.steps).split(u' ', Qt::SkipEmptyParts)) {
        SCOPED_TRACE(step.toStdString());
        const QString name = step.mid(1, 1);
        switch (step[0].toLatin1()) {
        case '+':
            ASSERT_EQ(change(name, true), std::nullopt);
            break;
        case 'x':
            ASSERT_EQ(change(name, false), std::nullopt);
            break;
        case '-':
            ASSERT_EQ(eliminate(name, step.mid(3)), EliminationResult::Eliminated);
            break;
        case '<':
            ASSERT_EQ(eliminate(name), EliminationResult::UnEliminated);
            break;
        case '$':
            ChangeTournament(db, t,
                             [&](OpenTournament& c, TournamentRows&) { ASSERT_TRUE(RebuyPlayer(c, index(name))); });
            break;
        }
        ASSERT_EQ(storedField(), field(t));
    }
    EXPECT_EQ(field(t), QString::fromLatin1(c.field));
    QStringList told;
    for (const QString& message : prompts.messages)
        for (const QString& line : message.split(u'\n').mid(1))
            told << line.section(u',', 0, 0);
    EXPECT_EQ(told, c.told) << prompts.messages.join(u'\n').toStdString();

    // Un-eliminating every player, the latest out first, takes back exactly
    // what each holds: nothing is left.
    while (true) {
        long latest = 0;
        Integer place = 0;
        for (long i = 1; i <= t.gintPlayerCount(); ++i)
            if (t.gtypPlayers[i].Finish > 1 && (place == 0 || t.gtypPlayers[i].Finish < place))
                place = t.gtypPlayers[latest = i].Finish;
        if (latest == 0)
            break;
        ASSERT_EQ(eliminate(t.gtypPlayers[latest].PlayerName), EliminationResult::UnEliminated);
    }
    for (const PlayerRecord& p : t.gtypPlayers) {
        EXPECT_EQ(p.Finish, 0) << p.PlayerName.toStdString();
        EXPECT_EQ(p.Payout, 0) << p.PlayerName.toStdString();
        EXPECT_EQ(p.Points, 0) << p.PlayerName.toStdString();
        EXPECT_EQ(p.Kills, 0) << p.PlayerName.toStdString();
    }
    EXPECT_EQ(storedField(), field(t));
}

// Two players pay 200: 100/60/40; three 300: 150/90/60; four 400:
// 200/120/80; five 500: 250/150/100; six 600 (and a rebuy 700): 300/180/120
// (350/210/140). Points: 10/8/6 for the paid places, one for everybody, and
// one a position (the first of n out: 1, the winner: n).
INSTANTIATE_TEST_SUITE_P(
    WhilePlacesAreHeld, FieldChangeTable,
    ::testing::Values(
        FieldCase {"a late entry after one out", "ABCD", "-A +E -B", "A5:0/2 B4:0/3 C0 D0 E0", {}},
        FieldCase {"a late entry after two out", "ABCDE", "-A -B +F +G -C", "A7:0/2 B6:0/3 C5:0/4 D0 E0 F0 G0", {}},
        FieldCase {
            "a late entry after a paid place", "ABCD", "-A -B +E", "A5:0/2 B4:0/3 C0 D0 E0", {QStringLiteral("B")}},
        FieldCase {"a rebuy after a paid place",
                   "ABCDEF",
                   "-A -B -C -D $E",
                   "A6:0/2 B5:0/3 C4:0/4 D3:140/11 E0 F0",
                   {QStringLiteral("D")}},
        FieldCase {
            "a removal of a player still in", "ABCDE", "-A -B xC", "A4:0/2 B3:80/9 D0 E0", {QStringLiteral("B")}},
        FieldCase {"a removal of a finished player", "ABCDE", "-A/C -B/C xA", "B4:0/2 C0:k1 D0 E0", {}},
        FieldCase {
            "a removal of a paid player", "ABCDE", "-A -B -C/D xC", "A4:0/2 B3:80/9 D0 E0", {QStringLiteral("B")}},
        FieldCase {
            "a removal of a player still in, two left", "ABC", "-A xC", "A2:60/10 B1:100/13", {QStringLiteral("B")}},
        FieldCase {"a player put back while entered", "ABC", "-A/B +A", "A3:60/8 B0:k1 C0", {}}),
    [](const auto& info) {
        QString name = QString::fromLatin1(info.param.what);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z]")), QString());
        return name.toStdString();
    });

// The director is told each moved player's place now, the place before,
// and the winnings now before those held, in the money format.
TEST_F(FieldChanges, TheMovedWinningsMessageSaysEachPlaceAndAmountNowThenBefore)
{
    const auto linesAfter = [this](const std::function<void()>& steps) {
        prompts.messages.clear();
        steps();
        QStringList lines;
        for (const QString& message : prompts.messages)
            lines << message.split(u'\n').mid(1);
        return lines;
    };
    for (const QChar name : QStringLiteral("ABCDE"))
        ASSERT_EQ(change(name, true), std::nullopt);
    eliminate(QStringLiteral("A"));
    eliminate(QStringLiteral("B"));
    eliminate(QStringLiteral("C"), QStringLiteral("D"));
    // Five players: $250/150/100, C 3rd. Taken out, B moves up from 4th.
    EXPECT_EQ(linesAfter([&] { ASSERT_EQ(change(QStringLiteral("C"), false), std::nullopt); }),
              QStringList {QStringLiteral("B, 3rd (was 4th): $80 instead of $0")});
    // A rebuy adds $100 to the $400: 3rd pays $100.
    EXPECT_EQ(linesAfter([&] {
                  ChangeTournament(db, t, [&](OpenTournament& c, TournamentRows&) {
                      ASSERT_TRUE(RebuyPlayer(c, index(QStringLiteral("D"))));
                  });
              }),
              QStringList {QStringLiteral("B, 3rd: $100 instead of $80")});
}

TEST_F(FieldChanges, OnceTheWinnerIsDecidedAnEntryIsRefusedAndNothingChanges)
{
    for (const QChar name : QStringLiteral("ABC"))
        ASSERT_EQ(change(name, true), std::nullopt);
    eliminate(QStringLiteral("A"));
    eliminate(QStringLiteral("B"));
    const QString decided = field(t);
    ASSERT_EQ(decided, QStringLiteral("A3:60/8 B2:90/11 C1:150/14"));
    EXPECT_EQ(change(QStringLiteral("D"), true), WinnerDecidedMessage());
    EXPECT_EQ(ApplyEntrantChanges(db, t, {{ids.value("D"), "D", true}, {ids.value("A"), "A", true}}, true),
              WinnerDecidedMessage());
    EXPECT_EQ(field(t), decided);
    EXPECT_EQ(storedField(), decided);
}

} // namespace
