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
// database, and the rules of the walks over its lists. Which local
// tournament a copy on the home page stands for is PostedMatch's.

// The day of a stored tournament (an invalid date when it has none or its
// text is no date); DatabaseError when it is gone.
QDate TournamentDay(Database& db, Long TournamentID);
// A day as the results web site takes and shows it: "MM/dd/yyyy", or "" for
// a tournament without a date.
QString WebDateText(const QDate& day);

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
