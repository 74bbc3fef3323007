/*
 * Plays out money the director decides by hand, namely eliminations, removals, typed winnings,
 * chops and award edits, through the same question and save functions the windows use, in a league
 * of lettered players. Each case applies its pay settings and awards, saves the tournament, enters
 * its players, then runs its steps one by one through step. After each step the tournament is
 * reloaded from the database and compared with the one in memory, and every payout is checked to
 * be non-negative and the total paid to stay within the money taken in plus what was typed above
 * the places. At the end the entrants text, the awards text and the gists of every question,
 * refusal and message collected in asked are compared with the case.
 */
#include "FieldBuilder.h"
#include "LetteredLeague.h"
#include "WizardFormBuilder.h"
#include "core/floor/AwardBookkeeping.h"
#include "core/floor/Elimination.h"
#include "core/floor/EliminationQuestions.h"
#include "core/floor/FloorEntries.h"
#include "core/floor/PlayerLookup.h"
#include "core/floor/SeatingEngine.h"
#include "core/floor/TournamentEntrants.h"
#include "core/setup/Estimates.h"
#include "core/setup/WizardAwards.h"
#include "core/store/MoneyClaims.h"
#include "core/store/MoneyRules.h"
#include "core/store/OpenTournament.h"
#include "core/store/Payouts.h"
#include "core/store/ProgramSettings.h"
#include "core/store/TournamentChange.h"
#include "core/store/TournamentStore.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace {

// Money the director decides by hand, played out as the windows do it, in a
// league of players A..P; every step stored and read back.
//
// Steps: "-X" eliminates X ("-X/Y": Y eliminated him and collects the
// bounty on him); "<X" un-eliminates X; "xX" takes X out of the tournament
// ("xX/Y": Y is awarded the bounties he held, "xX/": skipped); "{xA,+U}" is
// one OK of the players window; "$X=140" types X's winnings ("!X=140" as
// an older build stored them, without the typed part); "chop" chops
// the pot in the set-up wizard and finishes it; "aX=Award" gives X the
// award; "e:Award=40/10" edits the award's money and points in the wizard,
// "d:Award" deletes it there; "cX" clears X's awards. Award names spell
// blanks as "_". Every question is answered Yes.
struct MoneyCase {
    // Printed for the case, and with only its letters kept it becomes the test name.
    const char* what;
    // Applied to t before the bounty players are set and the tournament is first saved.
    std::function<void(OpenTournament&)> settings;
    const char* entered; // the players entered first, each bought in
    const char* steps;
    const char* stored; // the entrants as stored after the steps (MoneyByHand::rows)
    const char* awards; // the awards as stored after the steps
    QStringList asked; // what each question and refusal asked or told, shortened (MoneyByHand::gist)
};

// Lets gtest show a case by its description.
void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.what; }

class MoneyByHand : public LetteredLeagueTest, public ::testing::WithParamInterface<MoneyCase> {
protected:
    // Nine players at a buy-in of 50 put $450 in, eight $400; ten a table seats them all at one
    // table.
    void SetUp() override
    {
        LetteredLeagueTest::SetUp();
        t.gstrTournamentName = QStringLiteral("Final table");
        t.gintPlayersPerTable = 10;
        t.gdblBuyin = 50;
        t.gblnOnBreak = false;
        t.ResetLevels();
        t.gintBlindsLevel = 1;
        // A point a position: the winner of nine earns 9, the first out 1.
        t.gintUseAutoPointsbyPosition = 1;
        t.gdblAutoPointsByPositionFactor = 1;
    }
    // Turns underscores into blanks and returns the first award with that description, counting
    // from 1, or 0 when none matches.
    long awardNamed(const OpenTournament& of, QString name) const
    {
        name.replace(u'_', u' ');
        for (long a = 1; a <= of.gintAwardCount(); ++a)
            if (of.gtypAwards[a].Description == name)
                return a;
        return 0;
    }
    // Every question is answered Yes; what it asked is kept.
    void answer(const QString& question)
    {
        asked << gist(question);
        prompts.answers.push_back(Prompter::Answer::Yes);
    }
    // The amounts a text names and the first words, enough to tell the
    // questions apart.
    static QString gist(const QString& text)
    {
        QStringList amounts;
        // Matches amounts with thousands groups and cents, such as "$1,250.50".
        for (const auto& m : QRegularExpression(QStringLiteral("\\$\\d+(,\\d{3})*(\\.\\d+)?")).globalMatch(text))
            amounts << m.captured();
        return text.section(u' ', 0, 2) + QStringLiteral(" | ") + amounts.join(u' ');
    }

    // The kill questions are asked on t before the change, then ReplayKillAnswers gives
    // EliminatePlayer the same answers inside ChangeTournament; with no eliminator named the
    // question is skipped and no kills are tracked.
    void eliminate(const QString& name, const QString& by)
    {
        const long i = index(name);
        const bool track = !by.isEmpty();
        const auto answers = AskEliminationQuestions(t, i, track, [&](const KillQuestion& q, auto&&...) {
            asked << gist(q.Message);
            return by.isEmpty() ? KillAnswer {KillAnswer::Skipped, 0} : KillAnswer {KillAnswer::Chosen, index(by)};
        });
        ASSERT_TRUE(answers);
        // An un-elimination that leaves typed winnings short asks first.
        prompts.answers = {Prompter::Answer::Yes};
        ChangeTournament(db, t, [&](OpenTournament& c, TournamentRows& rows) {
            EliminatePlayer(c, i, track, ReplayKillAnswers(*answers), rows);
        });
        // Reloads only the players from the database after the change.
        LoadTournament(db, t, t.glngCurrentTournamentID, true);
    }
    void entrants(const QList<EntrantChange>& changes, const QString& holder)
    {
        // The players window asks first what a player taken out loses.
        for (const EntrantChange& c : changes)
            if (const auto lost = ResultToLose(t, c.PlayerID, QStringLiteral("$#,##0")); lost && !c.Entered)
                asked << lost->section(QStringLiteral(" Taken out"), 0, 0);
        const auto answers = AskEntrantQuestions(
            t, changes, [](const QString&) { return false; },
            [&](const KillQuestion& q, const OpenTournament& field, auto&&...) {
                asked << gist(q.Message);
                return holder.isEmpty() ? KillAnswer {KillAnswer::Skipped, 0}
                                        : KillAnswer {KillAnswer::Chosen, PlayerIndexByID(field, ids.value(holder))};
            });
        ASSERT_TRUE(answers);
        // A refusal is recorded as a gist too, e.g. "The winner of | ".
        if (const auto refused = ApplyEntrantChanges(db, t, changes, true, *answers))
            asked << gist(*refused);
    }
    void type(const QString& name, double payout)
    {
        const long i = index(name);
        // A question about the typed amount is recorded and answered Yes before the change; when
        // there is none, the change is made without one.
        if (const auto question = WinningsQuestion(t, i, QString::number(payout), QStringLiteral("$#,##0")))
            answer(*question);
        // The points stay as they are, so only the winnings change.
        const double points = t.gtypPlayers[i].Points;
        ChangeTournament(
            db, t, [&](OpenTournament& c, TournamentRows& rows) { ManualAdjustPayout(c, i, payout, points, rows); });
    }
    // The chop as the payouts page makes it: the places still played for
    // split evenly among the players still in, then Finish.
    void chop()
    {
        WizardForm form = WizardFormOf(t);
        // For example, five left with places paid still open are split among those five.
        const int left = int(PlayersStillIn(t).size());
        const int places = ChopPlacesPaid(t.gintNumberPaid, left);
        form.Payouts = ReshapePayoutRows(form.Payouts, places, false, t, t.gintPayAsPercentages);
        ASSERT_TRUE(ChopPot(form.Payouts, left));
        form.Index[QStringLiteral("cmbNumPaid")] = places - 1;
        SaveWizardForm(db, t, form);
    }
    // gtypAwards counts from 1 while the wizard's award list counts from 0, hence a - 1; columns 4
    // and 5 of a row hold its money and points as text.
    void editAward(const QString& award, double payout, double points, bool remove)
    {
        WizardForm form = WizardFormOf(t);
        const long a = awardNamed(t, award);
        ASSERT_GT(a, 0);
        if (remove) {
            // Deleting first asks DeleteAwardQuestion, recorded and answered Yes; an empty list
            // sets AwardPlaceholder.
            answer(DeleteAwardQuestion(form.Awards[a - 1], t, QStringLiteral("$#,##0")));
            form.Awards.removeAt(a - 1);
            form.AwardPlaceholder = form.Awards.isEmpty();
        } else {
            form.Awards[a - 1][4] = QString::number(payout);
            form.Awards[a - 1][5] = QString::number(points);
        }
        SaveWizardForm(db, t, form);
    }

    void step(const QString& s)
    {
        if (s == QLatin1String("chop"))
            return chop();
        const QString name = s.mid(1, 1);
        // With no '/' indexOf gives -1, so after is the whole step; it is only used when the step
        // contains '/'. "xX/" leaves it empty, and the bounty is skipped.
        const QString after = s.mid(s.indexOf(u'/') + 1);
        switch (s[0].toLatin1()) {
        case '-':
            return eliminate(name, s.contains(u'/') ? after : QString());
        case '<':
            return eliminate(name, {});
        case 'x':
            return entrants({{ids.value(name), name, false}}, s.contains(u'/') ? after : QString());
        case '{': {
            QList<EntrantChange> changes;
            // "{xA,+U}" becomes "xA" and "+U": the first character says taken out or entered, the
            // second is the name.
            for (const QString& c : s.mid(1, s.size() - 2).split(u','))
                changes.append({ids.value(c.mid(1)), c.mid(1), c[0] == u'+'});
            return entrants(changes, {});
        }
        case '$':
            return type(name, s.section(u'=', 1).toDouble());
        case '!':
            // Typed by a build that kept no typed part: only the winnings.
            db.execute(QStringLiteral("UPDATE tblTournamentXPlayer SET Payout = ?, TypedPayout = NULL, TypedDeal = "
                                      "NULL WHERE PlayerID = ?"),
                       {s.section(u'=', 1).toDouble(), ids.value(name)});
            LoadTournament(db, t, t.glngCurrentTournamentID, false);
            return;
        case 'a': {
            // The award name follows '='; an unknown name gives award 0.
            const long a = awardNamed(t, s.section(u'=', 1));
            ChangeTournament(
                db, t, [&](OpenTournament& c, TournamentRows& rows) { GiveAwardToPlayer(c, index(name), a, rows); });
            return;
        }
        case 'e':
        case 'd': {
            // "e:High_Hand=40/10" gives award "High_Hand", money 40 and points 10; "d:High_Hand"
            // has no '=', so both read as 0 and are ignored by the delete.
            const QString award = s.mid(2).section(u'=', 0, 0);
            const QString money = s.section(u'=', 1);
            return editAward(award, money.section(u'/', 0, 0).toDouble(), money.section(u'/', 1).toDouble(),
                             s[0] == u'd');
        }
        case 'c':
            ChangeTournament(db, t, [&](OpenTournament& c, TournamentRows& rows) {
                RevokePlayerAwards(c, index(name));
                // Adds the player's ID to rows.Named as part of the same change.
                rows.Named.insert(ids.value(name));
            });
            return;
        default:
            // An unknown step fails fatally, and ASSERT_NO_FATAL_FAILURE in the test stops the
            // case there.
            FAIL() << "no such step";
        }
    }

    // "A1:140/9~-24*<B" for every entrant, by place (still in last): place,
    // then winnings and points, what was typed by hand (~), a deal (*) and
    // who eliminated him (<).
    static QString rows(const OpenTournament& of)
    {
        return EntrantsText(of, false, [&of](const PlayerRecord& p) {
            QString marks;
            // Example: E out 5th, where the place pays 50, typed at 20 shows as "~-30".
            if (p.TypedPayout != 0)
                marks += QStringLiteral("~%1").arg(p.TypedPayout);
            if (p.TypedDeal)
                marks += u'*';
            if (p.EliminatedByPlayerID != 0)
                marks += u'<' + GetPlayerName(of, p.EliminatedByPlayerID);
            return marks;
        });
    }
    // "Bounty on C:25/2@B" for every award (@- when nobody holds it).
    static QString awards(const OpenTournament& of)
    {
        QStringList parts;
        for (const AwardRecord& a : of.gtypAwards) {
            const QString holder = GetPlayerName(of, a.AwardedToPlayerID);
            parts << QStringLiteral("%1:%2/%3@%4")
                         .arg(a.Description)
                         .arg(a.Payout)
                         .arg(a.Points)
                         .arg(holder.isEmpty() ? QStringLiteral("-") : holder);
        }
        // Sorted so the text does not depend on the order of the awards.
        parts.sort();
        return parts.join(u' ');
    }
    OpenTournament stored()
    {
        // A copy reloaded from the database with a whole load, to compare what was stored with
        // what is in memory.
        OpenTournament reloaded = t;
        LoadTournament(db, reloaded, t.glngCurrentTournamentID, false);
        return reloaded;
    }

    QStringList asked;
};

TEST_P(MoneyByHand, WhatTheDirectorDecidesIsWhatIsPaidAndNoMoneyIsMade)
{
    const MoneyCase& c = GetParam();
    c.settings(t);
    // A bounty's player is the last letter of its description: "Bounty on C" goes to C.
    for (AwardRecord& a : t.gtypAwards)
        if (a.IsBounty == 1)
            a.BountyPlayerID = ids.value(a.Description.right(1));
    SaveTournament(db, t, true);
    QList<EntrantChange> first;
    for (const QChar name : QString::fromLatin1(c.entered))
        first.append({ids.value(name), name, true});
    // All the first players are entered in one change.
    ASSERT_EQ(ApplyEntrantChanges(db, t, first, true), std::nullopt);

    for (const QString& s : QString::fromLatin1(c.steps).split(u' ', Qt::SkipEmptyParts)) {
        SCOPED_TRACE(s.toStdString());
        // Cleared before each step so only that step's messages are added to asked.
        prompts.messages.clear();
        ASSERT_NO_FATAL_FAILURE(step(s));
        for (const QString& told : prompts.messages)
            asked << gist(told);
        const OpenTournament now = stored();
        ASSERT_EQ(rows(now).toStdString(), rows(t).toStdString());
        ASSERT_EQ(awards(now).toStdString(), awards(t).toStdString());
        // Paid: never below 0, and never beyond the money taken in and what
        // the director typed above it.
        double paid = 0;
        // Only amounts typed above a place raise the limit: B typed 187 for a place paying 163
        // adds 24.
        double typedAbove = 0;
        for (const PlayerRecord& p : now.gtypPlayers) {
            EXPECT_GE(p.Payout, 0) << p.PlayerName.toStdString();
            paid += Cents(p.Payout);
            typedAbove += Cents(std::max(p.TypedPayout, 0.0));
        }
        EXPECT_LE(paid, Cents(MoneyTakenIn(now)) + typedAbove) << rows(now).toStdString();
    }
    EXPECT_EQ(rows(t).toStdString(), c.stored);
    EXPECT_EQ(awards(t).toStdString(), c.awards);
    EXPECT_EQ(asked, c.asked);
}

// Nine players, $450 in, eight places paid.
void payPercentagesOfNine(OpenTournament& t)
{
    // Places 1 to 8 come to 100 %: 30 + 20 + 12 + 8 + four of 7.5; no points for places, and index
    // 0 is unused.
    PayPercentages(t, {0, 30, 20, 12, 8, 7.5, 7.5, 7.5, 7.5}, std::vector<Single>(9, 0));
}
void payAmounts(OpenTournament& t, const std::vector<double>& amounts)
{
    // The first amount is a 0 for the unused index 0, so {0, 160, 100, 70, 60, 50, 10} pays six
    // places; the count is set before RedimPayouts and the amounts are filled after it.
    t.gintPayAsPercentages = OpenTournament::PayFixedAmounts;
    t.gintNumberPaid = Integer(amounts.size() - 1);
    t.RedimPayouts();
    for (std::size_t k = 0; k < amounts.size(); ++k)
        t.gdblPayout[long(k)] = amounts[k];
}
// Eight players, $400 in, three places 50/30/20 %.
void payThreeOfEight(OpenTournament& t) { PayPercentages(t, {0, 50, 30, 20}, {0, 0, 0, 0}); }
// Eight players, $400 in, four places 40/30/20/10 % of the pool less the
// High Hand of $20 (5 points) and a bounty of $10 (2 points) on C.
void payFourWithAwards(OpenTournament& t)
{
    // Both awards are taken out of the pool before the four places are paid.
    PayPercentages(t, {0, 40, 30, 20, 10}, {0, 0, 0, 0, 0});
    t.gtypAwards.append({0, 0, 0, QStringLiteral("High Hand"), 20, 5, 0});
    t.gtypAwards.append({0, 1, 0, QStringLiteral("Bounty on C"), 10, 2, 0});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyByHand,
    ::testing::Values(
        MoneyCase {"a chop after paid places, in percentages",
                   payPercentagesOfNine,
                   "ABCDEFGHI",
                   "-I -H -G -F chop -E -D -C -B",
                   "A1:70/9 B2:70/8 C3:70/7 D4:69/6 E5:69/5 F6:34/4 G7:34/3 H8:34/2 I9:0/1",
                   "",
                   {}},
        MoneyCase {"a chop after paid places, in amounts",
                   [](OpenTournament& t) {
                       // Places 1 to 5 pay 135 + 90 + 54 + 36 + 34 = 349, which the chop splits
                       // among the five still in as 69.8 each.
                       payAmounts(t, {0, 135, 90, 54, 36, 34, 34, 34, 33});
                   },
                   "ABCDEFGHI",
                   "-I -H -G -F chop -E -D -C -B",
                   "A1:69.8/9 B2:69.8/8 C3:69.8/7 D4:69.8/6 E5:69.8/5 F6:34/4 G7:34/3 H8:33/2 I9:0/1",
                   "",
                   {}},
        MoneyCase {"winnings typed below the place, then a removal, an Un-Eliminate and an elimination",
                   [](OpenTournament& t) {
                       // The six places add up to the $450 taken in; E, out 5th, holds 50, so
                       // typing 20 stores ~-30 and frees 30.
                       payAmounts(t, {0, 160, 100, 70, 60, 50, 10});
                   },
                   "ABCDEFGHI",
                   "-I -H -G -F -E $E=20 xH <E -E",
                   "E5:20/4~-30 F6:10/3 G7:0/2 I8:0/1 A0 B0 C0 D0",
                   "",
                   {QStringLiteral("H went out 8th."), QStringLiteral("Winnings typed by | $0 $30 $30 $0")}},
        MoneyCase {"winnings typed below the place by an older build, then a removal",
                   [](OpenTournament& t) {
                       // The same pay and steps as the case above with the winnings written
                       // without a typed part; the stored result must be the same.
                       payAmounts(t, {0, 160, 100, 70, 60, 50, 10});
                   },
                   "ABCDEFGHI",
                   "-I -H -G -F -E !E=20 xH",
                   "E5:20/4~-30 F6:10/3 G7:0/2 I8:0/1 A0 B0 C0 D0",
                   "",
                   {QStringLiteral("H went out 8th.")}},
        MoneyCase {"winnings typed below and above the places, then an Un-Eliminate and the elimination again",
                   [](OpenTournament& t) {
                       // The eight places add up to $450; A typed 140 is 24 below first place's
                       // 164, and B typed 187 is 24 above second place's 163.
                       payAmounts(t, {0, 164, 163, 40, 30, 20, 13, 10, 10});
                   },
                   "ABCDEFGHI",
                   "-I -H -G -F -E -D -C -B $A=140 $B=187 <B -B",
                   "A1:140/9~-24 B2:187/8~24 C3:40/7 D4:30/6 E5:20/5 F6:13/4 G7:10/3 H8:10/2 I9:0/1",
                   "",
                   {QStringLiteral("Winnings typed by | $0 $24 $24 $0")}},
        MoneyCase {
            "a deal typed for the three players still in, played out",
            payThreeOfEight,
            "ABCDEFGH",
            "-H -G -F -E -D chop $A=140 $B=130 $C=130 -C -B",
            "A1:140/8~140* B2:130/7~130* C3:130/6~130* D4:0/5 E5:0/4 F6:0/3 G7:0/2 H8:0/1",
            "",
            {QStringLiteral("With what the | $267 $407 $400"), QStringLiteral("With what the | $134 $404 $400")}},
        MoneyCase {"a held award edited in the set-up, then cleared",
                   payFourWithAwards,
                   "ABCDEFGH",
                   "-H -G -F -E -D aD=High_Hand e:High_Hand=40/10 cD",
                   "D4:35/5 E5:0/4 F6:0/3 G7:0/2 H8:0/1 A0 B0 C0",
                   "Bounty on C:10/2@- High Hand:40/10@-",
                   {QStringLiteral("These winnings moved | $75 $57")}},
        MoneyCase {"a held bounty edited in the set-up, then its holder placed and back in play",
                   payFourWithAwards,
                   "ABCDEFGH",
                   "-H -G -F -C/B e:Bounty_on_C=25/2 -E -D -A <A",
                   "D3:71/6 E4:36/5 C5:0/4<B F6:0/3 G7:0/2 H8:0/1 A0 B0:25/2",
                   "Bounty on C:25/2@B High Hand:20/5@-",
                   {QStringLiteral("C has a | "), QStringLiteral("These winnings moved | $25 $10")}},
        MoneyCase {"a held award deleted in the set-up",
                   payFourWithAwards,
                   "ABCDEFGH",
                   "-H -G -F -E aE=High_Hand d:High_Hand -D -C -B",
                   "A1:156/8 B2:117/7 C3:78/6 D4:39/5 E5:0/4 F6:0/3 G7:0/2 H8:0/1",
                   "Bounty on C:10/2@-",
                   {QStringLiteral("High Hand, held | $20"), QStringLiteral("These winnings moved | $0 $20"),
                    QStringLiteral("C has a | ")}},
        MoneyCase {"a player who won a bounty taken out, the bounty awarded again",
                   payFourWithAwards,
                   "ABCDEFGH",
                   "-H -C/B -G/B xB/A",
                   "G5:0/3 C6:0/2 H7:0/1 A0:10/2 D0 E0 F0",
                   "Bounty on C:10/2@A High Hand:20/5@-",
                   {QStringLiteral("C has a | "), QStringLiteral("Please select the | "),
                    QStringLiteral("B is still in and holds $10 of winnings, with the bounty on C and 2 kills."),
                    QStringLiteral("B, taken out | "), QStringLiteral("These winnings moved | $10 $0")}},
        MoneyCase {"a player who won a bounty taken out, the bounty back in the prize pool",
                   payFourWithAwards,
                   "ABCDEFGH",
                   "-H -G -F -E -C/B -D/B xB/",
                   "A1:132/7 D2:99/6 C3:66/5 E4:33/4 F5:0/3 G6:0/2 H7:0/1",
                   "High Hand:20/5@-",
                   {QStringLiteral("C has a | "), QStringLiteral("Please select the | "),
                    QStringLiteral("B is still in and holds $10 of winnings, with the bounty on C and 2 kills."),
                    QStringLiteral("B, taken out | "),
                    QStringLiteral("These winnings moved | $132 $0 $99 $74 $66 $37 $33 $0")}},
        MoneyCase {
            "players taken out so that one is left, a bounty on him",
            payFourWithAwards,
            "ABCDEFGH",
            "-H -G -F -E -D -B xA/B",
            "C1:128/7<B B2:106/8 D3:64/5 E4:32/4 F5:0/3 G6:0/2 H7:0/1",
            "Bounty on C:10/2@B High Hand:20/5@-",
            {QStringLiteral("C has a | "), QStringLiteral("These winnings moved | $128 $0 $106 $74 $64 $37 $32 $0")}},
        MoneyCase {"the winner taken out with a late entry in the same change, then alone",
                   payThreeOfEight,
                   "ABCD",
                   "-D -C -B {xA,+U} xA",
                   "B1:75/3 C2:45/2 D3:30/1",
                   "",
                   {QStringLiteral("A won this tournament and holds $100 of winnings."),
                    QStringLiteral("The winner of | "),
                    QStringLiteral("A won this tournament and holds $100 of winnings."),
                    QStringLiteral("These winnings moved | $75 $60 $45 $40 $30 $0")}}),
    [](const auto& info) {
        // Keeps only the letters of the description, so "a chop after paid places, in amounts"
        // becomes "achopafterpaidplacesinamounts".
        QString name = QString::fromLatin1(info.param.what);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z]")), QString());
        return name.toStdString();
    });

} // namespace
