#pragma once

#include "core/platform/ModelTypes.h"

#include <QString>

class OpenTournament;

// The index (from 1) of the first award of the tournament whose bounty is on
// the player; 0 when there is none.
Integer FindBountyAward(const OpenTournament& t, Long PlayerID);

// How a bounty on the player is described: "Bounty on " and his name.
QString BountyDescription(const QString& PlayerName);
