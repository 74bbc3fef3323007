#pragma once

#include "core/platform/ModelTypes.h"

#include <QList>
#include <QString>
#include <optional>
#include <set>

class OpenTournament;

// The places of the players who are out, and what each place earns.
//
// Places follow the order in which players went out: the first out holds the
// last place of the field as it stands, the latest out the place above the
// players still in, and the winner place 1. A player's winnings hold what
// his place earns in the tournament as it stands (with his awards and any
// amount typed by hand, Winnings.h), so that an un-elimination takes back
// exactly that.

// What a place earns: when it is paid, its money (gdblCalculatedPayout as
// last worked out) and points; and the automatic points for every player and
// by position. Place 0 (still playing) earns nothing.
struct PlaceEarnings {
    double Money = 0;
    double Points = 0;
    bool operator==(const PlaceEarnings&) const = default;
};
PlaceEarnings EarningsOfPlace(const OpenTournament& t, Integer place);

// A player whose winnings moved with a change he was not named in.
struct MovedWinnings {
    QString PlayerName;
    Integer PlaceBefore = 0;
    Integer Place = 0;
    double Before = 0; // his winnings before the change, awards included
    double After = 0;
};

// A player whose winnings, as the change leaves his place and awards, come
// to less than what is typed below them takes: he holds 0 while the rest
// waits.
struct ShortWinnings {
    QString PlayerName;
    Integer Place = 0;
    double TypedBelow = 0; // what was typed below, as a positive amount
    double Short = 0; // what he would hold below 0
};

struct FieldFollowed {
    QList<MovedWinnings> Moved;
    QList<ShortWinnings> Shortfalls;
};

// Brings the players in after into step with the field after a change of the
// tournament (before is the tournament as it was, its payouts worked out
// and its typed winnings as held, KeepPayoutsAsHeld): the places of the
// players out are numbered again in the order they went out, and when that
// leaves only place 1 to give, the last player still in wins; the payouts are
// worked out again; each player who was out before too has his points moved
// by what his place earns now less what it earned before (the new winner
// gets all his place earns; a player who went out in the change has been
// given them by it); and every player's winnings are settled from their
// parts (Winnings.h). The players whose winnings moved, but for those named
// (PlayerID) as the change's own, and those whose typed winnings can no
// longer be held whole are returned.
FieldFollowed FollowField(const OpenTournament& before, OpenTournament& after, const std::set<Long>& named);

// What the director is told of winnings that moved, amounts in moneyFormat;
// none when none did.
std::optional<QString> MovedWinningsMessage(const QList<MovedWinnings>& moved, const QString& moneyFormat);

// What the director is asked before a change that leaves typed winnings
// short; the change goes on only with Yes.
QString ShortWinningsQuestion(const QList<ShortWinnings>& shortfalls, const QString& moneyFormat);

// A place as messages name it: "1st", "2nd", "11th", "23rd".
QString PlaceText(Integer place);
