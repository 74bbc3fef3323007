/*
 * Matches the copies a league home page lists to local tournaments. KnownOrigins applies the
 * record of posts. MatchPosted then places the copies of lost posts and pairs the remaining copies
 * with tournaments by exact name, giving a standsFor entry for each copy and a list of unsure
 * names. PostQuestion and PostedLocalTournaments take those results to decide what a post asks
 * first and what counts as posted. The database is read only through StoredTournaments, nameAndDay
 * and TournamentListItems; the matching itself works on the lists passed in.
 */
#include "core/web/PostedMatch.h"

#include "core/platform/Database.h"
#include "core/platform/StoredDate.h"
#include "core/store/Nz.h"
#include "core/web/WebPosting.h"

#include <algorithm>

QList<StoredTournament> StoredTournaments(Database& db)
{
    QList<StoredTournament> all;
    for (Recordset rs = db.query(QStringLiteral("SELECT TournamentID, TournamentName, Date FROM tblTournament "
                                                "ORDER BY TournamentID"));
         !rs.eof(); rs.moveNext())
        all.append({NzLong(rs.value(QStringLiteral("TournamentID"))),
                    NzString(rs.value(QStringLiteral("TournamentName"))),
                    DateFromStored(rs.value(QStringLiteral("Date"))).date()});
    return all;
}

QMap<Long, Long> KnownOrigins(const QList<StoredTournament>& stored, const QList<WebTournament>& posted,
                              const QMap<Long, PostOrigin>& postedFrom)
{
    QMap<Long, Long> known;
    for (const WebTournament& copy : posted) {
        const auto from = postedFrom.constFind(copy.number);
        // A copy with no usable line in the record stays out of `known`, and MatchPosted matches
        // it by name.
        if (from == postedFrom.cend())
            continue;
        // The deleted mark places the copy as standing for no tournament, so it is never matched
        // by name.
        if (from->TournamentID == 0) {
            known.insert(copy.number, 0);
            continue;
        }
        const auto t = std::find_if(stored.cbegin(), stored.cend(),
                                    [&](const StoredTournament& s) { return s.id == from->TournamentID; });
        // The line counts when the name is unchanged, when it has no day, or when its day equals
        // the tournament's day. Tournament 16 renamed but with the same day still counts. A
        // different day means its id now belongs to another tournament, so the copy is left to the
        // name matching.
        if (t != stored.cend() && (t->name == copy.name || !from->Day || *from->Day == t->day))
            known.insert(copy.number, t->id);
    }
    return known;
}

namespace {

// The copies of the name that the lost posts of the name made, as far as
// that can be told: the one copy new since a post went out, when it is new
// to no other lost post of the name. Those told leave `copies`; true when a
// copy new to a lost post could not be told so.
bool placeLostCopies(const QList<LostPost>& lost, const QList<WebTournament>& posted, QList<qsizetype>& copies,
                     QList<Long>& standsFor)
{
    // For each lost post, the copies of the name whose web numbers were not on the page when it
    // went out. These lists are built before any copy is placed, so removing a copy below does not
    // change them.
    QList<QList<qsizetype>> fresh;
    for (const LostPost& post : lost) {
        fresh.append(QList<qsizetype> {});
        for (const qsizetype i : std::as_const(copies))
            if (!post.Before.contains(posted[i].number))
                fresh.back() << i;
    }
    bool untold = false;
    for (qsizetype k = 0; k < lost.size(); ++k) {
        const auto newToAnother = [&](qsizetype copy) {
            for (qsizetype other = 0; other < lost.size(); ++other)
                if (other != k && fresh[other].contains(copy))
                    return true;
            return false;
        };
        // A copy goes to a lost post only when it is that post's sole new copy and no other lost
        // post also sees it as new. If two lost posts both see copy 5 as new, neither is given it
        // and `untold` is set.
        if (fresh[k].size() == 1 && !newToAnother(fresh[k].front())) {
            standsFor[fresh[k].front()] = lost[k].TournamentID;
            copies.removeOne(fresh[k].front());
        } else if (!fresh[k].isEmpty()) {
            untold = true;
        }
    }
    return untold;
}

} // namespace

PostedMatch MatchPosted(QList<ListItem> local, const QList<StoredTournament>& stored,
                        const QList<WebTournament>& posted, const QMap<Long, PostOrigin>& postedFrom,
                        const QList<LostPost>& lost)
{
    const QMap<Long, Long> known = KnownOrigins(stored, posted, postedFrom);
    PostedMatch match;
    match.standsFor.resize(posted.size());
    // Removes the first local entry with this id and exact name. A tournament renamed since its
    // post does not match the posted name, so it stays listed.
    const auto take = [&local](Long id, const QString& name) {
        const auto found = std::find_if(local.begin(), local.end(),
                                        [&](const ListItem& item) { return item.ItemData == id && item.Text == name; });
        if (found != local.end())
            local.erase(found);
    };
    QStringList names; // of the copies whose origin is not known, in order
    for (qsizetype i = 0; i < posted.size(); ++i) {
        // A copy whose origin is known stands for that tournament. The names of the other copies
        // are gathered once each, in order of first appearance.
        if (const auto from = known.constFind(posted[i].number); from != known.cend()) {
            match.standsFor[i] = *from;
            take(*from, posted[i].name);
        } else if (!names.contains(posted[i].name)) {
            names << posted[i].name;
        }
    }
    // Every tournament that may have made a copy of unknown origin: the
    // league's, in list order, then those of other leagues posting to the
    // same account; not those that the record places already.
    const QList<Long> placed = known.values();
    // The league's untaken entries come first, then stored tournaments of other leagues that are
    // not in the local list. Anything the record already places is left out of both.
    QList<ListItem> unplaced;
    for (const ListItem& item : std::as_const(local))
        if (!placed.contains(item.ItemData))
            unplaced << item;
    for (const StoredTournament& t : stored) {
        const bool listed
            = std::any_of(local.cbegin(), local.cend(), [&](const ListItem& item) { return item.ItemData == t.id; });
        if (!listed && !placed.contains(t.id))
            unplaced << ListItem {t.name, t.id};
    }
    for (const QString& name : names) {
        QList<qsizetype> copies;
        for (qsizetype i = 0; i < posted.size(); ++i)
            if (posted[i].name == name && !known.contains(posted[i].number))
                copies << i;
        QList<Long> ofTheName;
        QList<LostPost> lostOfTheName;
        // The unplaced tournaments of this name are split, in unplaced order, into those with a
        // lost post and the others.
        for (const ListItem& item : std::as_const(unplaced)) {
            if (item.Text != name)
                continue;
            const auto post = std::find_if(lost.cbegin(), lost.cend(),
                                           [&](const LostPost& p) { return p.TournamentID == item.ItemData; });
            if (post != lost.cend())
                lostOfTheName << *post;
            else
                ofTheName << item.ItemData;
        }
        const bool untold = placeLostCopies(lostOfTheName, posted, copies, match.standsFor);
        // The name is unsure when copies remain and either there are more tournaments than copies,
        // or a lost post's copy is untold and the copies outnumber the tournaments. For example, 2
        // copies and 3 tournaments makes it unsure, and nothing of the name is taken.
        if (!copies.isEmpty() && (ofTheName.size() > copies.size() || (untold && copies.size() > ofTheName.size()))) {
            match.unsure << name;
            continue;
        }
        // Otherwise copies and tournaments are paired in order. With 3 copies and 2 tournaments,
        // the third copy keeps the 0 from the resize and stands for none.
        for (qsizetype k = 0; k < std::min(ofTheName.size(), copies.size()); ++k) {
            match.standsFor[copies[k]] = ofTheName[k];
            take(ofTheName[k], name);
        }
    }
    // Whatever `take` did not remove.
    match.notPosted = local;
    return match;
}

namespace {

struct NameAndDay {
    QString name;
    QDate day;
};

// Nothing when no row has this id.
std::optional<NameAndDay> nameAndDay(Database& db, Long id)
{
    Recordset rs
        = db.query(QStringLiteral("SELECT TournamentName, Date FROM tblTournament WHERE TournamentID = ?"), {id});
    if (rs.eof())
        return std::nullopt;
    return NameAndDay {NzString(rs.value(QStringLiteral("TournamentName"))),
                       DateFromStored(rs.value(QStringLiteral("Date"))).date()};
}

QString secondCopyQuestion(const NameAndDay& self)
{
    const QString webDate = WebDateText(self.day);
    // When WebDateText gives no text for the day, the question names the tournament by its name
    // alone.
    const QString which = webDate.isEmpty() ? self.name : QStringLiteral("%1 of %2").arg(self.name, webDate);
    return QStringLiteral(
               "The league home page may already have %1: a tournament of its name is posted there, or a "
               "call to post it may have arrived.  Posting it now can make a second copy there.\n\nPost it anyway?")
        .arg(which);
}

QString renamedCopyQuestion(const QString& name, const QString& postedAs)
{
    return QStringLiteral("The league home page holds %1 already, as \"%2\", the name it had when it was posted.  "
                          "Posting it now makes a second copy there; to avoid that, delete \"%2\" from the league "
                          "home page first.\n\nPost it anyway?")
        .arg(name, postedAs);
}

} // namespace

std::optional<QString> PostQuestion(Database& db, Long TournamentID, const QList<WebTournament>& posted,
                                    const QList<Long>& standsFor, const QList<Long>& lost, const QStringList& unsure)
{
    const std::optional<NameAndDay> self = nameAndDay(db, TournamentID);
    if (!self)
        return std::nullopt;
    // This check runs before the others, so a renamed copy gets its own question. value(i) gives 0
    // for a copy beyond the standsFor list.
    for (qsizetype i = 0; i < posted.size(); ++i)
        if (standsFor.value(i) == TournamentID && posted[i].name != self->name)
            return renamedCopyQuestion(self->name, posted[i].name);
    // The question is asked when this id is among the lost posts or the copies' origins, when its
    // name is unsure, or when any of those ids is a stored tournament with the same name and day.
    // Id 0 entries are skipped without a query.
    const QList<Long> onThePage = lost + standsFor;
    const bool mayHold = onThePage.contains(TournamentID) || unsure.contains(self->name, Qt::CaseSensitive)
        || std::any_of(onThePage.cbegin(), onThePage.cend(), [&](Long id) {
                             const std::optional<NameAndDay> other = id ? nameAndDay(db, id) : std::nullopt;
                             return other && other->name == self->name && other->day == self->day;
                         });
    if (mayHold)
        return secondCopyQuestion(*self);
    return std::nullopt;
}

QList<ListItem> PostedLocalTournaments(Database& db, Long LeagueID, bool NewestFirst, const QList<Long>& standFor,
                                       const QStringList& unsure)
{
    QList<ListItem> posted;
    // The filter keeps the order of TournamentListItems.
    for (const ListItem& item : TournamentListItems(db, LeagueID, NewestFirst))
        if (standFor.contains(item.ItemData) || unsure.contains(item.Text, Qt::CaseSensitive))
            posted.append(item);
    return posted;
}
