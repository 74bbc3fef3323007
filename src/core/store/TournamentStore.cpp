/*
 * Loads a tournament's rows into an OpenTournament and saves them back. LoadTournament reads the
 * tournament row, payouts, awards, levels and entrants into a copy, and moves it into place only
 * when every read has worked. SaveTournament writes the tournament row, payouts, awards and levels
 * in one transaction, and only after the commit puts the database's new keys into the record.
 * OrderEntrants sorts the players by finish and then by name. SaveLevelInForce updates only the
 * level columns of the tournament row.
 */
#include "core/store/TournamentStore.h"

#include "core/platform/Database.h"
#include "core/store/DatabaseSchema.h"
#include "core/store/KeyedRowWriter.h"
#include "core/store/NameCompare.h"
#include "core/store/Nz.h"
#include "core/store/OpenTournament.h"
#include "core/store/Payouts.h"
#include "core/store/TournamentColumns.h"
#include "core/store/Winnings.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// ------------------------------------------------------------------ load

void readPayouts(Database& db, OpenTournament& t, Long id)
{
    // Places run from 0 to gintNumberPaid. For example, three places paid needs four rows, and the
    // first of them is the house's.
    Recordset rs = db.query(QStringLiteral("SELECT * FROM tblPayout WHERE TournamentID = ? ORDER BY Position"), {id});
    t.RedimPayouts();
    // Rows are taken in their order, whatever their Position; rows beyond
    // the places paid are not read.
    for (long k = 0; k <= t.gintNumberPaid; ++k, rs.moveNext()) {
        // Too few rows is an error rather than leaving places unset.
        if (rs.eof())
            throw DatabaseError(QStringLiteral("The payouts of tournament %1 are incomplete: it pays %2 places, "
                                               "but only %3 payout rows (the house's included) are stored.")
                                    .arg(id)
                                    .arg(t.gintNumberPaid)
                                    .arg(rs.recordCount()));
        ReadColumns(rs, PayoutColumns(), t, k);
    }
}

void readAwards(Database& db, OpenTournament& t, Long id)
{
    // Rows are ordered by Payout, Points and AwardID, and are stored at 1-based positions.
    Recordset rs = db.query(
        QStringLiteral("SELECT * FROM tblAward WHERE TournamentID = ? ORDER BY Payout, Points, AwardID"), {id});
    t.gtypAwards.redim(1, rs.recordCount());
    for (long i = 1; !rs.eof(); ++i, rs.moveNext())
        ReadColumns(rs, AwardColumns(), t.gtypAwards[i]);
}

void readLevels(Database& db, OpenTournament& t, Long id)
{
    Recordset rs = db.query(QStringLiteral("SELECT * FROM tblLevel WHERE TournamentID = ? ORDER BY LevelNumber"), {id});
    // For example, NumberLevels 20 with only 15 level rows stored resets the levels rather than
    // reading a partial set. Rows beyond the count are ignored.
    const long count = Clamped<long>(t.gdblNumberLevels);
    if (count <= 0 || count > rs.recordCount()) {
        t.ResetLevels();
        return;
    }
    t.RedimLevels(count);
    for (long level = 1; level <= count; ++level, rs.moveNext())
        ReadColumns(rs, LevelColumns(), t, level);
}

void readEntrants(Database& db, OpenTournament& t, Long id)
{
    // Only the columns read: the players' addresses and the like stay behind.
    // A file whose start-up could not add the columns of typed winnings
    // reads them as Null: nothing typed.
    QStringList present;
    // SQLite's table_info lists the entrant table's column names, so that missing typed-winnings
    // columns can be detected.
    for (Recordset info = db.query(QStringLiteral("SELECT name FROM pragma_table_info('tblTournamentXPlayer')"));
         !info.eof(); info.moveNext())
        present << info.value(0).toString();
    QStringList columns;
    // PlayerName is taken from the player table. A typed-winnings column the file lacks is
    // selected as NULL under its own name, so ColumnPositions still finds it. Names are matched
    // without regard to case, as SQLite treats column names.
    for (const auto& c : EntrantColumns().columns) {
        if (c.column == QLatin1String("PlayerName"))
            columns << QStringLiteral("P.PlayerName");
        else if (TypedWinningsColumns().contains(c.column) && !present.contains(c.column, Qt::CaseInsensitive))
            columns << QStringLiteral("NULL AS ") + QuoteName(c.column);
        else
            columns << QStringLiteral("TXP.") + QuoteName(c.column);
    }
    Recordset rs = db.query(QStringLiteral("SELECT %1 FROM tblTournamentXPlayer TXP "
                                           "INNER JOIN tblPlayer P ON P.PlayerID = TXP.PlayerID "
                                           "WHERE TXP.TournamentID = ? ORDER BY TXP.Finish, P.PlayerName")
                                .arg(columns.join(QStringLiteral(", "))),
                            {id});
    std::vector<PlayerRecord> entrants;
    entrants.reserve(static_cast<size_t>(rs.recordCount()));
    // Looked up once and reused for every row.
    const std::vector<int> positions = ColumnPositions(rs, EntrantColumns());
    for (; !rs.eof(); rs.moveNext()) {
        PlayerRecord p;
        ReadColumns(rs, EntrantColumns(), positions, p);
        entrants.push_back(std::move(p));
    }
    t.gtypPlayers.clear();
    for (PlayerRecord& p : entrants)
        t.gtypPlayers.append(std::move(p));
    // Re-sorts by finish and then by name in any alphabet, since the query's name order may
    // differ.
    OrderEntrants(t);
}

// ------------------------------------------------------------------ save

// The rows of the payout places or levels first..last: each found by the
// tournament and its number, added when missing.
void writeNumberedRows(Database& db, const TableBinding<OpenTournament>& binding, const QString& numberColumn, Long id,
                       long first, long last, const OpenTournament& t)
{
    // Each row is keyed by the tournament and its number, and the same number is the array index
    // its values are taken from.
    KeyedRowWriter rows(db, binding.table, {QStringLiteral("TournamentID"), numberColumn}, WrittenColumns(binding));
    for (long number = first; number <= last; ++number)
        rows.write({id, static_cast<qlonglong>(number)}, WrittenValues(binding, t, number));
}

} // namespace

void OrderEntrants(OpenTournament& t)
{
    // By name without regard to letter case in any alphabet (the engine's
    // NOCASE knows only A to Z).
    std::vector<PlayerRecord> entrants(t.gtypPlayers.begin(), t.gtypPlayers.end());
    QStringList names;
    for (const PlayerRecord& p : entrants)
        names << p.PlayerName;
    const NameSortKeys keys(names);
    std::vector<qsizetype> order(entrants.size());
    std::iota(order.begin(), order.end(), qsizetype {0});
    // Players still in play (Finish 0) come first, then finishers by place (1, 2, ...). Within one
    // finish, players are ordered by name; a stable sort keeps players whose names compare equal
    // in their earlier order.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const Integer fa = entrants[static_cast<size_t>(a)].Finish;
        const Integer fb = entrants[static_cast<size_t>(b)].Finish;
        return fa != fb ? fa < fb : keys.compare(a, b) < 0;
    });
    t.gtypPlayers.clear();
    for (const qsizetype i : order)
        t.gtypPlayers.append(std::move(entrants[static_cast<size_t>(i)]));
}

void LoadTournament(Database& db, OpenTournament& t, Long TournamentID, bool PlayersOnly)
{
    // Filled beside the open tournament and put in its place only when the
    // whole load has worked; the copy keeps what a load does not touch (the
    // current league, the run state).
    OpenTournament loaded = t;
    RaiseAsDatabaseError([&] {
        // A players-only load reads none of the tournament's own columns.
        Recordset row = db.query(QStringLiteral("SELECT %1 FROM tblTournament WHERE TournamentID = ?")
                                     .arg(PlayersOnly ? QStringLiteral("TournamentID") : QStringLiteral("*")),
                                 {TournamentID});
        if (row.eof())
            throw DatabaseError(
                QStringLiteral("Tournament %1 cannot be opened: it is not in the database.").arg(TournamentID));
        loaded.ClearTournament(PlayersOnly);
        if (!PlayersOnly) {
            ReadColumns(row, TournamentColumns(), loaded);
            readPayouts(db, loaded, TournamentID);
            readAwards(db, loaded, TournamentID);
            readLevels(db, loaded, TournamentID);
        }
        readEntrants(db, loaded, TournamentID);
        // The same two steps ChangeTournament runs before a change, so a loaded tournament starts
        // with its payouts calculated and held.
        CalculatePayouts(loaded);
        KeepPayoutsAsHeld(loaded);
    });
    // Reached only when nothing above threw.
    t = std::move(loaded);
}

void SaveTournament(Database& db, OpenTournament& t, bool IsNew)
{
    // Kept local until the commit, so a failed save leaves the record's key unchanged.
    Long id = t.glngCurrentTournamentID;
    std::vector<Long> awardIds;
    RaiseAsDatabaseError([&] {
        Transaction transaction(db);
        Recordset row = db.openTable(QStringLiteral("tblTournament"), QStringLiteral("WHERE TournamentID = ?"), {id});
        // A new row gets the current league. TournamentID is never written, so the database
        // assigns it and it is read back below.
        if (IsNew) {
            row.addNew();
            row.setValue(QStringLiteral("LeagueID"), t.glngCurrentLeagueID);
        } else {
            if (row.eof())
                throw DatabaseError(
                    QStringLiteral("Tournament %1 cannot be saved: it is no longer in the database.").arg(id));
            row.edit();
        }
        WriteColumns(row, TournamentColumns(), t);
        row.update();
        if (IsNew)
            id = NzLong(row.value(QStringLiteral("TournamentID")));

        // Payout rows are written for places 0 to gintNumberPaid; rows beyond that are left, and
        // readPayouts does not read them.
        writeNumberedRows(db, PayoutColumns(), QStringLiteral("Position"), id, 0, t.gintNumberPaid, t);

        // The awards are written anew; each row's key is its AwardID.
        db.execute(QStringLiteral("DELETE FROM tblAward WHERE TournamentID = ?"), {id});
        if (!t.gtypAwards.empty()) {
            const QStringList columns = QStringList {QStringLiteral("TournamentID")} + WrittenColumns(AwardColumns());
            // The awards are inserted in array order, so the j-th id collected belongs to the
            // award at lower() + j. The ids are put into the record only after the commit.
            Statement insert(db, InsertRowSql(AwardColumns().table, columns));
            for (const AwardRecord& award : t.gtypAwards) {
                insert.execute(QVariantList {id} + WrittenValues(AwardColumns(), award));
                awardIds.push_back(static_cast<Long>(insert.lastInsertId()));
            }
        }

        // Level rows are written for levels 1 to the clamped level count, matching what readLevels
        // reads.
        writeNumberedRows(db, LevelColumns(), QStringLiteral("LevelNumber"), id, 1, Clamped<long>(t.gdblNumberLevels),
                          t);
        transaction.commit();
    });
    // Stored: now the keys may point at the new rows.
    t.glngCurrentTournamentID = id;
    long i = t.gtypAwards.lower();
    for (Long key : awardIds)
        t.gtypAwards[i++].AwardID = key;
}

void SaveLevelInForce(Database& db, const OpenTournament& t)
{
    RaiseAsDatabaseError([&] {
        // The assignments and the values both follow WrittenColumns order, and TournamentID is
        // appended last for the WHERE placeholder. That gives seven assignments and eight
        // parameters.
        QStringList assignments;
        for (const QString& column : WrittenColumns(LevelInForceColumns()))
            assignments << QuoteName(column) + QStringLiteral(" = ?");
        db.execute(QStringLiteral("UPDATE tblTournament SET %1 WHERE TournamentID = ?")
                       .arg(assignments.join(QStringLiteral(", "))),
                   WrittenValues(LevelInForceColumns(), t) << t.glngCurrentTournamentID);
    });
}
