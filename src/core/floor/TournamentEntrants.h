#pragma once

#include "core/floor/EliminationQuestions.h"
#include "core/platform/ModelTypes.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

class Database;
class OpenTournament;

// Entering league members into the open tournament and taking them out.
// Each routine is one change of the tournament (ChangeTournament): a
// failure, raised as DatabaseError, leaves the database and the tournament
// as they were.

// The ticks and unticks of the players window: every player entered (unless
// he already is) or taken out, in order. A player entered stands last,
// unseated and still in; with AutoBuyin he has paid the tournament's buy-in
// and holds its chips; when no bounty rests on him yet, the tournament's
// automatic bounty type decides: 2 puts the default bounty on him, 1 asks
// first ("Bounty?"), anything else none. A player taken out loses his
// result: the kill credited for his elimination and the bounty on him are
// taken back (the bounty goes with him), the players he eliminated keep
// their places with no eliminator, whoever gets each bounty he held is asked
// again (skipped, it goes back to the prize pool: the award is deleted), and
// his other awards become free again. The players out before him move up a
// place; when that leaves one player in, he wins, asked about only when a
// bounty rests on him. Entrants come back in their load order.
struct EntrantChange {
    Long PlayerID = 0;
    QString PlayerName;
    bool Entered = false; // true: enter him; false: take him out
};

// The answers to those questions, asked before anything is stored.
struct EntrantAnswers {
    std::vector<bool> Bounties; // "Bounty?", in the order asked
    std::vector<KillAnswer> Holders; // who gets a bounty, in the order asked
};

// Asks the questions the changes raise, in order, without changing the
// tournament: the default bounty for a player entered (askBounty, by name)
// and who gets a bounty (askHolder, with the players it offers). Nothing
// when a bounty question is cancelled.
std::optional<EntrantAnswers> AskEntrantQuestions(const OpenTournament& t, const QList<EntrantChange>& changes,
                                                  const std::function<bool(const QString&)>& askBounty,
                                                  const AskKillerAmong& askHolder);

// Makes the changes with the answers given. Refused by the message returned,
// with nothing stored or asked, when the buy-ins or the bounties would take
// the money taken in or the awards past what sums of money keep to the cent
// (Total::Ceiling), and, for any entry, once the winner was decided before
// the changes (WinnerDecidedMessage); refused with an empty message when the
// director declines a change that leaves typed winnings short. Once stored,
// the director is told when the bounties just put on players leave the
// places short (EntrantBountiesMessage).
[[nodiscard]] std::optional<QString> ApplyEntrantChanges(Database& db, OpenTournament& t,
                                                         const QList<EntrantChange>& changes, bool AutoBuyin,
                                                         const EntrantAnswers& answers = {});

// Deleting a member while a tournament is open: out of the tournament, as
// ApplyEntrantChanges takes him out, and out of the current league, in one
// change. False when the director declines it (typed winnings short).
bool RemovePlayerFromTourneyAndLeague(Database& db, OpenTournament& t, Long PlayerID,
                                      const EntrantAnswers& answers = {});

// A player's new name reaches his entry, and the bounty on him described by
// his old name (BountyDescription) takes the new one.
void RenameEntrant(OpenTournament& t, Long PlayerID, const QString& OldName, const QString& NewName);

// Why no player can be entered once the winner is decided, and how to go on.
QString WinnerDecidedMessage();

// What taking the player out of the tournament would cost him, for the
// question asked first: his place and winnings, the bounties and kills he
// holds, and what follows; none when he is still in and holds none of them.
std::optional<QString> ResultToLose(const OpenTournament& t, Long PlayerID, const QString& moneyFormat);
