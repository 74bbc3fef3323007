#pragma once

#include "core/platform/ModelTypes.h"
#include "core/store/ListItems.h"
#include "core/web/PostedRecord.h"
#include "core/web/ResultsReplies.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

class Database;

// Which local tournament each copy on a league home page stands for. The
// service lists names and web numbers only: the record of posts says what
// this program posted, and the rest is matched by exact, case-sensitive
// name.

// A stored tournament as the record of posts is checked against.
struct StoredTournament {
    Long id = 0;
    QString name;
    QDate day; // invalid: none

    bool operator==(const StoredTournament&) const = default;
};
// Every stored tournament, of every league.
QList<StoredTournament> StoredTournaments(Database& db);

// The copies whose origin the record of posts (`postedFrom`, from
// PostedRecord) tells, by web number: the tournament each was posted from,
// or 0 for a tournament deleted since (the copy stands for no local
// tournament). A line counts while its tournament is stored (`stored`: every
// tournament of every league) under the copy's name, or under another name
// with the day it was posted with: renamed since, it is still the one on the
// page. A line without a day, of an earlier version, counts for a renamed
// tournament too. A line whose tournament is gone without the mark, or was
// given its number with another day (a database put back from a copy, or
// made anew), says nothing of the copy.
QMap<Long, Long> KnownOrigins(const QList<StoredTournament>& stored, const QList<WebTournament>& posted,
                              const QMap<Long, PostOrigin>& postedFrom);

// The local list without what is posted. A copy this program posted stands
// for the tournament it was posted from, as far as KnownOrigins takes it;
// that tournament leaves the list, unless it has been renamed since: then it
// stays listed under its new name, and posting it is asked about
// (PostQuestion). A league that plays the same game every week has many
// tournaments of one name, and only the record tells them apart.
//
// A post whose answer was lost (`lost`) may have made a copy of its name
// with none of its results: the one copy of the name that is new since it
// went out and new to no other lost post is its copy, and stands for it; the
// tournament stays listed, so that the next Post finds that copy and sends
// the results there.
//
// The other copies, posted before their numbers were kept or by another
// program, are matched by name against every stored tournament of the name
// that is not placed otherwise (those of other leagues too, which may post
// to the same account): the local entries of that name leave the list, in
// list order, when there are no more such tournaments than such copies. With
// more, or with a lost post of the name whose copy cannot be told and more
// copies than the others of the name, nobody can tell which of them is on
// the page: they all stay listed and the copies stand for none, their name
// being `unsure`, so that a post of any of them is asked about first.
struct PostedMatch {
    QList<ListItem> notPosted;
    QList<Long> standsFor; // per posted entry, the local TournamentID; 0 when not known
    QStringList unsure;
};
PostedMatch MatchPosted(QList<ListItem> local, const QList<StoredTournament>& stored,
                        const QList<WebTournament>& posted, const QMap<Long, PostOrigin>& postedFrom,
                        const QList<LostPost>& lost);

// The question a post of the tournament is asked about first, when the home
// page holds it or may: a copy stands for it under the name it had when it
// was posted (`posted`, with the local tournament each `standsFor`); one
// stands for it or for another tournament of its name and day; a copy of its
// name may be any of several tournaments (`unsure`); or a post of it whose
// answer was lost may have arrived (`lost`). Nothing when it may be posted
// without a question.
std::optional<QString> PostQuestion(Database& db, Long TournamentID, const QList<WebTournament>& posted,
                                    const QList<Long>& standsFor, const QList<Long>& lost, const QStringList& unsure);

// The league's tournaments on the home page, in the order of
// TournamentListItems: those the posted ones stand for, and every one of a
// name that may be any of several (`unsure`).
QList<ListItem> PostedLocalTournaments(Database& db, Long LeagueID, bool NewestFirst, const QList<Long>& standFor,
                                       const QStringList& unsure);
