#pragma once

#include "core/platform/Database.h"
#include "core/store/KeyedRowWriter.h"
#include "core/store/OpenTournament.h"
#include "core/store/TournamentColumns.h"

// Writes the entrants' rows of a tournament as they stand, the way an
// earlier session left them, without the one door the program changes them
// through (ChangeTournament), which would number their places and settle
// their winnings on the way: for tests that start from stored rows.
inline void WriteEntrantRows(Database& db, const OpenTournament& t)
{
    Transaction transaction(db);
    KeyedRowWriter rows(db, EntrantColumns().table, {QStringLiteral("PlayerID"), QStringLiteral("TournamentID")},
                        QStringList {QStringLiteral("TournamentID")} + WrittenColumns(EntrantColumns()));
    for (const PlayerRecord& p : t.gtypPlayers)
        rows.write({p.PlayerID, t.glngCurrentTournamentID},
                   QVariantList {t.glngCurrentTournamentID} + WrittenValues(EntrantColumns(), p));
    transaction.commit();
}
