/*
 * Eliminates and un-eliminates entrants. EliminatePlayer uses what EntryOptions offers for the
 * player to choose between eliminate and unEliminate. Eliminating first asks the kill and bounty
 * question through the caller's AskKiller, and a cancel returns before the record is touched. It
 * then gives the next place, settles points and money and frees the seat, and at place 2 makes the
 * one player left the winner. Un-eliminating undoes those steps through restore. Each entrant
 * whose record changes is added to rows.Named.
 */
#include "core/floor/Elimination.h"

#include "core/floor/AwardBookkeeping.h"
#include "core/floor/EntryOptions.h"
#include "core/floor/FloorEntries.h"
#include "core/store/Awards.h"
#include "core/store/OpenTournament.h"
#include "core/store/Winnings.h"

namespace {

// The one player still in, or 0 when there is none or more than one.
long lastOneStanding(const OpenTournament& t)
{
    long found = 0;
    for (long i = 1; i <= t.gintPlayerCount(); ++i) {
        if (t.gtypPlayers[i].Finish != 0)
            continue;
        // A second player with no place means more than one is still in, so the scan stops with 0.
        if (found != 0)
            return 0;
        found = i;
    }
    return found;
}

EliminationResult eliminate(OpenTournament& t, long index, bool trackKills, const AskKiller& ask, TournamentRows& rows)
{
    // Counted before this player gets a place. For example, with 9 entrants of whom 3 are out,
    // finished is 3 and the place given below is 9 - 3 = 6.
    const Integer finished = NumberFinished(t);
    // The question comes before any change, so a cancel leaves the tournament exactly as it was.
    if (CheckAwardBountyAndKill(t, index, false, trackKills, ask, rows))
        return {EliminationResult::Cancelled, 0, 0};

    PlayerRecord& p = t.gtypPlayers[index];
    p.Finish = static_cast<Integer>(t.gintPlayerCount() - finished);
    // Called after Finish is set, so the points and money are those of the new place.
    SetPlayerWinnings(t, index, false);
    p.Table = 0;
    p.Seat = 0;
    p.Moved = false;
    rows.Named.insert(p.PlayerID);

    EliminationResult result {EliminationResult::Eliminated, p.Finish, 0};
    // Place 2 is given only when two were left, so lastOneStanding normally finds the other one.
    // His place 1 is set before his bounty question and his winnings.
    if (p.Finish == 2) {
        if (const long winner = lastOneStanding(t)) {
            t.gtypPlayers[winner].Finish = 1;
            CheckAwardBountyAndKill(t, winner, true, trackKills, ask, rows);
            SetPlayerWinnings(t, winner, false);
            rows.Named.insert(t.gtypPlayers[winner].PlayerID);
            result.Winner = winner;
        }
    }
    return result;
}

// Back into play: the kill, the place's points and money, and the bounty
// his elimination paid (its holder expects that) are taken back.
void restore(OpenTournament& t, long index, TournamentRows& rows)
{
    // Order matters here. Points are taken back while Finish still holds the place, so they match
    // what SetPlayerWinnings added. Only then is the place cleared and the winnings settled again,
    // which removes the place money.
    UndoKill(t, index);
    SetPlayerWinnings(t, index, true);
    t.gtypPlayers[index].Finish = 0;
    SettleWinnings(t, index);
    // RevokeBounty gives the index of the bounty's holder, or 0 when there is none.
    if (const long holder = RevokeBounty(t, index))
        rows.Named.insert(t.gtypPlayers[holder].PlayerID);
    rows.Named.insert(t.gtypPlayers[index].PlayerID);
}

EliminationResult unEliminate(OpenTournament& t, long index, TournamentRows& rows)
{
    const Integer finished = NumberFinished(t);
    const Integer place = t.gtypPlayers[index].Finish;
    // The place-2 check is skipped because the winner is counted as finished. With 9 entrants all
    // placed, the latest place by the formula below is 9 - 9 + 1 = 1, and 2 would be refused.
    if (place == 2) {
        // The winner comes back with place 2, his own bounty and any kill
        // booked on him undone, so that un-eliminating retraces every step.
        for (long w = 1; w <= t.gintPlayerCount(); ++w)
            if (t.gtypPlayers[w].Finish == 1)
                restore(t, w, rows);
    } else if (place > t.gintPlayerCount() - finished + 1) {
        // Only the latest place given may come back. With 9 entrants and 4 placed, that place is 9
        // - 4 + 1 = 6, so a player holding 7 is refused.
        return {EliminationResult::Refused, 0, 0};
    }
    restore(t, index, rows);
    return {EliminationResult::UnEliminated, 0, 0};
}

} // namespace

std::optional<KillQuestion> KillQuestionFor(const OpenTournament& t, long index, bool isWinner, bool trackKills)
{
    if (!t.gtypPlayers.contains(index))
        return std::nullopt;
    const PlayerRecord& p = t.gtypPlayers[index];
    KillQuestion q {index, isWinner, FindBountyAward(t, p.PlayerID), {}};
    // A bounty overrides the skip: it is asked about even for the winner or with kill tracking
    // off.
    bool skip = isWinner || !trackKills;
    if (q.BountyAward > 0) {
        q.Message
            = p.PlayerName + QStringLiteral(" has a bounty assigned to him/her.  Who should be awarded the bounty?");
        skip = false;
    } else {
        q.Message = QStringLiteral("Please select the player who eliminated ") + p.PlayerName + u'?';
    }
    if (skip)
        return std::nullopt;
    return q;
}

QList<long> KillCandidates(const OpenTournament& t, const KillQuestion& q, bool showAll)
{
    QList<long> players;
    for (long i = 1; i <= t.gintPlayerCount(); ++i) {
        // The winner stays in his own list, so he can be chosen for his own bounty.
        if (i == q.PlayerIndex && !q.IsWinner)
            continue;
        const Integer finish = t.gtypPlayers[i].Finish;
        // Finish 0 or 1 means still in or the winner; showAll adds everyone already placed.
        if (showAll || finish == 0 || finish == 1)
            players.append(i);
    }
    return players;
}

bool CheckAwardBountyAndKill(OpenTournament& t, long index, bool isWinner, bool trackKills, const AskKiller& ask,
                             TournamentRows& rows)
{
    const std::optional<KillQuestion> q = KillQuestionFor(t, index, isWinner, trackKills);
    if (!q)
        return false;
    const KillAnswer answer = ask(*q);
    switch (answer.Kind) {
    // The bounty goes to the chosen player first, then the kill is recorded against the player
    // going out.
    case KillAnswer::Chosen:
        if (q->BountyAward > 0)
            GiveAwardToPlayer(t, answer.PlayerIndex, q->BountyAward, rows);
        RecordKill(t, answer.PlayerIndex, index);
        return false;
    case KillAnswer::Skipped:
        return false;
    case KillAnswer::Cancelled:
        break;
    }
    return true;
}

EliminationResult EliminatePlayer(OpenTournament& t, long index, bool trackKills, const AskKiller& ask,
                                  TournamentRows& rows)
{
    // An index not in the tournament gives the default NoPlayer result and changes nothing.
    if (!t.gtypPlayers.contains(index))
        return {};
    const EntryOffer offer = EntryOptions(t, t.gtypPlayers[index]);
    if (offer.Eliminate)
        return eliminate(t, index, trackKills, ask, rows);
    if (offer.UnEliminate)
        return unEliminate(t, index, rows);
    return {EliminationResult::NotOffered, 0, 0};
}

QString CannotUnEliminateMessage()
{
    return QStringLiteral("You cannot Un-Eliminate this player because other players have been eliminated since this "
                          "player was.  To Un-Eliminate this player, you must first Un-Eliminate all players who have "
                          "been eliminated after this player, working your way backwards.");
}
