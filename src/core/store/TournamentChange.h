#pragma once

#include "core/platform/ModelTypes.h"

#include <functional>
#include <set>

class Database;
class OpenTournament;

// What a change of the open tournament tells the one writer of its rows. The
// entrants and awards the change adds, alters or takes away are found by the
// writer itself (against the tournament as it was), so no row can be left
// out; the change says only what the writer cannot see.
struct TournamentRows {
    // The players the change is made for at the director's word (the one
    // eliminated or un-eliminated, the winner, who collects a bounty, whose
    // winnings are typed): their winnings moving is what was asked, and is
    // not told.
    std::set<Long> Named;
    // The tournament's own rows too (settings, payouts, awards written
    // anew, levels: SaveTournament), a new tournament's with IsNew.
    bool Whole = false;
    bool IsNew = false;
    // Rows of other tables stored with the change (a league membership);
    // never the tournament's own.
    std::function<void(Database&)> Besides;
};

// Changes the open tournament all or nothing, the only way its entrants'
// and awards' rows are written: change works on a copy (its players' typed
// winnings as held, KeepPayoutsAsHeld), the players out then take their
// places and winnings as the field and the pool now stand (FollowField), and
// every row that differs from the tournament as it was is written (rows of
// entrants and awards gone are deleted) inside one transaction; only when
// that commits does the copy take the tournament's place. On a failure the
// DatabaseError goes on to the caller and both the database and the
// tournament are as they were.
//
// Before anything is written, a change that leaves winnings typed below a
// place short asks the director (ShortWinningsQuestion); without Yes nothing
// changes and the result is false. Once stored, the director is told of
// winnings that moved for players the change does not name.
bool ChangeTournament(Database& db, OpenTournament& t,
                      const std::function<void(OpenTournament&, TournamentRows&)>& change);
