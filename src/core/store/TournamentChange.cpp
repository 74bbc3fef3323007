#include "core/store/TournamentChange.h"

#include "core/platform/Database.h"
#include "core/platform/Prompter.h"
#include "core/store/FinishingPlaces.h"
#include "core/store/OpenTournament.h"
#include "core/store/ProgramSettings.h"
#include "core/store/TournamentStore.h"

#include <utility>

void ChangeTournament(Database& db, OpenTournament& t, const std::function<void(OpenTournament&)>& change)
{
    OpenTournament copy = t;
    Transaction transaction(db);
    change(copy);
    std::set<long> rows;
    const QList<MovedWinnings> moved = FollowField(t, copy, rows);
    SaveTournamentPlayers(db, copy, rows);
    transaction.commit();
    t = std::move(copy);
    if (const auto told = MovedWinningsMessage(moved, programSettings().gstrMoneyFormat))
        prompter().message(*told);
}
