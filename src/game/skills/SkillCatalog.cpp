/*
 * Turns a skill id into a ready skill through a constant table of maker functions. Create checks
 * the id, calls the maker in that place, and then gives the new object its fighter and its row of
 * data. The order of the table is what ties an id to a class, so an entry put in or taken out
 * anywhere but at the end shifts the ids after it.
 */
#include <array>

#include "game/battle/UnitFighter.h"
#include "game/skills/AreaSkills.h"
#include "game/skills/BuffSkills.h"
#include "game/skills/CurseSkills.h"
#include "game/skills/HeavySkills.h"
#include "game/skills/ShotSkills.h"
#include "game/skills/StrikeSkills.h"
#include "game/skills/SummonSkills.h"

namespace pomble {
namespace {

// Every instance has the same signature, whatever the skill, so their addresses fit into one
// array. The class needs a public constructor without arguments, which is why fighter and data are
// set afterwards.
template <class Skill>
std::shared_ptr<SkillBase> Make() {
  return std::make_shared<Skill>();
}

/// By skill id, from 1.
constexpr std::array kMakers{
    &Make<SkillPowerAttack>,     // 1
    &Make<SkillRush>,            // 2
    &Make<SkillSpiner>,          // 3
    &Make<SkillSwordWind>,       // 4
    &Make<SkillCharge>,          // 5
    &Make<SkillLeapAttack>,      // 6
    &Make<SkillCounter>,         // 7
    &Make<SkillPoisonAttack>,    // 8
    &Make<SkillFireball>,        // 9
    &Make<SkillNeedlehorn>,      // 10
    &Make<SkillBoomNut>,         // 11
    &Make<SkillThunderbolt>,     // 12
    &Make<SkillHook>,            // 13
    &Make<SkillFireSpirit>,      // 14
    &Make<SkillHeal>,            // 15
    &Make<SkillFirstaid>,        // 16
    &Make<SkillRage>,            // 17
    &Make<SkillSprint>,          // 18
    &Make<SkillWindBless>,       // 19
    &Make<SkillLifeSteal>,       // 20
    &Make<SkillElectricAmor>,    // 21
    &Make<SkillWeakness>,        // 22
    &Make<SkillCurse>,           // 23
    &Make<SkillFear>,            // 24
    &Make<SkillSleepDance>,      // 25
    &Make<SkillPoisonBlow>,      // 26
    &Make<SkillLightningBlow>,   // 27
    &Make<SkillFireBlow>,        // 28
    &Make<SkillStunBlow>,        // 29
    &Make<SkillSleepAttack>,     // 30
    &Make<SkillPowerShot>,       // 31
    &Make<SkillStaminaSteal>,    // 32
    &Make<SkillMagicMissile>,    // 33
    &Make<SkillLightningBall>,   // 34
    &Make<SkillFrostBall>,       // 35
    &Make<SkillAtkUp>,           // 36
    &Make<SkillAtkDown>,         // 37
    &Make<SkillMoveDown>,        // 38
    &Make<SkillFireArrow>,       // 39
    &Make<SkillWill>,            // 40
    &Make<SkillDash>,            // 41
    &Make<SkillDance>,           // 42
    &Make<SkillDrainAttack>,     // 43
    &Make<SkillSunLight>,        // 44
    &Make<SkillWebShoot>,        // 45
    &Make<SkillShoulderAttack>,  // 46
};
// Create uses `kCount` as its upper bound, so a table of another length must not compile. Two
// entries that have changed places go unnoticed.
static_assert(kMakers.size() == SkillBase::kCount);

}  // namespace

std::shared_ptr<SkillBase> SkillBase::Create(int skillID, UnitFighter& fighter) {
  // Has to come before the table is read: 1 leads to place 0 and 46 to place 45, while 0 and 47
  // stop here.
  if (skillID < 1 || skillID > kCount) return nullptr;
  auto skill = kMakers[skillID - 1]();
  skill->fighter = fighter;
  skill->data = Data_Skill::GetData(skillID);
  // An id in range may still lack a row; the skill just made is then dropped, so no caller
  // receives one without data.
  return skill->data ? skill : nullptr;
}

}  // namespace pomble
