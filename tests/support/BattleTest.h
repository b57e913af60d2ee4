#pragma once

#include "game/battle/BattleSetup.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/RoleManager.h"
#include "game/battle/SceneIngame.h"
#include "game/battle/UnitFighter.h"
#include "support/ShellTest.h"

namespace pomble {

/// The real battle scene with the packaged tables and no server.
class BattleTest : public ShellTest {
 protected:
  static constexpr int kStoneAxe = 3001;

  /// A fighter with no skills.
  static BattleSetup::Fighter Plain(int weaponID = kStoneAxe, int tribeID = 1) {
    return {.tribeID = tribeID, .weaponID = weaponID, .skillIDs = std::vector<int>{}};
  }

  /// Starts a fight in which the fighters think for themselves.
  void Fight(const BattleSetup& setup) {
    setup.Open(*engine);
    env().OnEndBattle = Unowned([this](Ref<UnitFighter> winner) { winners.push_back(winner); });
    SceneIngame::instance->StartBattle();
  }

  /// Starts a fight in which they do only what the test tells them, never hit critically, and stand `gap` apart in
  /// slot order from x = 0.
  void Stage(const BattleSetup& setup = {.fighters = {Plain(), Plain()}}, float gap = 1.1f) {
    Fight(setup);
    for (const auto& unit : env().unitList) {
      unit->data->startNode = unit->data->curNode = nullptr;
      unit->data->CriProb = 0;
      unit->node().SetX(gap * (unit->data->slot - 1));
    }
    Simulate(0.2f);
  }

  static IngameEnv& env() { return *IngameEnv::instance; }
  static UnitFighter& fighter(int slot) {
    return **std::ranges::find(env().unitList, slot, [](const auto& unit) { return unit->data->slot; });
  }
  static UnitFighter& me() { return fighter(1); }
  static UnitFighter& foe() { return fighter(2); }

  static float HpLost(const UnitFighter& unit) { return unit.data->Hp - unit.data->curHp; }
  static void Kill(UnitFighter& unit) { RoleManager::Damaged(nullptr, unit, unit.data->Hp, true); }

  /// Gives a buff that is sure to take hold, whatever the tables hold.
  static Shared<InDataBuff> Give(UnitFighter& unit, BuffType type, float value, float duration = 0,
                                 BuffDurationType kind = BuffDurationType::Maintain, ApplyType apply = ApplyType::Add) {
    const auto buff = MakeShared<InDataBuff>();
    buff->data = MakeShared<Data_Buff>();
    buff->data->BuffType = static_cast<int>(type);
    buff->data->DurationType = static_cast<int>(kind);
    buff->data->ApplyType = static_cast<int>(apply);
    buff->data->DotTime = buff->data->Prob = 1;
    buff->buffValue = value;
    buff->duration = duration;
    RoleManager::ApplyBuff(unit, buff);
    return buff;
  }

  /// Runs until the fighter's action is over, and answers whether it came to an end.
  bool Finish(const UnitFighter& unit) {
    return SimulateUntil([&unit] { return unit.data->curAction == UnitAction::Idle; }, 5);
  }

  /// Of each round that has ended.
  std::vector<Ref<UnitFighter>> winners;
};

}  // namespace pomble
