#pragma once

#include "core/platform/ModelTypes.h"
#include "core/store/ListItems.h"
#include "core/web/WebService.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <optional>

class Database;

// What posting to and removing from the league home page needs of the
// database, and the rules that decide which entries move where. Local and
// web tournaments match by exact, case-sensitive name.

// The day of a stored tournament (an invalid date when it has none or its
// text is no date); DatabaseError when it is gone.
QDate TournamentDay(Database& db, Long TournamentID);
// A day as the results web site takes and shows it: "MM/dd/yyyy", or "" for
// a tournament without a date.
QString WebDateText(const QDate& day);

// The lines of the record of posts (`postedFrom`, web number to
// TournamentID, from PostedRecord) that say which tournament a home-page
// copy was posted from: those whose tournament is stored (`stored`: every
// tournament of the database, of every league) under exactly the copy's
// name. A tournament deleted or renamed since, or a number given to another
// by a database put back from a copy, says nothing of the copy.
QMap<Long, Long> KnownOrigins(const QList<ListItem>& stored, const QList<WebTournament>& posted,
                              const QMap<Long, Long>& postedFrom);

// The local list without what is posted. A home-page tournament this
// program posted stands for the tournament it was posted from, by the
// record of posts as far as KnownOrigins takes it, which leaves the list;
// a league that plays the same game every week has many tournaments of one
// name, and only the record tells them apart. The copies posted before
// their numbers were kept, or by another program, are matched by exact,
// case-sensitive name against every stored tournament of the name that the
// record does not place (those of other leagues too, which may post to the
// same account): the local entries of that name leave the list, in list
// order, when there are no more such tournaments than such copies. With
// more, nobody can tell which of them is on the page: they all stay listed
// and the copies stand for none, their name being `unsure`, so that a post
// of any of them is asked about first. A tournament whose posting may have
// arrived without its results (`mayHaveArrived`) takes no copy by name: it
// stays listed, for the next Post to find its copy and send the results
// there; with more copies of its name than the others of the name, which
// is its copy is not known either.
struct PostedMatch {
    QList<ListItem> notPosted;
    QList<Long> standsFor; // per posted entry, the local TournamentID; 0 when not known
    QStringList unsure;
};
PostedMatch MatchPosted(QList<ListItem> local, const QList<ListItem>& stored, const QList<WebTournament>& posted,
                        const QMap<Long, Long>& postedFrom, const QList<Long>& mayHaveArrived);

// Whether the home page holds, or may hold, a copy of the tournament: one of
// `onThePage` (the local tournaments posted ones stand for, and those whose
// posting may have arrived) is the tournament itself or has its name and
// day, or a copy of its name may be any of several tournaments (`unsure`).
bool HomePageMayHoldCopy(Database& db, Long TournamentID, const QList<Long>& onThePage, const QStringList& unsure);
// The question before a tournament the home page may already hold is sent
// again.
QString SecondCopyQuestion(const QString& name, const QString& webDate);

// The league's tournaments on the home page, in the order of
// TournamentListItems: those the posted ones stand for, and every one of a
// name that may be any of several (`unsure`).
QList<ListItem> PostedLocalTournaments(Database& db, Long LeagueID, bool NewestFirst, const QList<Long>& standFor,
                                       const QStringList& unsure);

struct WebTournamentUpload {
    QDate day; // invalid: no date
    QList<WebPlayerResult> results; // one per entry, web tournament number 0
};
// The tournament's date and one result per entry, the eliminated-by name
// read from the players by EliminatedByPlayerID ("" for none or a player
// that is gone). Null numbers read as 0; points and kills as whole numbers,
// half to even.
WebTournamentUpload ReadTournamentUpload(Database& db, Long TournamentID);

// How a walk over a list's selected entries went.
struct SelectedWalk {
    int selected = 0;
    int gone = 0; // left the list
    int whole = 0; // left it with all of their work done
};
// What one step did: whether the entry left the list, and whether all of
// its work succeeded.
struct WalkStep {
    bool gone = false;
    bool succeeded = false;
};
// Walks the entries from the top, the count read again at each step. For a
// selected entry `act` runs; when it reports the entry gone, the same index
// is looked at again (it now holds the next entry).
SelectedWalk WalkSelectedEntries(const std::function<int()>& count, const std::function<bool(int)>& isSelected,
                                 const std::function<WalkStep(int)>& act);
// The closing line of a walk: the success text when every selected entry
// went whole, else "<k> of <n> selected tournaments <verb>." as an error,
// counting every entry that left the list, with how many of them went with
// something missing ("<m> of them <missing>").
struct WalkLine {
    QString text;
    bool error = false;
};
WalkLine WalkSummary(const SelectedWalk& walk, const QString& successText, const QString& verb,
                     const QString& missing = {});

// Why a removal is settled by the tournaments posted, read again: the
// service refused it, as it does when it no longer holds the tournament
// (removed late, or by another program); or its answer was lost after it
// went out.
enum class RemovalDoubt { Refused, AnswerLost };
struct RemovalLine {
    bool gone = false; // the tournament has left the league home page
    Long stays = 0; // when not gone, the web number of the copy still there
    QString text;
};
// Whether the tournament has left the home page, from the tournaments
// posted: its web number is gone, and so is every home-page tournament of
// exactly its name that `listed` (the web numbers of the other entries of
// the posted list) does not show. The line says which.
RemovalLine RemovalSettled(const QList<WebTournament>& posted, Long webNumber, const QString& name, RemovalDoubt doubt,
                           const QList<Long>& listed);

// The home-page tournaments of exactly this name whose web numbers are not
// `listed` (or claimed by other tournaments): copies posted by a call whose
// answer was lost, perhaps stored only after the program gave up waiting.
QList<WebTournament> UnlistedCopies(const QList<WebTournament>& posted, const QString& name, const QList<Long>& listed);
// What is logged when the next Post finds such a copy and sends the player
// results to it rather than post a second copy.
QString LateCopyText(const QString& name);

// The error line of a tournament that went up with some of its results
// missing; `mayHaveArrived` names the player whose result's answer was lost
// after it was sent.
QString PartialUploadText(int uploaded, int total, const QString& name, const QString& mayHaveArrived = {});
