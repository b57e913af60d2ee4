#pragma once

#include "model/protocol/Responses.h"
#include "model/rules/Formulas.h"
#include "model/rules/Lookups.h"
#include "model/rules/Prices.h"
#include "server/Refusal.h"
#include "server/World.h"
#include "server/store/Account.h"

namespace pomble::server {

/// The steps of the main story that the server's rules depend on.
namespace step {
constexpr int kLevelUp = 13;  ///< Until this one, a lost fight is replayed on the device.
constexpr int kTutorialEnd = 35;
constexpr int kLast = 58;
}  // namespace step

/// An account together with the rules that every feature shares: its purse, level and quest counters.
class Player : public Account {
 public:
  Player(World& world, std::int64_t uid) : Account(world.database, uid), world(world), tables(world.tables) {}

  /// Applies what time alone changes: the ad count, PvP tokens and the season.
  void CatchUp();
  /// Saves the account and its line in the rankings.
  void Save();

  /// Takes an amount of a currency, or refuses with that currency's code.
  void Pay(RewardType currency, int amount);
  /// Adds an amount of a currency, of each material or of PvP tokens. Followers raise the level and pay its rewards.
  void Give(RewardType type, int amount);
  /// Advances the open quests of that kind. `subject` is the area or item, for quests that name one.
  void CountForQuests(QuestCompleteType type, int amount = 1, int subject = 0);

  int Config(ConfigType key) const { return ConfigInt(tables, key); }
  Shared<UserLevelRow> levelRow() { return FindUserLevel(tables, user().Level); }
  FaithBonuses faith() { return SumFaithBonuses(tables, statues()); }
  Country language() { return static_cast<Country>(user().Country); }
  int playDay() { return PlayDay(user(), world.now); }
  bool inTutorial() { return user().MainScenario < step::kTutorialEnd; }
  /// The highest league reached.
  int topLeague();

  World& world;
  const GameTables& tables;

 private:
  void RaiseLevel();
  void RefillTokens();
  void EnterSeason();
};

/// Adds to a counter, which stops at the largest int.
void Increase(int& counter, int amount = 1);

}  // namespace pomble::server
