#pragma once

#include "core/platform/IniFile.h"
#include "core/platform/ModelTypes.h"
#include "core/web/ResultsReplies.h"

#include <QMap>
#include <QString>
#include <optional>

// The tournaments this program posted to one league home page: each web
// number with the local tournament it was posted from. The service lists
// names and web numbers only, so this is what tells last week's "Friday
// Game" from this week's. Kept in the data folder, in "WebPosts.ini", one
// section per league home page (its address), one "web number=TournamentID"
// line per post. A file that cannot be read counts as knowing nothing: the
// director is asked rather than a tournament taken for another. A line is
// only as good as the tournament it names (KnownOrigins).
class PostedRecord {
public:
    explicit PostedRecord(const QString& homePage);

    // Web number to TournamentID, for those of `posted` this program posted.
    QMap<Long, Long> PostedFrom(const QList<WebTournament>& posted) const;

    // Notes a post, or forgets one that has left the home page; written at
    // once. The reason when the file could not be written.
    std::optional<QString> Note(Long webNumber, Long TournamentID);
    std::optional<QString> Forget(Long webNumber) { return Note(webNumber, 0); }

    // Forgets every post of these tournaments, to every home page: they are
    // deleted, and their numbers may be given to others. What to tell the
    // director when the file could not be written.
    static std::optional<QString> ForgetTournaments(const QList<Long>& TournamentIDs);

    static QString FileName() { return QStringLiteral("WebPosts.ini"); }

private:
    QString mSection;
    IniFile mFile;
    bool mRead = false;
};
