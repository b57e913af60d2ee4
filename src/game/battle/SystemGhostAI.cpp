/*
 * Plays the ghost's side by walking its behaviour graph and turning the chosen action into a place
 * for a miracle. UpdateSystem refreshes the ghost's data in each frame, but walks the graph only
 * when its AI is on, its fighter can be served, the timer is due and no miracle is under way.
 * ExcuteNode handles one node: it tests a condition, aims, waits, or enters another graph. Aiming
 * means an anchor plus an x offset, both passed to MiracleProcess. When the walk reports its end,
 * the ghost turns to the next slot.
 */
#include "game/battle/FighterConditions.h"
#include "game/battle/InDataGhost.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/Systems.h"
#include "game/battle/UnitFighter.h"
#include "game/core/TimeScaleManager.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_Item.h"

namespace pomble {
namespace {

using Result = GraphWalker::Result;

/// Where a graph tells the ghost to aim.
enum class AINodeMiracleAction {
  // The order matters twice. Graph data refers to these entries by number, and ExcuteAct compares
  // them by range: up to MyRightFar they refer to the ghost's own fighter, from there up to
  // Between to its target, and after that to no fighter.
  None,
  MyUpside,
  MyLeftNear,
  MyLeftFar,
  MyRightNear,
  MyRightFar,
  EnemyUpside,
  EnemyLeftNear,
  EnemyLeftFar,
  EnemyRightNear,
  EnemyRightFar,
  Between,
  ArenaMid,
  ArenaLeft,
  ArenaRight,
  Random,
};

constexpr float kArenaSideX = 5;
constexpr float kRandomReach = 7.5f;

float OffsetOf(AINodeMiracleAction action) {
  using enum AINodeMiracleAction;
  switch (action) {
    case MyLeftNear:
    case EnemyLeftNear:
      return -ConfigData::GHOST_MIRACLE_NEAR;
    case MyLeftFar:
    case EnemyLeftFar:
      return -ConfigData::GHOST_MIRACLE_FAR;
    case MyRightNear:
    case EnemyRightNear:
      return ConfigData::GHOST_MIRACLE_NEAR;
    case MyRightFar:
    case EnemyRightFar:
    case Between:
      return ConfigData::GHOST_MIRACLE_FAR;
    case ArenaLeft:
      return -kArenaSideX;
    case ArenaRight:
      return kArenaSideX;
    case Random:
      // Drawn anew at each call. The namespace is spelled out because the using declaration makes
      // a bare Random mean the enumerator.
      return pomble::Random::Range(-kRandomReach, kRandomReach);
    default:
      // The two upside entries and ArenaMid need no offset.
      return 0;
  }
}

Shared<Data_Tribe> TribeOf(const Ref<UnitFighter>& unit) { return unit->data->fighterData->tribeData(); }

}  // namespace

void SystemGhostAI::UpdateSystem() {
  // A battle without a ghost has nothing to do here.
  if (!IngameEnv::instance->ghostData) return;
  InDataGhost& ghost = *IngameEnv::instance->ghostData;
  ghost.UpdateInfo();
  // A dead fighter doesn't silence the ghost if isReadyRevive answers true, so that a revival can
  // still be chosen.
  if (!ghost.isPlayAI || !ghost.selectFighter || !(ghost.selectFighter->isAlive() || ghost.isReadyRevive())) return;
  // IsDue is asked first, even while a miracle is under way.
  if (!ghost.IsDue(ConfigData::GHOST_AI_RATE_MIN, ConfigData::GHOST_AI_RATE_MAX) || ghost.IsProcessMiracle()) return;
  if (ghost.Walk([&ghost](const Data_Pattern& node) { return ExcuteNode(ghost, node); })) ghost.SetNextSlot();
}

std::optional<Result> SystemGhostAI::ExcuteNode(InDataGhost& ghost, const Data_Pattern& node) {
  switch (node.nodeType) {
    case AINodeType::Condition:
      return ghost.Branch(CheckCondition(ghost, node));
    case AINodeType::Pattern:
    case AINodeType::MiraclePattern:
      ExcuteAct(ghost, node);
      // The graph moves on even if ExcuteAct found nowhere to aim.
      ghost.curNode = node.OutP;
      return Result::Acted;
    case AINodeType::Delay:
      ghost.Delay(node.F1, node.F2);
      // A delay continues through OutP here, while the fighters' graphs use OutT.
      ghost.curNode = node.OutP;
      return Result::Acted;
    case AINodeType::Sub:
      ghost.Descend(node.Path);
      return std::nullopt;
    case AINodeType::Skill: {
      const auto item = Data_Item::GetData(ghost.curUserItemID());
      // Without slots, or without data for the current item, the false branch is taken.
      if (ghost.slotCount() == 0 || !item) return ghost.Branch(false);
      // The item's graph takes the place of this one, so that its end moves the ghost on to the next slot.
      ghost.curNode = Data_Pattern::GetStartNode(item->PatternID);
      return std::nullopt;
    }
    default:
      return Result::False;
  }
}

bool SystemGhostAI::CheckCondition(InDataGhost& ghost, const Data_Pattern& node) {
  UnitFighter& unit = *ghost.selectFighter;
  const auto condition = static_cast<AINodeCondition>(node.V1);
  // F1 is read as a whole number for the miracle and item checks: 2.0 becomes 2. The default case
  // passes it on unchanged, as fighter conditions may need the fraction.
  const int number = static_cast<int>(node.F1);
  switch (condition) {
    case AINodeCondition::MapHasItem:
      return IngameEnv::instance->HasItem(unit);
    case AINodeCondition::HasMiracle:
      return ghost.HasMiracle(number);
    case AINodeCondition::ReadyMiracle:
      return ghost.ReadyMiracle(number);
    case AINodeCondition::HasMiracleType:
      // The cast selects the overload that looks for a category; the plain number above goes to
      // the other one.
      return ghost.HasMiracle(static_cast<ItemCategory>(number));
    case AINodeCondition::ReadyMiracleType:
      return ghost.ReadyMiracle(static_cast<ItemCategory>(number));
    case AINodeCondition::TimeStop:
      return TimeScaleManager::isStopGround;
    case AINodeCondition::MyLikeItem:
      return TribeOf(unit)->GoodItem == number;
    case AINodeCondition::MyHateItem:
      return TribeOf(unit)->BadItem == number;
    case AINodeCondition::EnemyLikeItem:
      // The target is tested first, so with no target the answer is false and no tribe is looked
      // up.
      return unit.targetUnit() && TribeOf(unit.targetUnit())->GoodItem == number;
    case AINodeCondition::EnemyHateItem:
      return unit.targetUnit() && TribeOf(unit.targetUnit())->BadItem == number;
    case AINodeCondition::MyStuckState:
      return IsStuck(unit);
    default:
      return CheckFighterCondition(unit, condition, node.F1);
  }
}

void SystemGhostAI::ExcuteAct(InDataGhost& ghost, const Data_Pattern& node) {
  using enum AINodeMiracleAction;
  const auto action = static_cast<AINodeMiracleAction>(node.GetActionID(node.GetIndex()));
  // Turns away numbers outside the list, as well as None, before the range tests below rely on
  // them.
  if (action <= None || action > Random) return;
  Ref<Node> anchor;
  if (action <= Between) {
    const auto fighter = action <= MyRightFar ? ghost.selectFighter : ghost.selectFighter->targetUnit();
    // An enemy placement with no target is dropped, and no miracle is started.
    if (!fighter) return;
    anchor = fighter->node();
  }
  // EnemyLeftNear, for example, passes the target's node and -GHOST_MIRACLE_NEAR. ArenaLeft passes
  // an empty anchor and -5.
  ghost.MiracleProcess(anchor, {OffsetOf(action), 0});
}

}  // namespace pomble
