#pragma once

#include <functional>

class Database;
class OpenTournament;

// Changes the open tournament all or nothing: change works on a copy and
// writes its rows inside one transaction; only when that commits does the
// copy take the tournament's place. On a failure the DatabaseError goes on
// to the caller and both the database and the tournament are as they were.
//
// Whatever the change, the players who are out then hold their places and
// winnings as the field and the pool now stand (FollowField), stored in the
// same transaction; once it is stored, the director is told of winnings that
// moved.
void ChangeTournament(Database& db, OpenTournament& t, const std::function<void(OpenTournament&)>& change);
