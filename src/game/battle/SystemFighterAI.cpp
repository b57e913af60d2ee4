/*
 * Chooses each fighter's next action whenever its decision timer is due. CheckNode first lets ice
 * stop everything, then leaves busy fighters alone, then gives sleep, stun, rage and fear their
 * say through PatternChangeBuff. Only after that is the behaviour graph walked, with ExcuteNode
 * handling one node at a time. A node that returns no result has entered another graph, and the
 * walk goes on there; Acted means that this turn is used. Both the graph and the buffs give most
 * of their orders through ActAI.
 */
#include "game/battle/FighterConditions.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/RoleManager.h"
#include "game/battle/Systems.h"
#include "game/battle/UnitFighter.h"
#include "game/battle/UnitItem.h"
#include "game/core/SUtil.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_Skill.h"

namespace pomble {
namespace {

using Result = GraphWalker::Result;

/// Picks one of the fighter's skills and enters its graph, if the fighter can pay for it.
std::optional<Result> EnterSkill(UnitFighter& unit) {
  InDataFighter& data = *unit.data;
  // An empty list is turned away before RandomPick has to choose from it.
  if (data.skillIDList.empty()) return data.Branch(false);
  const auto skill = Data_Skill::GetData(SUtil::RandomPick(data.skillIDList));
  // A cost equal to the stamina is accepted: 20 against 20 passes, 30 against 20 takes the false
  // branch. Nothing is deducted here.
  if (!skill || skill->Stamina > data.curStamina) return data.Branch(false);
  // The skill is set before its graph is entered, so that a UseSkill action in that graph finds it
  // chosen.
  unit.SetSkill(skill->SkillID);
  data.Descend(skill->PatternID);
  return std::nullopt;
}

}  // namespace

void SystemFighterAI::UpdateSystem() {
  for (const auto& unit : IngameEnv::instance->unitList) {
    // isPlayAI is tested first, so IsDue isn't asked for a fighter whose AI is off.
    if (unit->data->isPlayAI && unit->data->IsDue(ConfigData::AI_RATE_MIN, ConfigData::AI_RATE_MAX)) CheckNode(*unit);
  }
}

void SystemFighterAI::CheckNode(UnitFighter& unit) {
  InDataFighter& data = *unit.data;
  // Tested before isFree, so that ice also catches a fighter in the middle of an action. The
  // animation is halted and the AI time restarts from 0.
  if (data.HasBuff(BuffType::Frozen)) {
    unit.CancelAct(false);
    unit.anim->anim->speed = 0;
    data.curAITime = 0;
    return;
  }
  const bool isJumping = data.curAction == UnitAction::JumpNear || data.curAction == UnitAction::JumpFar;
  // PatternChangeBuff acts on the fighter, so it must stay last: the short circuit keeps it from
  // breaking into a jump or a busy state. A stunned jumper is therefore handled only after the
  // jump.
  if (!unit.isFree() || isJumping || PatternChangeBuff(unit)) return;
  data.Walk([&unit](const Data_Pattern& node) { return ExcuteNode(unit, node); });
}

bool SystemFighterAI::PatternChangeBuff(UnitFighter& unit) {
  const InDataFighter& data = *unit.data;
  const IngameEnv& env = *IngameEnv::instance;
  // The order of the branches is the order of priority: sleep or stun, then rage, then fear. With
  // both sleep and stun the fighter shows the Down motion.
  if (data.HasBuff(BuffType::Sleep) || data.HasBuff(BuffType::Stun)) {
    unit.CancelAct(true);
    unit.anim->ChangeMotion(data.HasBuff(BuffType::Sleep) ? UnitMotion::Down : UnitMotion::Stun);
  } else if (!data.HasBuff(BuffType::Rage) && !data.HasBuff(BuffType::Fear)) {
    return false;
  } else if (!env.GetNearTarget(unit, 0)) {
    ActAI(unit, UnitAction::Idle);
  } else if (data.HasBuff(BuffType::Rage)) {
    // Rage attacks if someone is within the AtkRange status, and otherwise closes in.
    ActAI(unit, env.HasUnit(unit, unit.GetStatus(UnitStatus::AtkRange)) ? UnitAction::Attack : UnitAction::MoveNear);
  } else {
    ActAI(unit, UnitAction::MoveFar);
  }
  return true;
}

std::optional<Result> SystemFighterAI::ExcuteNode(UnitFighter& unit, const Data_Pattern& node) {
  InDataFighter& data = *unit.data;
  switch (node.nodeType) {
    case AINodeType::Condition:
      return data.Branch(CheckFighterCondition(unit, static_cast<AINodeCondition>(node.V1), node.F1));
    case AINodeType::Pattern:
      ExcuteAct(unit, node);
      // The graph moves on whatever came of the action, even if ActAI ignored it or MoveToItem
      // found no item.
      data.curNode = node.OutP;
      return Result::Acted;
    case AINodeType::Delay:
      data.Delay(node.F1, node.F2);
      // A delay continues through OutT, while an action continues through OutP.
      data.curNode = node.OutT;
      return Result::Acted;
    case AINodeType::Sub:
      data.Descend(node.Path);
      return std::nullopt;
    case AINodeType::Skill:
      return EnterSkill(unit);
    default:
      return Result::False;
  }
}

void SystemFighterAI::ExcuteAct(UnitFighter& unit, const Data_Pattern& node) {
  const auto action = static_cast<UnitAction>(node.GetActionID(node.GetIndex()));
  // A set effect that answers true has used up the action, so nothing else is done with it.
  if (RoleManager::ApplySetEffect(unit, action)) return;
  if (action == UnitAction::MoveNearItem) {
    MoveToItem(unit);
  } else if (action == UnitAction::FlagChange) {
    unit.data->aiFlag = !unit.data->aiFlag;
  } else {
    ActAI(unit, action);
  }
}

void SystemFighterAI::ActAI(UnitFighter& unit, UnitAction action) {
  switch (action) {
    case UnitAction::Idle:
      unit.Idle();
      break;
    case UnitAction::MoveNear:
    case UnitAction::MoveFar:
      unit.Move(action == UnitAction::MoveNear, true);
      unit.anim->ChangeMotion(UnitMotion::Move);
      break;
    case UnitAction::Roll:
    case UnitAction::Attack:
    case UnitAction::JumpAttack:
    case UnitAction::ThrowItem:
    case UnitAction::UseSkill:
    case UnitAction::Shield:
    case UnitAction::JumpNear:
    case UnitAction::JumpFar:
    case UnitAction::Charge:
      unit.Act(action, false);
      break;
    // Actions not listed above are ignored, so a graph can't order a Knock, for instance.
    default:
      break;
  }
}

void SystemFighterAI::MoveToItem(UnitFighter& unit) {
  const auto item = IngameEnv::instance->GetNearItem(unit);
  // With no item near, the fighter keeps doing what it did.
  if (!item) return;
  // A fighter can only walk towards its target or away from it.
  const auto target = unit.targetUnit();
  const float toItem = item->node().position().x - unit.position().x;
  const float toTarget = (target ? target->position().x : 0) - unit.position().x;
  // Equal signs mean that both lie on the same side. For a fighter at 2, an item at 5 and a target
  // at -1 give 3 * -3, so it moves away from the target to reach the item. Without a target, x 0
  // stands in. A product of 0 also counts as away.
  ActAI(unit, toItem * toTarget > 0 ? UnitAction::MoveNear : UnitAction::MoveFar);
}

}  // namespace pomble
