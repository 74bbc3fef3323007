#include "core/floor/TournamentEntrants.h"

#include "core/floor/AwardBookkeeping.h"
#include "core/floor/FloorEntries.h"
#include "core/floor/PlayerLookup.h"
#include "core/floor/SeatingEngine.h"
#include "core/platform/Database.h"
#include "core/platform/Prompter.h"
#include "core/store/Awards.h"
#include "core/store/FinishingPlaces.h"
#include "core/store/LeaguePlayers.h"
#include "core/store/MoneyClaims.h"
#include "core/store/MoneyFormat.h"
#include "core/store/MoneyRules.h"
#include "core/store/OpenTournament.h"
#include "core/store/Payouts.h"
#include "core/store/ProgramSettings.h"
#include "core/store/TournamentChange.h"
#include "core/store/TournamentStore.h"

#include <QSet>
#include <functional>
#include <memory>

namespace {

// The questions of the changes, as they come: askers that record them, or
// answers given again.
struct EntrantQuestions {
    std::function<bool(const QString& PlayerName)> Bounty;
    AskKiller Holder;
};

bool isEntrant(const OpenTournament& t, Long PlayerID) { return PlayerIndexByID(t, PlayerID) != 0; }

bool isBounty(const AwardRecord& a) { return a.IsBounty == 1 && a.BountyPlayerID != 0; }

// Takes the player out; false when a bounty question is cancelled. Whoever
// is awarded a bounty again is told of, as everyone whose money moves.
bool removeEntrant(OpenTournament& t, Long PlayerID, const AskKiller& askHolder)
{
    TournamentRows told;
    const QString name = GetPlayerName(t, PlayerID);
    if (const long index = PlayerIndexByID(t, PlayerID)) {
        // His elimination is undone for the others: the kill it gave and the
        // bounty on him go back.
        UndoKill(t, index);
        RevokeBounty(t, index);
        t.gtypPlayers.remove(index);
    }
    // The players he eliminated keep their places, eliminated by nobody.
    for (PlayerRecord& p : t.gtypPlayers)
        if (p.EliminatedByPlayerID == PlayerID)
            p.EliminatedByPlayerID = 0;

    // Nobody can win a bounty on a player who is not playing.
    t.gtypAwards.removeIf(
        [&](const AwardRecord& a) { return a.BountyPlayerID == PlayerID && a.AwardedToPlayerID == 0; });

    // A bounty he won is won again, by whom the director names; skipped, it
    // goes back to the prize pool. His other awards are free to be won again.
    for (long a = 1; a <= t.gintAwardCount();) {
        AwardRecord& award = t.gtypAwards[a];
        if (award.AwardedToPlayerID != PlayerID) {
            ++a;
            continue;
        }
        award.AwardedToPlayerID = 0;
        if (!isBounty(award)) {
            ++a;
            continue;
        }
        // Offered as at the bounty target's elimination: not to himself,
        // unless he won.
        KillQuestion q;
        q.PlayerIndex = PlayerIndexByID(t, award.BountyPlayerID);
        q.IsWinner = q.PlayerIndex != 0 && t.gtypPlayers[q.PlayerIndex].Finish == 1;
        q.BountyAward = a;
        const QString target = GetPlayerName(t, award.BountyPlayerID);
        q.Message = QStringLiteral("%1, taken out of the tournament, held the %2.  Who should be awarded the bounty?")
                        .arg(name, target.isEmpty() ? award.Description : QStringLiteral("bounty on ") + target);
        const KillAnswer answer = askHolder(q);
        if (answer.Kind == KillAnswer::Cancelled)
            return false;
        if (answer.Kind == KillAnswer::Chosen && t.gtypPlayers.contains(answer.PlayerIndex)) {
            GiveAwardToPlayer(t, answer.PlayerIndex, a, told);
            ++a;
        } else {
            t.gtypAwards.remove(a);
        }
    }
    return true;
}

// Adds the player as the last entrant, and the bounty on him when one is
// wanted; true when a bounty was added (as the last award). The callers
// leave out a player already entered, whose entry stays whole.
bool enterPlayer(OpenTournament& t, Long PlayerID, const QString& PlayerName, bool AutoBuyin,
                 const std::function<bool(const QString&)>& askBounty)
{
    PlayerRecord& entrant = t.gtypPlayers.append();
    entrant.PlayerName = PlayerName;
    entrant.PlayerID = PlayerID;
    if (AutoBuyin) {
        entrant.TotalBuyin = t.gdblBuyin;
        entrant.TotalChipValue = t.gdblBuyinChipValue;
    }
    if (FindBountyAward(t, PlayerID) != 0)
        return false;
    if (t.gintAutoBountyType != 2 && !(t.gintAutoBountyType == 1 && askBounty(PlayerName)))
        return false;
    AwardRecord& bounty = t.gtypAwards.append();
    bounty.IsBounty = 1;
    bounty.BountyPlayerID = PlayerID;
    bounty.Description = BountyDescription(PlayerName);
    bounty.Payout = t.gdblAutoBountyDollars;
    bounty.Points = t.gdblAutoBountyPoints;
    return true;
}

// The changes on the tournament in memory; the players entered with a bounty
// and still in are counted in bountied. False when a question is cancelled.
bool planChanges(OpenTournament& t, const QList<EntrantChange>& changes, bool AutoBuyin, const EntrantQuestions& ask,
                 QSet<Long>& bountied)
{
    const bool decided = WinnerDecided(t);
    for (const EntrantChange& change : changes) {
        if (change.Entered) {
            if (isEntrant(t, change.PlayerID))
                continue;
            if (enterPlayer(t, change.PlayerID, change.PlayerName, AutoBuyin, ask.Bounty))
                bountied.insert(change.PlayerID);
        } else {
            if (!removeEntrant(t, change.PlayerID, ask.Holder))
                return false;
            bountied.remove(change.PlayerID);
        }
    }
    // A field left with one player in and the rest out has its winner: he
    // is asked about as the winner of the last elimination is. The players
    // whose money that moves are told of, the change being a removal.
    const QList<long> in = PlayersStillIn(t);
    TournamentRows told;
    if (!decided && in.size() == 1 && t.gintPlayerCount() > 1) {
        if (CheckAwardBountyAndKill(t, in.first(), true, false, ask.Holder, told))
            return false;
    }
    OrderEntrants(t);
    return true;
}

// Bounties put on players as they were entered are weighed once they are
// stored: the director is told when they are what leaves the places short.
void tellBounties(const OpenTournament& t, int bounties)
{
    if (bounties < 1)
        return;
    if (const auto text
        = EntrantBountiesMessage(t, bounties, bounties * t.gdblAutoBountyDollars, programSettings().gstrMoneyFormat))
        prompter().message(*text);
}

// What the changes are refused by, before anything is stored or asked, when
// the money taken in or the awards, with the buy-ins and automatic bounties
// the new entrants bring (a bounty that would be asked for counted), would
// pass what sums of money keep to the cent; and any entry once the winner
// is decided.
std::optional<QString> refusedEntrants(const OpenTournament& t, const QList<EntrantChange>& changes, bool AutoBuyin)
{
    QSet<Long> out;
    QSet<Long> in;
    for (const EntrantChange& change : changes) {
        if (change.Entered)
            in.insert(change.PlayerID);
        else if (!in.remove(change.PlayerID))
            out.insert(change.PlayerID);
    }
    OpenTournament after = t;
    after.gtypPlayers.removeIf([&](const PlayerRecord& p) { return out.contains(p.PlayerID); });
    after.gtypAwards.removeIf(
        [&](const AwardRecord& a) { return out.contains(a.BountyPlayerID) && a.AwardedToPlayerID == 0; });
    in.removeIf([&](Long PlayerID) { return isEntrant(after, PlayerID); });
    // Decided before the changes: a winner taken out in them makes room for
    // the runner-up, not for a player who never played.
    if (!in.isEmpty() && WinnerDecided(t))
        return WinnerDecidedMessage();
    for (const Long PlayerID : in) {
        PlayerRecord& entrant = after.gtypPlayers.append();
        entrant.PlayerID = PlayerID;
        if (AutoBuyin)
            entrant.TotalBuyin = t.gdblBuyin;
        if ((t.gintAutoBountyType == 1 || t.gintAutoBountyType == 2) && FindBountyAward(after, PlayerID) == 0) {
            AwardRecord& bounty = after.gtypAwards.append();
            bounty.IsBounty = 1;
            bounty.BountyPlayerID = PlayerID;
            bounty.Payout = t.gdblAutoBountyDollars;
        }
    }
    const QString what = in.size() > 1 ? QStringLiteral("These entries") : QStringLiteral("This entry");
    const QString& money = programSettings().gstrMoneyFormat;
    if (auto refused = RefuseSumPastCeiling(MoneyTakenIn(after), what, QStringLiteral("the money taken in"), money))
        return refused;
    return RefuseSumPastCeiling(AwardMoney(after), what, QStringLiteral("the awards total"), money);
}

// Answers given again in the order they were asked; a question past them is
// skipped.
EntrantQuestions replay(const EntrantAnswers& answers)
{
    auto next = std::make_shared<std::size_t>(0);
    return {
        [bounties = answers.Bounties, next](const QString&) { return *next < bounties.size() && bounties[(*next)++]; },
        ReplayKillAnswers(answers.Holders)};
}

// The changes stored with the answers, and Besides in the same change; false
// when the director declines them.
bool storeChanges(Database& db, OpenTournament& t, const QList<EntrantChange>& changes, bool AutoBuyin,
                  const EntrantAnswers& answers, const std::function<void(Database&)>& besides)
{
    QSet<Long> bountied;
    bool stored = false;
    RaiseAsDatabaseError([&] {
        stored = ChangeTournament(db, t, [&](OpenTournament& copy, TournamentRows& rows) {
            bountied.clear();
            planChanges(copy, changes, AutoBuyin, replay(answers), bountied);
            rows.Besides = besides;
        });
    });
    if (stored)
        tellBounties(t, int(bountied.size()));
    return stored;
}

} // namespace

std::optional<EntrantAnswers> AskEntrantQuestions(const OpenTournament& t, const QList<EntrantChange>& changes,
                                                  const std::function<bool(const QString&)>& askBounty,
                                                  const AskKillerAmong& askHolder)
{
    EntrantAnswers answers;
    OpenTournament scratch = t;
    QSet<Long> bountied;
    const EntrantQuestions recording {[&](const QString& PlayerName) {
                                          answers.Bounties.push_back(askBounty(PlayerName));
                                          return answers.Bounties.back();
                                      },
                                      [&](const KillQuestion& q) {
                                          answers.Holders.push_back(askHolder(q, scratch,
                                                                              KillCandidates(scratch, q, false),
                                                                              KillCandidates(scratch, q, true)));
                                          return answers.Holders.back();
                                      }};
    if (!planChanges(scratch, changes, false, recording, bountied))
        return std::nullopt;
    return answers;
}

std::optional<QString> ApplyEntrantChanges(Database& db, OpenTournament& t, const QList<EntrantChange>& changes,
                                           bool AutoBuyin, const EntrantAnswers& answers)
{
    if (auto refused = refusedEntrants(t, changes, AutoBuyin))
        return refused;
    if (!storeChanges(db, t, changes, AutoBuyin, answers, {}))
        return QString();
    return std::nullopt;
}

bool RemovePlayerFromTourneyAndLeague(Database& db, OpenTournament& t, Long PlayerID, const EntrantAnswers& answers)
{
    const Long league = t.glngCurrentLeagueID;
    return storeChanges(db, t, {{PlayerID, GetPlayerName(t, PlayerID), false}}, false, answers,
                        [=](Database& d) { RemovePlayerFromLeague(d, league, PlayerID); });
}

void RenameEntrant(OpenTournament& t, Long PlayerID, const QString& OldName, const QString& NewName)
{
    for (PlayerRecord& entrant : t.gtypPlayers)
        if (entrant.PlayerID == PlayerID)
            entrant.PlayerName = NewName;
    for (AwardRecord& a : t.gtypAwards)
        if (a.BountyPlayerID == PlayerID && a.Description == BountyDescription(OldName))
            a.Description = BountyDescription(NewName);
}

QString WinnerDecidedMessage()
{
    return QStringLiteral("The winner of this tournament is decided, so no player can be entered now. To enter a "
                          "player who came late, first un-eliminate the players back to the place where the player "
                          "belongs, the latest out first (un-eliminating place 2 brings the winner back into play "
                          "too); then enter the player.");
}

std::optional<QString> ResultToLose(const OpenTournament& t, Long PlayerID, const QString& moneyFormat)
{
    for (const PlayerRecord& p : t.gtypPlayers) {
        if (p.PlayerID != PlayerID)
            continue;
        const bool paid = RoundCents(p.Payout) > 0;
        QStringList bounties;
        for (const AwardRecord& a : t.gtypAwards)
            if (a.AwardedToPlayerID == PlayerID && isBounty(a))
                bounties << GetPlayerName(t, a.BountyPlayerID);
        if (p.Finish == 0 && !paid && bounties.isEmpty() && p.Kills == 0)
            return std::nullopt;
        QString text = p.PlayerName;
        if (p.Finish == 1)
            text += QStringLiteral(" won this tournament");
        else if (p.Finish != 0)
            text += QStringLiteral(" went out %1").arg(PlaceText(p.Finish));
        else
            text += QStringLiteral(" is still in");
        if (paid)
            text += QStringLiteral(" and holds %1 of winnings").arg(FormatMoney(p.Payout, moneyFormat));
        QStringList held;
        if (!bounties.isEmpty())
            held << (bounties.size() == 1 ? QStringLiteral("the bounty on ") : QStringLiteral("the bounties on "))
                    + bounties.join(QStringLiteral(", "));
        if (p.Kills != 0)
            held << (p.Kills == 1 ? QStringLiteral("1 kill") : QStringLiteral("%1 kills").arg(p.Kills));
        if (!held.isEmpty())
            text += (paid ? QStringLiteral(", with ") : QStringLiteral(", holding "))
                + held.join(QStringLiteral(" and "));
        text += QStringLiteral(". Taken out, the player's result is deleted");
        if (p.Finish == 1)
            text += QStringLiteral(" and the players out move up a place, the runner-up winning, their winnings "
                                   "with them");
        else if (p.Finish != 0)
            text += QStringLiteral(", the kill and any bounty of the elimination are taken back, and the players out "
                                   "before the player move up a place, their winnings with them");
        if (p.Kills != 0)
            text += QStringLiteral("; the players the player eliminated keep their places, eliminated by nobody");
        if (!bounties.isEmpty())
            text += QStringLiteral("; who is awarded each bounty the player holds is asked again (skipped, it goes "
                                   "back to the prize pool)");
        return text + u'.';
    }
    return std::nullopt;
}
