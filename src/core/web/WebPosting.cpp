/*
 * Reads what a post to the league home page needs from the database, and settles the walks over
 * list entries and the checks after a removal. ReadTournamentUpload takes the day from
 * TournamentDay and one result per entry. WalkSelectedEntries drives an action for each selected
 * entry, and WalkSummary turns its counts into the closing line. UnlistedCopies finds copies of a
 * name that no entry claims, which RemovalSettled uses to decide whether a removal is complete.
 */
#include "core/web/WebPosting.h"

#include "core/platform/Database.h"
#include "core/platform/StoredDate.h"
#include "core/store/MoneyRules.h"
#include "core/store/Nz.h"

#include <algorithm>
#include <optional>

// A missing row throws rather than returning an invalid date, since an invalid date already means
// a tournament without a day.
QDate TournamentDay(Database& db, Long TournamentID)
{
    Recordset tournament
        = db.query(QStringLiteral("SELECT Date FROM tblTournament WHERE TournamentID = ?"), {TournamentID});
    if (tournament.eof())
        throw DatabaseError(QStringLiteral("The tournament is no longer in the database."));
    return DateFromStored(tournament.value(QStringLiteral("Date"))).date();
}

QString WebDateText(const QDate& day) { return day.isValid() ? day.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }

WebTournamentUpload ReadTournamentUpload(Database& db, Long TournamentID)
{
    WebTournamentUpload upload;
    upload.day = TournamentDay(db, TournamentID);

    // The inner join drops an entry whose player row is gone. The left join keeps an entry whose
    // eliminator is null or gone, with that name null and read as "". Ordering by rowid keeps the
    // results in entry order, and the rowid goes up as the entry's number.
    Recordset rs = db.query(QStringLiteral("SELECT X.rowid AS EntryRowID, X.*, P.PlayerName AS EntrantName, "
                                           "E.PlayerName AS EliminatedByName FROM tblTournamentXPlayer X "
                                           "INNER JOIN tblPlayer P ON P.PlayerID = X.PlayerID "
                                           "LEFT JOIN tblPlayer E ON E.PlayerID = X.EliminatedByPlayerID "
                                           "WHERE X.TournamentID = ? ORDER BY X.rowid"),
                            {TournamentID});
    // Money is posted to the cent, as it shows.
    for (; !rs.eof(); rs.moveNext()) {
        WebPlayerResult r;
        r.eliminatedBy = NzString(rs.value(QStringLiteral("EliminatedByName")));
        r.kills = NzLong(rs.value(QStringLiteral("Kills")));
        r.playerName = NzString(rs.value(QStringLiteral("EntrantName")));
        r.finish = NzLong(rs.value(QStringLiteral("Finish")));
        r.payout = RoundCents(NzDouble(rs.value(QStringLiteral("Payout"))));
        r.totalBuyin = RoundCents(NzDouble(rs.value(QStringLiteral("TotalBuyin"))));
        r.totalRebuy = RoundCents(NzDouble(rs.value(QStringLiteral("TotalRebuy"))));
        r.totalAddon = RoundCents(NzDouble(rs.value(QStringLiteral("TotalAddon"))));
        r.numRebuys = NzInteger(rs.value(QStringLiteral("NumRebuys")));
        r.numAddons = NzInteger(rs.value(QStringLiteral("NumAddons")));
        r.entryId = NzLong(rs.value(QStringLiteral("EntryRowID")));
        r.points = NzLong(rs.value(QStringLiteral("Points")));
        upload.results.append(r);
    }
    return upload;
}

// `count` is read again at every step because `act` may remove entries. Take A, B and C all
// selected, where A and C go but B fails and stays. A goes, so index 0 now holds B. B stays, so
// the index moves to 1, which holds C. C goes, the count drops to 1, and the walk ends with 3
// selected and 2 gone.
SelectedWalk WalkSelectedEntries(const std::function<int()>& count, const std::function<bool(int)>& isSelected,
                                 const std::function<WalkStep(int)>& act)
{
    SelectedWalk walk;
    int index = 0;
    while (index < count()) {
        if (!isSelected(index)) {
            ++index;
            continue;
        }
        ++walk.selected;
        const WalkStep step = act(index);
        if (step.gone)
            ++walk.gone;
        if (step.gone && step.succeeded)
            ++walk.whole;
        if (!step.gone)
            ++index;
    }
    return walk;
}

// When every selected entry went whole, including when none was selected, the result is the
// success text. Otherwise, with 3 selected, 2 gone and 1 whole, it is the error "2 of 3 selected
// tournaments <verb>, 1 of them <missing>."
WalkLine WalkSummary(const SelectedWalk& walk, const QString& successText, const QString& verb, const QString& missing)
{
    if (walk.whole == walk.selected)
        return {successText, false};
    QString text = QStringLiteral("%1 of %2 selected tournaments %3").arg(walk.gone).arg(walk.selected).arg(verb);
    if (walk.gone > walk.whole)
        text += QStringLiteral(", %1 of them %2").arg(walk.gone - walk.whole).arg(missing);
    return {text + u'.', true};
}

QList<WebTournament> UnlistedCopies(const QList<WebTournament>& posted, const QString& name, const QList<Long>& listed)
{
    QList<WebTournament> copies;
    for (const WebTournament& t : posted)
        if (t.name == name && !listed.contains(t.number))
            copies << t;
    return copies;
}

QString LateCopyText(const QString& name)
{
    return QStringLiteral("%1 is on the league home page already: the call that posted it arrived after all.  Its "
                          "player results go to that copy.")
        .arg(name);
}

// The tournament's own web number is checked first, then stray copies of its name. So `stays`
// names the held copy itself, or else the first stray copy. The doubt changes only the wording,
// and only when the copy is held.
RemovalLine RemovalSettled(const QList<WebTournament>& posted, Long webNumber, const QString& name, RemovalDoubt doubt,
                           const QList<Long>& listed)
{
    const bool held
        = std::any_of(posted.cbegin(), posted.cend(), [&](const WebTournament& t) { return t.number == webNumber; });
    if (held) {
        if (doubt == RemovalDoubt::Refused)
            return {false, webNumber, QStringLiteral("%1 is still on the league home page.").arg(name)};
        return {false, webNumber,
                QStringLiteral("%1 is still on the league home page: it has not been removed so far.  Delete it "
                               "again to remove it.")
                    .arg(name)};
    }
    // A tournament counts as posted while the home page holds its name.
    if (const QList<WebTournament> copies = UnlistedCopies(posted, name, listed); !copies.isEmpty())
        return {false, copies.first().number,
                QStringLiteral("%1 is still on the league home page: another copy of it is there.  Delete it again "
                               "to remove that one as well.")
                    .arg(name)};
    return {true, 0, QStringLiteral("%1 is no longer on the league home page: it was removed.").arg(name)};
}

// For 3 of 10 with a player named, this gives "3 of 10 player results of <name> were uploaded; the
// result of <player> may have arrived as well." followed by the advice.
QString PartialUploadText(int uploaded, int total, const QString& name, const QString& mayHaveArrived)
{
    QString text = QStringLiteral("%1 of %2 player results of %3 were uploaded").arg(uploaded).arg(total).arg(name);
    if (!mayHaveArrived.isEmpty())
        text += QStringLiteral("; the result of %1 may have arrived as well").arg(mayHaveArrived);
    return text + QStringLiteral(". Delete it from the league home page and post it again.");
}
