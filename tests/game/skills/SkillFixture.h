#pragma once

#include <set>

#include "game/battle/EffectItem.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeScaleManager.h"
#include "game/skills/Projectile.h"
#include "game/skills/SkillBase.h"
#include "game/skills/SpellBase.h"
#include "support/BattleTest.h"

namespace pomble {

/// A battle of fighters who resist nothing, cannot be felled by one skill and do not heal by themselves.
class SkillFixture : public BattleTest {
 protected:
  static constexpr int kHp = 10000;
  static constexpr int kAttack = 100;

  /// The first stands at x = 0.
  void StandAt(const std::vector<float>& others, BattleSetup setup = {}) {
    setup.fighters.assign(others.size() + 1, Plain());
    Stage(setup);
    for (const auto& unit : env().unitList) {
      InDataFighter& data = *unit->data;
      data.curHp = data.Hp = kHp;
      data.AtkPower = kAttack;
      data.RecoveryHp = data.Casting = 0;
      data.ResistAll = -10;
      unit->node().SetX(data.slot == 1 ? 0 : others[data.slot - 2]);
    }
    Simulate(0.1f);
  }

  static void Cast(int skillID, UnitFighter& caster = me()) {
    caster.AddSkill(skillID);
    caster.SetSkill(skillID);
    caster.Act(UnitAction::UseSkill, true);
  }

  static void Drop(SpellType spell, float x, bool isPlayer = true) {
    RoleManager::UseMiracle(Item(spell), {x, -1}, isPlayer);
  }
  static Shared<UserItemData> Item(SpellType spell) { return MakeShared<UserItemData>(static_cast<int>(spell), 1); }

  static int DamageOf(int skillID) {
    return static_cast<int>(me().GetStatus(UnitStatus::AtkPower) * Data_Skill::GetData(skillID)->Value1);
  }

  /// Whether there are two copies of any kind, which means that the first had not come back when it was needed again.
  template <class T>
  static bool HasAPoolGrown() {
    std::set<std::string> kinds;
    return std::ranges::any_of(Scenes::root().GetAllInChildren<T>(),
                               [&kinds](const auto& copy) { return !kinds.insert(copy->node().name()).second; });
  }

  template <class T>
  static std::vector<Ref<T>> Showing() {
    return Scenes::FindAll<T>();
  }

  static bool IsAtRest(const UnitFighter& unit) {
    return unit.data->curAction == UnitAction::Idle && unit.data->curSpeed == 0 && !unit.isAirborne() &&
           unit.colBody->enabled() && unit.IsDefaultWeapon() && unit.weapon->node().isActive();
  }

  static bool IsLooping(SFXType sound) { return SoundManager::instance()->loopSource(sound) != nullptr; }

  /// Waits until both fighters are at rest and everything is back in its pool.
  bool Settle() {
    return SimulateUntil(
        [] {
          return IsAtRest(me()) && IsAtRest(foe()) && env().projectileList.empty() && env().throwItemList.empty() &&
                 Showing<Projectile>().empty() && Showing<SpellBase>().empty() && Showing<EffectItem>().empty();
        },
        20);
  }
};

}  // namespace pomble
