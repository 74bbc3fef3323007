/*
 * Keeps awards and kill credits in step with the players. takeBack is the one path that detaches
 * an award from its holder, and GiveAwardToPlayer, RevokeBounty and RevokePlayerAwards all go
 * through it, so a holder's Points lose the award's points before any reassignment. Kills move
 * only through RecordKill and UndoKill, and each re-credit undoes the earlier one first. Player
 * and award indexes start at 1, and a PlayerIndexByID result of 0 means no such player.
 */
#include "core/floor/AwardBookkeeping.h"

#include "core/floor/PlayerLookup.h"
#include "core/store/Awards.h"
#include "core/store/OpenTournament.h"
#include "core/store/Winnings.h"

namespace {

// Frees the award: its money and points leave its holder.
void takeBack(OpenTournament& t, long award, long holder)
{
    AwardRecord& a = t.gtypAwards[award];
    // The award's points leave the holder before the link is cleared, and SettleWinnings then runs
    // for the holder with the award already freed.
    t.gtypPlayers[holder].Points -= a.Points;
    a.AwardedToPlayerID = 0;
    SettleWinnings(t, holder);
}

} // namespace

void GiveAwardToPlayer(OpenTournament& t, long PlayerIndex, long AwardIndex, TournamentRows& rows)
{
    if (!t.gtypAwards.contains(AwardIndex) || !t.gtypPlayers.contains(PlayerIndex))
        return;
    AwardRecord& a = t.gtypAwards[AwardIndex];
    // A holder lookup of 0 skips the take-back. That covers an award that is free and one whose
    // holder is no longer listed, so the award's points start only on the new player.
    if (const long holder = PlayerIndexByID(t, a.AwardedToPlayerID))
        takeBack(t, AwardIndex, holder);
    PlayerRecord& p = t.gtypPlayers[PlayerIndex];
    a.AwardedToPlayerID = p.PlayerID;
    p.Points += a.Points;
    SettleWinnings(t, PlayerIndex);
    // The player's id is recorded so the change it runs in stores his row.
    rows.Named.insert(p.PlayerID);
}

void RecordKill(OpenTournament& t, long KillerIndex, long PlayerIndex)
{
    if (!t.gtypPlayers.contains(KillerIndex) || !t.gtypPlayers.contains(PlayerIndex) || KillerIndex == PlayerIndex)
        return;
    if (t.gtypPlayers[PlayerIndex].EliminatedByPlayerID != 0)
        UndoKill(t, PlayerIndex);
    PlayerRecord& killer = t.gtypPlayers[KillerIndex];
    killer.Kills += 1;
    t.gtypPlayers[PlayerIndex].EliminatedByPlayerID = killer.PlayerID;
}

void UndoKill(OpenTournament& t, long PlayerIndex)
{
    if (!t.gtypPlayers.contains(PlayerIndex))
        return;
    PlayerRecord& p = t.gtypPlayers[PlayerIndex];
    const long killer = PlayerIndexByID(t, p.EliminatedByPlayerID);
    // The Kills > 0 test keeps the count from dropping below 0 when the link and the count
    // disagree.
    if (killer != 0 && t.gtypPlayers[killer].Kills > 0)
        t.gtypPlayers[killer].Kills -= 1;
    p.EliminatedByPlayerID = 0;
}

long RevokeBounty(OpenTournament& t, long PlayerIndex)
{
    if (!t.gtypPlayers.contains(PlayerIndex))
        return 0;
    const long award = FindBountyAward(t, t.gtypPlayers[PlayerIndex].PlayerID);
    if (award == 0)
        return 0;
    // An award with no listed holder returns 0, the same result as having no bounty at all.
    const long holder = PlayerIndexByID(t, t.gtypAwards[award].AwardedToPlayerID);
    if (holder != 0)
        takeBack(t, award, holder);
    return holder;
}

bool RevokePlayerAwards(OpenTournament& t, long PlayerIndex)
{
    if (!t.gtypPlayers.contains(PlayerIndex))
        return false;
    const Long id = t.gtypPlayers[PlayerIndex].PlayerID;
    for (long a = 1; a <= t.gintAwardCount(); ++a)
        if (t.gtypAwards[a].AwardedToPlayerID == id)
            takeBack(t, a, PlayerIndex);
    return true;
}

QString NoPlayerSelectedMessage() { return QStringLiteral("No player selected."); }

QString GetPlayerName(const OpenTournament& t, Long PlayerID)
{
    const long i = PlayerIndexByID(t, PlayerID);
    return i != 0 ? t.gtypPlayers[i].PlayerName : QString();
}

void ClearAwardRecipients(OpenTournament& t)
{
    for (long a = 1; a <= t.gintAwardCount(); ++a)
        t.gtypAwards[a].AwardedToPlayerID = 0;
}
