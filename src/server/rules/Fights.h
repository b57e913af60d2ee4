#pragma once

// What league fights and PvP fights have in common.

#include "server/Player.h"
#include "server/Request.h"

namespace pomble::server {

/// The strongest such effect among the sets of the player's totem deck, 0 when there is none.
float SetBonus(Player& player, TotemSetEffect effect);

/// Pays the coins that the client says it picked up, up to what the crowd could have dropped.
void PayPickedCoins(Player& player, const Request& request, int coinsPerBalloon);

/// Adds the miracles that the client says it used to `column` of the item records. Items not owned are ignored.
void CountMiracles(Player& player, const Request& request, int ItemRecordTransferData::* column);

/// The collection's entry for a fighter, added when it is missing.
FighterCollectionTransferData& CollectionEntry(Player& player, int tribeID, int grade);

/// The grade in which a tribe fights for the player in PvP; 0 while it does not like the player enough.
int TribeGrade(Player& player, int tribeID);

}  // namespace pomble::server
