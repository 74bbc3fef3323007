/*
 * Seats players by reading the tables in play into an Occupancy snapshot, choosing seats from its
 * counts, and writing Table, Seat and Moved into the player entries. AssignSeatsAll deals everyone
 * still in at random across the fewest tables. seatPlayers moves one table's players, or the
 * unseated ones, one by one to the least-filled other tables, updating the snapshot after each
 * seat so later picks see the earlier ones. BalanceTables chains these steps: it seats the
 * unseated, breaks up small tables, then moves players off the fullest table until the counts
 * differ by at most one. Spread sums up a snapshot for balancing, the drop checks and the table
 * alert.
 */
#include "core/floor/SeatingEngine.h"

#include "core/floor/RandomSource.h"
#include "core/floor/TableLabels.h"
#include "core/floor/TablesInPlay.h"
#include "core/store/Nz.h"
#include "core/store/OpenTournament.h"

#include <QHash>
#include <algorithm>
#include <utility>

namespace {

// The tables in play with their counts, kept up to date as players are
// seated (the table a player leaves keeps its count, as the floor sees it
// until the next look).
struct Occupancy {
    Integer TableCount = 0;
    BoundedArray<TableOccupancy> Tables;

    // The snapshot is taken once, here, and only seat keeps it current, so a change made any other
    // way needs a new Occupancy.
    explicit Occupancy(const OpenTournament& t) { ListTablesInPlay(t, TableCount, Tables); }

    // Seats a player; the mark tells the floor to take him to that table.
    void seat(OpenTournament& t, long player, Integer table, Integer seat)
    {
        PlayerRecord& p = t.gtypPlayers[player];
        p.Table = table;
        p.Seat = seat;
        p.Moved = true;
        TableOccupancy& o = Tables[table];
        o.SeatedCount += 1;
        // The count rises in every case, but Seats records the player only when it already holds
        // that seat number.
        if (o.Seats.contains(seat))
            o.Seats[seat] = static_cast<Integer>(player);
    }
};

// The first empty table, or 0.
Integer firstEmptyTable(const Occupancy& o)
{
    for (Integer k = 1; k <= o.TableCount; ++k)
        if (o.Tables[k].SeatedCount == 0)
            return k;
    return 0;
}

// Counts over the tables with players: free seats, the smallest and the
// largest count, and which tables they are.
struct Spread {
    long FreeSeats = 0;
    Integer Min = 0, Max = 0;
    Integer SmallestTable = 0; // not full; among equally small tables the highest-numbered
    Integer FullestTable = 0; // among equally full tables the lowest-numbered
};

Spread spreadOf(const Occupancy& o, Integer ppt)
{
    Spread s;
    // Min starts at ppt, so it stays ppt and SmallestTable stays 0 when every occupied table is
    // full; with no occupied table, Max stays 0.
    s.Min = ppt;
    for (Integer k = 1; k <= o.TableCount; ++k) {
        const Integer n = o.Tables[k].SeatedCount;
        if (n == 0)
            continue;
        s.FreeSeats += ppt - n;
        // This is tested before Min is lowered, and with <=, so a later table as small as the
        // current minimum takes over. Example, ppt 6 and counts 5, 3, 3: SmallestTable ends as 3,
        // Min 3, FreeSeats 1+3+3 = 7.
        if (n < ppt && n <= s.Min)
            s.SmallestTable = k;
        if (n < s.Min)
            s.Min = n;
        // A strict >, so the first table to reach the maximum keeps FullestTable (table 1 in the
        // example above, Max 5).
        if (n > s.Max) {
            s.Max = n;
            s.FullestTable = k;
        }
    }
    return s;
}

// Where each player sat when a balancing run began (players without a seat
// then are not listed).
using HomeSeats = QHash<long, SeatRef>;

// AssignSeatsNew, for balancing: a player drawn from a table and seated back
// at that same table goes back to his own seat while it is free.
ChangedPlayers seatPlayers(OpenTournament& t, Integer intTable, RandomSource& rnd, const HomeSeats& home)
{
    ChangedPlayers changed;
    const long count = t.gintPlayerCount();
    if (count == 0 || !HasSeatsPerTable(t))
        return changed;
    const Integer ppt = t.gintPlayersPerTable;
    Occupancy o(t);

    for (long i = 1; i <= count; ++i) {
        const PlayerRecord& p = t.gtypPlayers[i];
        if (p.Table != intTable || !CanBeSeated(p))
            continue;

        // least ends as the smallest count among the other tables that have players and a free
        // seat. It stays ppt when there is no such table, which skips the candidate loop. Empty
        // tables are left out, so a new table is opened only when no partly filled table has room.
        Integer least = ppt;
        for (Integer k = 1; k <= o.TableCount; ++k) {
            const Integer n = o.Tables[k].SeatedCount;
            if (k != intTable && n >= 1 && n < ppt && n < least)
                least = n;
        }
        QList<SeatRef> candidates;
        for (Integer k = 1; k <= o.TableCount && least < ppt; ++k) {
            const TableOccupancy& table = o.Tables[k];
            if (k == intTable || table.SeatedCount != least)
                continue;
            for (Integer s = 1; s <= ppt; ++s)
                if (table.Seats[s] == 0)
                    candidates.append({k, s});
        }

        if (!candidates.isEmpty()) {
            // Draw's result is used as a 1-based position among the candidates. The home seat
            // replaces the draw only when it is at the drawn table and still free, so the
            // least-filled rule still holds.
            SeatRef pick = candidates[Draw(rnd, static_cast<int>(candidates.size())) - 1];
            const SeatRef own = home.value(i);
            if (own.Table != 0 && own.Table == pick.Table && o.Tables[own.Table].Seats.value(own.Seat) == 0)
                pick = own;
            o.seat(t, i, pick.Table, pick.Seat);
        } else if (const Integer k = firstEmptyTable(o); k != 0 && k != intTable) {
            o.seat(t, i, k, 1);
        }
        // The player is added even when he found no seat and stays where he was.
        changed.insert(i);
    }
    return changed;
}

} // namespace

bool CanBeSeated(const PlayerRecord& p) { return p.Finish == 0; }

QString NoSeatsPerTableMessage() { return QStringLiteral("Set at least one seat per table in the tournament set-up."); }

bool HasSeatsPerTable(const OpenTournament& t) { return t.gintPlayersPerTable >= 1; }

ChangedPlayers AssignSeatsAll(OpenTournament& t, RandomSource& rnd)
{
    const long count = t.gintPlayerCount();
    if (count == 0 || !HasSeatsPerTable(t))
        return {};
    const long remaining = PlayersStillIn(t).size();
    if (remaining == 0)
        return {};

    const long ppt = t.gintPlayersPerTable;
    // The fewest tables that hold everyone still in.
    long tables = static_cast<long>(RoundHalfEven(double(remaining) / double(ppt)));
    if (tables * ppt < remaining)
        tables += 1;
    // Example, 23 still in at 10 seats: 2.3 rounds to 2 tables, which is too few, so 3 tables.
    // That leaves 7 empty seats, and table 1 gets 10 - 7/3 = 8.
    const long empty = tables * ppt - remaining;
    const long firstTable = ppt - empty / tables;

    // Every entry's index enters the result here, so all entries are stored, even those whose only
    // change was losing a seat.
    ChangedPlayers changed = ClearAllSeats(t);
    long left = remaining;
    for (long table = 1; table <= tables && left > 0; ++table) {
        // Continuing the example, table 2 gets 15/2 = 7.5 rounded to 8, and table 3 gets the last
        // 7.
        long n = table == 1 ? firstTable : static_cast<long>(RoundHalfEven(double(left) / double(tables - table + 1)));
        // Clamped so that no table gets more than ppt and no more seats are dealt than there are
        // players left.
        n = std::min({n, ppt, left});
        for (long seat = 1; seat <= n; ++seat) {
            // r picks the r-th player who is still in and has no seat, in array order. Every entry
            // was unseated above, so these are exactly the players not yet dealt.
            long r = Draw(rnd, static_cast<int>(left));
            for (long i = 1; i <= count; ++i) {
                PlayerRecord& p = t.gtypPlayers[i];
                if (p.Table != 0 || !CanBeSeated(p) || --r > 0)
                    continue;
                p.Table = static_cast<Integer>(table);
                p.Seat = static_cast<Integer>(seat);
                break;
            }
            left -= 1;
        }
    }
    return changed;
}

ChangedPlayers AssignSeatsNew(OpenTournament& t, Integer intTable, RandomSource& rnd)
{
    return seatPlayers(t, intTable, rnd, {});
}

ChangedPlayers BalanceTables(OpenTournament& t, RandomSource& rnd)
{
    ChangedPlayers changed;
    if (t.gintPlayerCount() == 0 || !HasSeatsPerTable(t))
        return changed;
    const Integer ppt = t.gintPlayersPerTable;
    auto merge = [&changed](const ChangedPlayers& more) { changed.insert(more.begin(), more.end()); };

    ClearMovedSeats(t);
    // Home seats are taken before anything moves. They decide the Moved mark at the end, and they
    // let an evening move put a player back on his own seat.
    HomeSeats home;
    for (long i = 1; i <= t.gintPlayerCount(); ++i)
        if (const PlayerRecord& p = t.gtypPlayers[i]; p.Table != 0 && CanBeSeated(p))
            home.insert(i, {p.Table, p.Seat});
    // Players without a seat are placed first, so the counts below include them.
    merge(AssignSeatsNew(t, 0, rnd));

    // Break up the smallest table while the free seats make up a whole one.
    // Each round empties a table, so the rounds are bounded by the tables.
    for (int guard = 0; guard < 100000; ++guard) {
        const Spread s = spreadOf(Occupancy(t), ppt);
        if (s.FreeSeats < ppt || s.SmallestTable == 0)
            break;
        // Example, ppt 10 with counts 9, 8, 3: there are 1+2+7 = 10 free seats, so table 3 is
        // broken up, and its 3 players fill the 3 free seats at the other two tables.
        merge(AssignSeatsNew(t, s.SmallestTable, rnd));
        const Occupancy after(t);
        if (after.Tables.contains(s.SmallestTable) && after.Tables[s.SmallestTable].SeatedCount != 0)
            break; // no room after all: leave it as it is
    }

    // Even out: players leave the fullest table for the least-filled ones.
    for (int guard = 0; guard < 100000; ++guard) {
        const Spread s = spreadOf(Occupancy(t), ppt);
        if (s.Max - s.Min < 2)
            break;
        QList<long> atFullest;
        for (long i = 1; i <= t.gintPlayerCount(); ++i)
            if (t.gtypPlayers[i].Table == s.FullestTable && CanBeSeated(t.gtypPlayers[i]))
                atFullest.append(i);
        // Half the gap, rounded. Counts 10 and 6 move 4/2 = 2 players, which leaves 8 and 8.
        const long k = static_cast<long>(RoundHalfEven(double(s.Max - s.Min) / 2.0));
        for (long n = 0; n < k && !atFullest.isEmpty(); ++n) {
            const long player = atFullest.takeAt(Draw(rnd, static_cast<int>(atFullest.size())) - 1);
            // Only Table is cleared, so the seatPlayers call with table 0 places these players
            // along with any others left without a seat.
            t.gtypPlayers[player].Table = 0;
            changed.insert(player);
        }
        merge(seatPlayers(t, 0, rnd, home));
    }

    // Seats any player who found no seat during the rounds.
    merge(AssignSeatsNew(t, 0, rnd));
    // The mark goes only to those who now sit at another table than before.
    for (auto it = home.cbegin(); it != home.cend(); ++it) {
        PlayerRecord& p = t.gtypPlayers[it.key()];
        p.Moved = p.Table != it.value().Table;
    }
    return changed;
}

QList<TableChoice> DropTableChoices(const OpenTournament& t, int tableID)
{
    QList<TableChoice> choices;
    const Occupancy o(t);
    for (Integer k = 1; k <= o.TableCount; ++k) {
        const Integer n = o.Tables[k].SeatedCount;
        if (n > 0)
            choices.append({k, n, GetTableLabel(k, tableID) + QStringLiteral(" - %1 Players").arg(n)});
    }
    return choices;
}

bool DropTableHasRoom(const OpenTournament& t, Integer table)
{
    const Occupancy o(t);
    if (!o.Tables.contains(table))
        return false;
    const Integer ppt = t.gintPlayersPerTable;
    const Integer n = o.Tables[table].SeatedCount;
    // The free seats at the other tables with players: the total minus this table's own. Example,
    // ppt 10 and counts 4, 7, 8: 6+3+2 = 11 free, 11-6 = 5 elsewhere, so table 1's 4 players fit.
    const long freeElsewhere = spreadOf(o, ppt).FreeSeats - (ppt - n);
    return n <= freeElsewhere;
}

QList<SeatRef> OpenSeats(const OpenTournament& t)
{
    QList<SeatRef> seats;
    if (!HasSeatsPerTable(t))
        return seats;
    const Occupancy o(t);
    const Integer ppt = t.gintPlayersPerTable;
    for (Integer k = 1; k <= o.TableCount; ++k) {
        const TableOccupancy& table = o.Tables[k];
        if (table.SeatedCount >= ppt)
            continue;
        for (Integer s = 1; s <= ppt; ++s)
            if (table.Seats[s] == 0)
                seats.append({k, s});
    }
    return seats;
}

QList<long> PlayersStillIn(const OpenTournament& t)
{
    QList<long> players;
    for (long i = 1; i <= t.gintPlayerCount(); ++i)
        if (CanBeSeated(t.gtypPlayers[i]))
            players.append(i);
    return players;
}

ChangedPlayers MovePlayerTo(OpenTournament& t, long index, Integer table, Integer seat)
{
    // An index outside the entries, or a player who is out, gives an empty set and changes
    // nothing.
    if (!t.gtypPlayers.contains(index) || !CanBeSeated(t.gtypPlayers[index]))
        return {};
    PlayerRecord& p = t.gtypPlayers[index];
    p.Table = table;
    p.Seat = seat;
    p.Moved = false;
    return {index};
}

ChangedPlayers UnassignSeat(OpenTournament& t, long index)
{
    if (!t.gtypPlayers.contains(index))
        return {};
    PlayerRecord& p = t.gtypPlayers[index];
    // Unlike MovePlayerTo, this also clears the seat of a player who is out.
    p.Table = 0;
    p.Seat = 0;
    p.Moved = false;
    return {index};
}

ChangedPlayers ClearAllSeats(OpenTournament& t)
{
    ChangedPlayers changed;
    for (long i = 1; i <= t.gintPlayerCount(); ++i)
        changed.merge(UnassignSeat(t, i));
    return changed;
}

void ClearMovedSeats(OpenTournament& t)
{
    for (long i = 1; i <= t.gintPlayerCount(); ++i)
        t.gtypPlayers[i].Moved = false;
}

QList<LostSeat> SeatsLost(const BoundedArray<PlayerRecord>& before, const OpenTournament& after)
{
    QList<LostSeat> lost;
    for (long i = 1; i <= after.gintPlayerCount(); ++i) {
        const PlayerRecord& now = after.gtypPlayers[i];
        // Only players still in, who had a seat before and have none now, count. A player who was
        // knocked out in between is left out.
        if (before.contains(i) && before[i].Table != 0 && now.Table == 0 && CanBeSeated(now))
            lost.append(LostSeat {i, {before[i].Table, before[i].Seat}});
    }
    // Told table by table, seat by seat, as the floor walks them.
    std::sort(lost.begin(), lost.end(), [](const LostSeat& a, const LostSeat& b) {
        return std::pair(a.Was.Table, a.Was.Seat) < std::pair(b.Was.Table, b.Was.Seat);
    });
    return lost;
}

QString SeatsLostQuestion(const OpenTournament& t, const QList<LostSeat>& lost, int tableID, int seatID)
{
    QString text = lost.size() == 1
        ? QStringLiteral("Tables now have %1 seats: this player lost his seat.\n").arg(t.gintPlayersPerTable)
        : QStringLiteral("Tables now have %1 seats: these %2 players lost their seats.\n")
              .arg(t.gintPlayersPerTable)
              .arg(lost.size());
    for (const LostSeat& l : lost)
        text += QStringLiteral("\n%1  %2")
                    .arg(GetTableAndSeat(l.Was.Table, l.Was.Seat, tableID, seatID), t.gtypPlayers[l.Player].PlayerName);
    return text
        + (lost.size() == 1 ? QStringLiteral("\n\nSeat this player now at an open seat?")
                            : QStringLiteral("\n\nSeat them now at the open seats?"));
}

TableCheck CheckTables(const OpenTournament& t)
{
    TableCheck check;
    if (!HasSeatsPerTable(t))
        return check;
    const Integer ppt = t.gintPlayersPerTable;
    const Spread s = spreadOf(Occupancy(t), ppt);
    // Max > 0 keeps a tournament with no occupied table from reporting a drop. In that case Min
    // stays ppt and Max is 0, so MustBalance is false too. A single occupied table gives Min =
    // Max.
    check.CanDrop = s.Max > 0 && s.FreeSeats >= ppt;
    check.MustBalance = s.Max - s.Min > 1;
    return check;
}

bool TableCheckRuns(const OpenTournament& t, bool bEndOfSession)
{
    const Long notify = t.glngNotifyWhenTablesCanBeReduced;
    // notify 1 runs the check only at the end of a session and 2 runs it always; any other value
    // never runs it.
    if (!((notify == 1 && bEndOfSession) || notify == 2))
        return false;
    return t.gintPlayerCount() != 0 && HasSeatsPerTable(t);
}
