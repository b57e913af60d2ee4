#pragma once

#include <map>
#include <vector>

#include "engine/Prelude.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/MiracleBonus.h"

namespace pomble {

class ArenaBase;
class IProjectile;
class InDataGhost;
class ItemFighterHP;
class ItemIngameSlot;
class ItemTalkbox;
class ThrowItem;
class UnitFighter;
class UnitItem;

/// The world of a battle: it holds everything that lives in the fight, prepares, starts and decides the rounds, and
/// answers who and what is where.
class IngameEnv : public Component {
 public:
  static inline Ref<IngameEnv> instance;

  /// Makes the arena, the crowd and the fighters of the current stage, once. A count of 0 is the stage's own.
  void LoadAsset(int fighterCount, int crowdCount);
  /// Gives the fighters their records, and sets up the ghost and the miracle slots.
  void LoadData();
  void ResetStage();
  void StartStage();
  void Pause();
  void Resume();
  void ClearFieldItem();
  void SetBlurLayer(bool isBlur, float duration, float sizeX, float sizeY);

  /// Ends the round, after a wait if someone can still be revived. There is no winner when all have fallen.
  void EndBattle(const Ref<UnitFighter>& winUnit);
  bool IsEndRound() const;
  bool IsEndGame() const;
  int GetCurrentRounds() const { return mCurRound; }
  /// For developers: ends the round in favour of a random fighter.
  void Skip();

  std::vector<Ref<UnitFighter>> livingFighters() const;
  int livingCount() const;
  /// Empty when all have fallen.
  Ref<UnitFighter> firstLivingFighter() const;
  /// The fighter whose body that collider is, if it is one.
  Ref<UnitFighter> FighterOf(const Ref<Collider>& collider) const;
  /// The nearest living opponent closer than `range`; 0 is any distance.
  Ref<UnitFighter> GetNearTarget(const UnitFighter& unit, float range) const;
  bool HasUnit(const UnitFighter& unit, float range) const;
  bool HasUnit(const UnitFighter& unit, const UnitFighter& target, float range) const;
  /// Whether something that the fighter has a use for lies on the floor, with nobody in between.
  bool HasItem(const UnitFighter& unit) const;
  /// The first item with nobody in between, which need not be the nearest.
  Ref<UnitItem> GetNearItem(const UnitFighter& unit) const;
  bool HasProjectile(const UnitFighter& unit, float range) const;

  /// A level 1 record for an item that no deck holds.
  Shared<UserItemData> GetEnvItemData(int id);

  /// Called once a round, with the winner if there is one.
  Action<Ref<UnitFighter>> OnEndBattle;
  GameState gameState = GameState::None;
  bool bSuddenDeath = false;
  /// While set, SetBlurLayer does nothing.
  bool isLockBlur = false;
  /// The crowd's reward balloons on screen; the result waits for them.
  int curBalloonCount = 0;

  Ref<Node> floor;
  Ref<ArenaBase> arena;
  Ref<Node> trnStage;
  Ref<Node> trnHP;
  Ref<Node> trnTalkBox;
  Ref<Node> trnFighterHudPos;
  Ref<Node> trnCameraTarget;

  /// Shuffled for each round, with the player's fighter first.
  std::vector<Ref<UnitFighter>> unitList;
  std::vector<Ref<UnitItem>> unitItemList;
  std::vector<Ref<ThrowItem>> throwItemList;
  std::vector<Ref<IProjectile>> projectileList;
  /// The fighter the player backs, and the one the ghost would.
  Ref<UnitFighter> selectFighter;
  Ref<UnitFighter> enemyFighter;
  Shared<InDataGhost> ghostData;

  /// Paired with the fighters by position.
  std::vector<Ref<ItemFighterHP>> hpList;
  std::vector<Ref<ItemTalkbox>> talkboxList;
  std::vector<Ref<ItemIngameSlot>> slotList;
  Ref<ItemIngameSlot> reviveSlot;

  /// The sets of the player's deck, and what they add to the player's miracles.
  std::vector<Shared<Data_TotemSet>> totemSetList;
  MiracleBonus miracleBonus;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  void LoadArena(int crowdCount);
  void LoadFighters(int fighterCount);
  void LoadGhost();
  void InitSlots();
  void PlaceFighters();
  void ClearFlyingObjects();
  bool CanRevive(const Ref<UnitFighter>& winUnit) const;
  bool IsReachable(const UnitFighter& unit, const UnitItem& item) const;
  Routine CoProcessSuddenDeath();
  Routine CoProcessRoundTime();
  Routine CoEndBattle(Ref<UnitFighter> winUnit);
  void FinishRound(const Ref<UnitFighter>& winUnit);

  bool mIsLoaded = false;
  int mCurRound = 0;
  std::map<int, Shared<UserItemData>> envItemDic;
  RoutineHandle processSuddenDeath;
  RoutineHandle mProcessRoundTime;
  RoutineHandle mEndBattle;
};

}  // namespace pomble
