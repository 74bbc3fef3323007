#pragma once

#include "core/platform/IniFile.h"
#include "core/platform/ModelTypes.h"
#include "core/web/ResultsReplies.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

// What the record of posts says of one copy on a league home page.
struct PostOrigin {
    // The local tournament it was posted from; 0 when that tournament has
    // been deleted since, so that the copy stands for no local tournament.
    Long TournamentID = 0;
    // The tournament's day when it was posted (an invalid date when it had
    // none); nothing on a line written before days were kept. A tournament
    // keeps its day when it is renamed, so the day tells a renamed tournament
    // from another that was given its number (a database put back from a
    // copy, or made anew).
    std::optional<QDate> Day;

    bool operator==(const PostOrigin&) const = default;
};

// A post whose answer was lost after it went out: the service may have made
// its copy, with none of the player results, which go only to a copy whose
// number came back. `Before` holds the web numbers of the copies of its name
// that the home page showed when it went out: a copy of the name that is not
// among them may be the one it made.
struct LostPost {
    Long TournamentID = 0;
    QList<Long> Before;

    bool operator==(const LostPost&) const = default;
};

// The tournaments this program posted to one league home page: each web
// number with the local tournament it was posted from, and the posts whose
// answer was lost. The service lists names and web numbers only, so this is
// what tells last week's "Friday Game" from this week's, a renamed
// tournament's copy from a copy of unknown origin, and a lost post's copy
// from another of its name. Kept in the data folder, in "WebPosts.ini", one
// section per league home page (its address), with a line per copy:
//   "915=16,2026-01-09"  posted from tournament 16 of that day ("16," when
//                        it had no day, "16" on lines of earlier versions);
//   "915=deleted"        posted from a tournament deleted since;
//   "915="               removed from the home page;
// and a line per lost post: "Lost16=915 917" ("Lost16=none" when no copy of
// its name was there; "Lost16=" once it is settled). A line is only as good
// as the tournament it names (KnownOrigins).
class PostedRecord {
public:
    explicit PostedRecord(const QString& homePage);

    // What the record says of those of `posted` this program posted.
    QMap<Long, PostOrigin> PostedFrom(const QList<WebTournament>& posted) const;
    // The posts to this home page whose answer was lost, not settled since.
    QList<LostPost> LostPosts() const;

    // Notes a post, or forgets one that has left the home page; written at
    // once. The reason when the file could not be written.
    std::optional<QString> Note(Long webNumber, Long TournamentID, const QDate& day);
    std::optional<QString> Forget(Long webNumber);
    // Notes a post whose answer was lost, or forgets it once it is settled
    // (finished into its copy, posted anew, or its tournament deleted).
    std::optional<QString> NoteLost(const LostPost& post);
    std::optional<QString> ForgetLost(Long TournamentID);

    // Why the record could not be read, whole or in part (a file damaged or
    // written by hand); nothing when it could. What could be read counts.
    std::optional<QString> Unreadable() const { return mUnreadable; }

    // These tournaments are deleted: on every home page their copies stand
    // for no local tournament from now on (a new tournament of one of their
    // names is another), and their lost posts are settled. What to tell the
    // director when the file could not be written.
    static std::optional<QString> MarkDeleted(const QList<Long>& TournamentIDs);

    static QString FileName() { return QStringLiteral("WebPosts.ini"); }

private:
    std::optional<QString> set(const QString& key, const QString& value);

    QString mSection;
    IniFile mFile;
    std::optional<QString> mUnreadable;
};
