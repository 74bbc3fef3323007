#pragma once

#include "core/platform/ModelTypes.h"

#include <QList>
#include <QString>
#include <optional>

class Database;
class OpenTournament;

// Entering league members into the open tournament and taking them out.
// Each routine works on a copy of the tournament inside one transaction and
// puts the copy in place only once everything is stored: a failure, raised
// as DatabaseError, leaves the database and the tournament as they were.

// Adds the player as a new last entrant, unseated and still playing; a
// player already entered stays as he is, his entry whole, and nothing is
// asked. With AutoBuyin he has paid the tournament's buy-in and holds its
// chips. When no bounty rests on him yet, the tournament's automatic bounty
// type decides: 2 puts the default bounty on him, 1 asks first ("Bounty?"),
// anything else none. Refused by name, with nothing stored or asked, when
// the buy-in or the bounty would take the money taken in or the awards past
// what sums of money keep to the cent (Total::Ceiling), and once the winner
// is decided (WinnerDecidedMessage). Once stored, the director is told when
// the bounties just put on players leave the places short
// (EntrantBountiesMessage); likewise below. The players already out then
// hold the places of the larger field (ChangeTournament).
[[nodiscard]] std::optional<QString> AddPlayerToTourney(Database& db, OpenTournament& t, Long PlayerID,
                                                        const QString& PlayerName, bool AutoBuyin);

// Deleting a member while a tournament is open: out of the tournament (the
// kill credited for his elimination and the bounty on him are taken back,
// and the bounty goes with him; the awards he holds become free again), out
// of the current league, and the tournament saved. The players out after
// him move up a place (ChangeTournament).
void RemovePlayerFromTourneyAndLeague(Database& db, OpenTournament& t, Long PlayerID);

// The ticks and unticks of the players window: every player entered (unless
// he already is) or taken out, as RemovePlayerFromTourneyAndLeague takes him
// out, in order; then the tournament saved and its entrants read back.
struct EntrantChange {
    Long PlayerID = 0;
    QString PlayerName;
    bool Entered = false; // true: enter him; false: take him out
};
// Refused as AddPlayerToTourney is, for all the changes together.
[[nodiscard]] std::optional<QString> ApplyEntrantChanges(Database& db, OpenTournament& t,
                                                         const QList<EntrantChange>& changes, bool AutoBuyin);

// A player's new name reaches his entry too.
void RenameEntrant(OpenTournament& t, Long PlayerID, const QString& NewName);

// Why no player can be entered once the winner is decided, and how to go on.
QString WinnerDecidedMessage();

// What taking the player out of the tournament would cost him, for the
// question asked first: his place and winnings, and what follows; none when
// he is still in and holds no winnings.
std::optional<QString> ResultToLose(const OpenTournament& t, Long PlayerID, const QString& moneyFormat);
