#pragma once

#include <QList>
#include <QString>
#include <optional>

class OpenTournament;

// Every entrant's buy-ins, rebuys and add-ons, summed in cents; house fees
// stay outside.
double MoneyTakenIn(const OpenTournament& t);
// The money of every award, given or not, summed in cents.
double AwardMoney(const OpenTournament& t);

// Whether an entry of amount (a buy-in, a rebuy, an add-on) would take the
// money taken in past Total::Ceiling, beyond which sums are no longer kept
// to the cent.
bool PoolPassesCeiling(const OpenTournament& t, double amount);
// What such an entry is refused by, the ceiling in moneyFormat; none when it
// fits.
std::optional<QString> PoolPastCeiling(const OpenTournament& t, double amount, const QString& moneyFormat);

// The prize pool: every entrant's buy-ins, rebuys and add-ons, less the money
// of every award (given or not), as MoneyLess has it. House fees stay
// outside it.
double PrizePool(const OpenTournament& t);

// Works out gdblCalculatedPayout (0..gintNumberPaid) from the payout
// settings: amounts as entered, or percentages of the pool rounded to
// gintRoundTo with the rounding left over put on the house (when its
// percentage is above 0) or on the winner; every row to the cent.
void CalculatePayouts(OpenTournament& t);

// Percentage payouts, the house first (index 0), then the places, worked in
// cents: each share of the pool rounded to the cent, then to the unit (half
// to even; a unit below 1 counts as 1). What the rounding leaves goes to the
// house when its share is above 0 or no place is paid, else to place 1, so
// the rows always add up to the pool. That rest never leaves its row below
// 0: the rows rounded up the most then give back a unit each, the lower
// place first on a tie, until the rest is enough. Nor does it leave place 1
// below a place under it whose percentage is no higher (34/33/33 % of 770
// by 100 would pay 170/300/300): of the places paid more than place 1, the
// ones rounded up the most give back so (370/200/200), and the places
// paid no more than place 1 keep what they are paid, so a chop's rounding
// stays among the places it splits. Shares of more than 100 % in all (a
// tournament stored before Finish refused them) pay the pool from place 1
// down and the house last, each row its share for as long as the pool
// lasts. A percentage below 0 counts as 0.
QList<double> PercentagePayouts(const QList<double>& percents, double pool, double unit);

// The percentages of the house and the places together, those below 0 left
// out, without the binary noise of adding decimals (33.3 + 33.3 + 33.4 is
// 100).
double PercentTotal(const QList<double>& percents);

// The rows (0 the house) whose percentage alone is above 100.
QList<long> RowsAboveWholePool(const QList<double>& percents);

// A percentage as messages show it: "180%".
QString PercentText(double percent);

// A payout row by its index as messages name it: "the house", "place 2".
QString PayoutRowName(long k);

// What the director is told on opening a tournament whose payouts need
// mending, in one message: percentage payouts of more than 100 % of the pool
// (the total, the rows above 100 % on their own, and how the pool is paid
// until they are mended), every entrant whose stored winnings are below 0
// with the amount in moneyFormat, and the bounties nobody holds on players
// who are not entered, with the money they hold out of the pool. None when
// there is none of these.
std::optional<QString> PayoutsToMend(const OpenTournament& t, const QString& moneyFormat);

// How a player's winnings are mended by hand, to follow "mend them".
QString MendWinningsHow();
