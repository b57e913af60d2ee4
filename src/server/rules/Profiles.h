#pragma once

#include "server/Player.h"

namespace pomble::server {

/// Fills an empty account with what a new player owns.
void MakeNewcomer(Player& player);

/// Takes a newcomer through the main tutorial, by the actions that a client would send.
void PlayTutorial(Player& player);

/// Takes any account past every tutorial and makes it rich, with every area open and full decks.
void MakeVeteran(Player& player);

/// Makes a newcomer a veteran in everything but PvP.
void MakeChallenger(Player& player);

}  // namespace pomble::server
