#pragma once

#include "core/platform/ModelTypes.h"

#include <QString>

class OpenTournament;
struct PlayerRecord;

// A player's winnings are made of three parts: what his place pays (the
// place's money as last worked out; nothing while he is still in), the money
// of the awards he holds, and what the director typed by hand above them
// (TypedPayout, below them when negative). A deal typed while he was still
// in (TypedDeal) takes the place's part: he is paid it in place of any
// place's money. His Payout is the sum, never below 0; what is typed below
// beyond the rest stays in TypedPayout and is taken off what he holds later.
// So each change moves a player's money by exactly what changed of its
// parts, and nothing typed is lost or paid twice.

// What the player's place pays him: 0 while he is still in or holds a deal.
double PlaceMoneyOf(const OpenTournament& t, const PlayerRecord& p);
// The money of the awards the player holds, in cents.
double AwardMoneyHeld(const OpenTournament& t, Long PlayerID);
// The three parts added in cents; below 0 when more is typed below than the
// place and the awards pay.
double OwedWinnings(const OpenTournament& t, const PlayerRecord& p);

// Sets entrant index's Payout to what he is owed, not below 0, from the
// payouts as last worked out.
void SettleWinnings(OpenTournament& t, long index);

// Where a player's Payout is not what its parts make (stored by a build that
// kept no typed part, or set over them), the typed part becomes the
// difference, so that the Payout stands as held. Reads the payouts as last
// worked out.
void KeepPayoutsAsHeld(OpenTournament& t);

// "Assign Bounty" typed winnings for entrant index. For a player out they
// are typed above or below what his place and awards pay, and follow his
// place as it moves; for a player still in they are a deal, paid in place of
// the place he will finish in (typing just his awards' money ends a deal).
// Winnings typed as held change nothing.
void TypeWinnings(OpenTournament& t, long index, double payout);

// What a message says of a player's place: "1st", "still in".
QString PlaceOrStillIn(Integer place);
