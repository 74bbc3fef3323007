#pragma once

#include "core/platform/ModelTypes.h"

#include <QString>
#include <optional>

class OpenTournament;
struct TournamentRows;

// Buy-ins, rebuys and add-ons of one entrant (index from 1). Each adds the
// tournament's amount and chip value and recomputes the payouts, and only
// when the offer rules (EntryOptions) allow it at that moment.

enum class BuyinOutcome { Bought, AlreadyBoughtIn, PoolPastCeiling };
// A second buy-in changes no totals; the payouts are still recomputed. One
// that would take the money taken in past what is kept to the cent
// (PoolPastCeiling) changes nothing.
BuyinOutcome BuyinPlayer(OpenTournament& t, long index);
QString AlreadyBoughtInMessage();
// False, and nothing changed, when the rebuy or add-on is not offered now or
// would take the money taken in past what is kept to the cent.
[[nodiscard]] bool RebuyPlayer(OpenTournament& t, long index);
[[nodiscard]] bool AddonPlayer(OpenTournament& t, long index);
// Clears buy-in, rebuys and add-ons and the chips they brought; the house
// fee stays.
void ClearAllBuys(OpenTournament& t, long index);

// Adds (or, un-eliminating, takes back) the points the entrant's place earns
// (EarningsOfPlace), called with the place set, so the two calls cancel
// exactly; his winnings are settled from the place he holds
// (SettleWinnings), so the place's money comes with the place, never on top
// of a deal typed while he was in, and goes once the place is cleared and
// they are settled again. Stores nothing.
void SetPlayerWinnings(OpenTournament& t, long index, bool bUnEliminate);

// "Assign Bounty": the winnings (TypeWinnings) and points typed for the
// entrant, whom the change names.
void ManualAdjustPayout(OpenTournament& t, long index, double payout, double points, TournamentRows& rows);

// The chip count dialog's check of a typed count: a number that a Single
// holds, not below 0; the message when it is not.
std::optional<QString> ChipCountFault(const QString& text);

// How many entrants have a place.
Integer NumberFinished(const OpenTournament& t);
// Whether an entrant holds place 1.
bool WinnerDecided(const OpenTournament& t);

// The first entrant whose name is the text, or ">" followed by it (the seat
// chart marks moved players so); 0 when none. Exact comparison.
long GetPlayerIndexByName(const OpenTournament& t, const QString& strName);
