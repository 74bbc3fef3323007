/*
 * Stores one change of the open tournament in a single transaction. ChangeTournament gives the
 * caller's change a copy whose payouts are already calculated and held, then checks with the
 * director if typed winnings fall short. It then stores either the whole tournament
 * (SaveTournament) or just its awards, and always its entrants. writeEntrants and writeAwards find
 * what to write by comparing each record's written column values with the tournament as it was.
 * The copy takes the tournament's place only after the transaction commits.
 */
#include "core/store/TournamentChange.h"

#include "core/platform/Database.h"
#include "core/platform/Prompter.h"
#include "core/store/FinishingPlaces.h"
#include "core/store/KeyedRowWriter.h"
#include "core/store/Nz.h"
#include "core/store/OpenTournament.h"
#include "core/store/Payouts.h"
#include "core/store/ProgramSettings.h"
#include "core/store/TournamentColumns.h"
#include "core/store/TournamentStore.h"
#include "core/store/Winnings.h"

#include <QHash>
#include <utility>

namespace {

// The entrants whose stored columns differ from the tournament as it was,
// or who are new; and the rows of those gone.
void writeEntrants(Database& db, const OpenTournament& before, const OpenTournament& after)
{
    // A tournament just made has no rows yet.
    QHash<Long, QVariantList> was;
    // Old values are compared only when the ids match. After SaveTournament has given a new
    // tournament its key, the ids differ, so every entrant is written and none is deleted.
    if (before.glngCurrentTournamentID == after.glngCurrentTournamentID)
        for (const PlayerRecord& p : before.gtypPlayers)
            was.insert(p.PlayerID, WrittenValues(EntrantColumns(), p));
    const Long id = after.glngCurrentTournamentID;
    KeyedRowWriter rows(db, EntrantColumns().table, {QStringLiteral("PlayerID"), QStringLiteral("TournamentID")},
                        QStringList {QStringLiteral("TournamentID")} + WrittenColumns(EntrantColumns()));
    for (const PlayerRecord& p : after.gtypPlayers) {
        QVariantList values = WrittenValues(EntrantColumns(), p);
        const auto stored = was.constFind(p.PlayerID);
        // Both lists come from WrittenValues, which converts each value to its column's written
        // type, so an unchanged player compares equal and costs no write.
        const bool same = stored != was.constEnd() && *stored == values;
        was.remove(p.PlayerID);
        if (!same)
            rows.write({p.PlayerID, id}, QVariantList {id} + values);
    }
    // What is left in was are the players the change took out; their rows for this tournament are
    // deleted.
    for (auto gone = was.constBegin(); gone != was.constEnd(); ++gone)
        db.execute(QStringLiteral("DELETE FROM tblTournamentXPlayer WHERE PlayerID = ? AND TournamentID = ?"),
                   {gone.key(), id});
}

// The awards that differ from the tournament as it was, or are new (a new
// one takes its row's key), and the rows of those gone.
void writeAwards(Database& db, const OpenTournament& before, OpenTournament& after)
{
    QHash<Long, QVariantList> was;
    for (const AwardRecord& a : before.gtypAwards)
        if (a.AwardID != 0)
            was.insert(a.AwardID, WrittenValues(AwardColumns(), a));
    for (AwardRecord& a : after.gtypAwards) {
        const QVariantList values = WrittenValues(AwardColumns(), a);
        const auto stored = was.constFind(a.AwardID);
        // An award with AwardID 0 has never been stored, so it is always written. Key 0 is never
        // put in was, so the remove below does nothing for it.
        const bool same = a.AwardID != 0 && stored != was.constEnd() && *stored == values;
        was.remove(a.AwardID);
        if (same)
            continue;
        Recordset rs = db.openTable(QStringLiteral("tblAward"), QStringLiteral("WHERE AwardID = ?"), {a.AwardID});
        // With no row under that key, a row is added under the open tournament. AwardID is never
        // written, so the database assigns it and it is read back into the copy.
        if (rs.eof()) {
            rs.addNew();
            rs.setValue(QStringLiteral("TournamentID"), after.glngCurrentTournamentID);
        } else {
            rs.edit();
        }
        WriteColumns(rs, AwardColumns(), a);
        rs.update();
        a.AwardID = NzLong(rs.value(QStringLiteral("AwardID")));
    }
    for (auto gone = was.constBegin(); gone != was.constEnd(); ++gone)
        db.execute(QStringLiteral("DELETE FROM tblAward WHERE AwardID = ?"), {gone.key()});
}

} // namespace

bool ChangeTournament(Database& db, OpenTournament& t,
                      const std::function<void(OpenTournament&, TournamentRows&)>& change)
{
    OpenTournament held = t;
    CalculatePayouts(held);
    KeepPayoutsAsHeld(held);
    OpenTournament copy = held;
    TournamentRows rows;
    // The change sees only copy; held stays as the state FollowField measures the change against.
    change(copy, rows);
    const FieldFollowed followed = FollowField(held, copy, rows.Named);
    const QString& moneyFormat = programSettings().gstrMoneyFormat;
    // Any answer but Yes returns before a transaction opens, so neither the database nor t
    // changes.
    if (!followed.Shortfalls.isEmpty()
        && prompter().askYesNoDefaultNo(ShortWinningsQuestion(followed.Shortfalls, moneyFormat))
            != Prompter::Answer::Yes)
        return false;

    RaiseAsDatabaseError([&] {
        Transaction transaction(db);
        // The whole save comes first so a new tournament's key is already in copy when
        // writeEntrants uses it. Both writers compare against t, the tournament as stored.
        if (rows.Whole)
            SaveTournament(db, copy, rows.IsNew);
        else
            writeAwards(db, t, copy);
        writeEntrants(db, t, copy);
        if (rows.Besides)
            rows.Besides(db);
        transaction.commit();
    });
    // Reached only when the transaction committed; a DatabaseError thrown inside leaves t as it
    // was.
    t = std::move(copy);
    if (const auto told = MovedWinningsMessage(followed.Moved, moneyFormat))
        prompter().message(*told);
    return true;
}
