/*
 * Runs a seating command on the copy a tournament change hands over, and marks the whole
 * tournament for storing only when the command reports changed entries.
 */
#include "core/floor/SeatingStore.h"

#include "core/store/OpenTournament.h"
#include "core/store/TournamentChange.h"

ChangedPlayers StoreSeatingChange(Database& db, OpenTournament& t,
                                  const std::function<ChangedPlayers(OpenTournament&)>& command)
{
    ChangedPlayers changed;
    ChangeTournament(db, t, [&](OpenTournament& copy, TournamentRows& rows) {
        changed = command(copy);
        // Nothing moved: nothing to store.
        rows.Whole = !changed.empty();
    });
    return changed;
}
