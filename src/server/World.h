#pragma once

#include "model/DateTime.h"
#include "model/tables/GameTables.h"
#include "server/Bulletin.h"
#include "server/Dice.h"
#include "server/ServerOptions.h"

namespace pomble::server {

class Database;

/// Everything beyond one account that an action may use, at the moment of the action.
struct World {
  const ServerOptions& options;
  const GameTables& tables;
  const Bulletin& bulletin;
  Database& database;
  Dice& dice;
  /// In whole seconds, so that a client's clock, which is set from it, is never ahead of the server's.
  DateTime now;
  /// The PvP season in progress, counted from 1, and its end.
  int season = 0;
  DateTime seasonEnd;
};

}  // namespace pomble::server
