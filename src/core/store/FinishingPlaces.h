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
// amount typed by hand), so that an un-elimination takes back exactly that.

// What a place earns: when it is paid, its money (gdblCalculatedPayout as
// last worked out) and points; and the automatic points for every player and
// by position. Place 0 (still playing) earns nothing.
struct PlaceEarnings {
    double Money = 0;
    double Points = 0;
    bool operator==(const PlaceEarnings&) const = default;
};
PlaceEarnings EarningsOfPlace(const OpenTournament& t, Integer place);

// A player out whose winnings moved because the field or the pool did.
struct MovedWinnings {
    QString PlayerName;
    Integer PlaceBefore = 0;
    Integer Place = 0;
    double Before = 0; // his winnings, awards included
    double After = 0;
};

// Brings the players who are out in after into step with the field after a
// change of the tournament (before is the tournament as it was): their
// places are numbered again in the order they went out, and when that leaves
// only place 1 to give, the last player still in wins; the payouts are worked
// out again, and each player who was out before too has his winnings and
// points moved by what his place earns now less what it earned before (the
// new winner gets all his place earns). A player who went out in the change
// itself has been paid by it. The indexes of the entrants changed go into
// rows; the players whose money moved are returned.
QList<MovedWinnings> FollowField(const OpenTournament& before, OpenTournament& after, std::set<long>& rows);

// What the director is told of winnings that moved, amounts in moneyFormat;
// none when none did.
std::optional<QString> MovedWinningsMessage(const QList<MovedWinnings>& moved, const QString& moneyFormat);

// A place as messages name it: "1st", "2nd", "11th", "23rd".
QString PlaceText(Integer place);
