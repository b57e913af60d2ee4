/*
 * Plays a motion, waits for its striking frame, and only then takes a projectile from the pool and
 * sends it off. The balls share one routine, which asks the subclass for the buff before the wait
 * and for the shot after it; the arrows share a template that varies the arrow and the recoil.
 * Damage is fixed before the wait, while the darts' buffs are made at the throw.
 */
#include "game/skills/ShotSkills.h"

#include "game/battle/ThrowItem.h"
#include "game/skills/Combat.h"
#include "game/skills/StraightShot.h"
#include "game/skills/UnitSwordWind.h"

namespace pomble {
namespace {

using namespace combat;

void ThrowDart(const SkillBase& skill, const Shared<InDataBuff>& buff, int dmg) {
  UnitFighter& thrower = *skill.fighter;
  // The x is a place in the arena and not a distance from the thrower: facing left gives -10
  // wherever it stands.
  const Vec2 beyondTheArena{thrower.facing() * 10, thrower.position().y};
  ResourceIngame::Get<ThrowItem>()->Throw(buff, thrower, beyondTheArena, skill.data->SkillID, dmg);
}

}  // namespace

Routine SkillSwordWind::Excute() {
  Play(UnitMotion::Skill_Smash);
  const int dmg = damage();
  co_await fighter->WaitForHitFrame();
  const auto blade = ResourceIngame::Get<UnitSwordWind>();
  blade->node().SetPosition(Ahead({0.5f, 0}), fighter->node().z());
  blade->Fire(*fighter, dmg, 12);
  co_await StopAndFinish();
}

Routine BallSkill::Excute() {
  PlayRelease();
  const int dmg = damage();
  const auto buff = payload();
  co_await fighter->WaitForHitFrame();
  Shoot(dmg, buff);
  co_await StopAndFinish();
}

void BallSkill::Launch(StraightShot& ball, const Node& from, int dmg, float speed,
                       const Shared<InDataBuff>& buff) const {
  // The offset follows the facing: from x = 3, a fighter looking left starts the ball at 2.5.
  ball.node().SetPosition(from.position() + Vec2{fighter->facing() * 0.5f, -0.1f}, from.z() - 0.1f);
  ball.Fire(*fighter, dmg, speed, buff);
}

Shared<InDataBuff> SkillFireball::payload() const {
  const auto burn = MakeBuff(data->BuffID);
  // Written into the finished buff, because MakeBuff takes a value of 0 as the row's own. An
  // attack power of 40 and a `Value2` of 0.5 give 20.
  burn->buffValue = attackPower() * data->Value2;
  return burn;
}

void SkillFireball::Shoot(int dmg, const Shared<InDataBuff>& buff) const {
  Launch(*ResourceIngame::Get<UnitFireball>(), fighter->node(), dmg, 6, buff);
  Sound(SFXType::FireballFire);
}

Routine SkillMagicMissile::Excute() {
  Sound(SFXType::Magic4);
  co_await BallSkill::Excute();
}

void SkillMagicMissile::Shoot(int dmg, const Shared<InDataBuff>& buff) const {
  Launch(*ResourceIngame::Get<UnitMagicMissile>(), fighter->node(), dmg, 4.5f, buff);
}

void SkillLightningBall::Shoot(int dmg, const Shared<InDataBuff>& buff) const {
  // Starts from the body pivot, where the fireball and the missile start from the fighter's own
  // node.
  Launch(*ResourceIngame::Get<UnitLightningBall>(), *fighter->trnBodyPivot, dmg, 5, buff);
  Sound(SFXType::LightningBall);
}

void SkillFrostBall::Shoot(int dmg, const Shared<InDataBuff>& buff) const {
  Launch(*ResourceIngame::Get<UnitFrostBall>(), *fighter->trnBodyPivot, dmg, 5, buff);
  Sound(SFXType::FrostBall);
}

// The body of this template stands here and not in the header, so an arrow skill defined in
// another source file could not instantiate it.
template <class Arrow>
Routine ArrowSkill::Shoot(float recoil) const {
  constexpr float kSpeed = 14;
  constexpr float kSlowingPerStep = 0.95f;

  Play(UnitMotion::Skill_PowerShot, 0.1f, 0.8f);
  const int dmg = damage();
  co_await fighter->WaitForHitFrame();

  const Vec2 start = Ahead({0.5f, 0});
  // Facing right gives -90 degrees and facing left gives 90.
  const float angle = fighter->facing() * -90;
  const auto arrow = ResourceIngame::Get<Arrow>();
  arrow->node().SetPosition(start, fighter->node().z() - 0.01f);
  arrow->node().SetRotation(angle);
  EffectManager::ShowEffect(EffectType::PowerShotFire, start, {1, 1}, angle);
  arrow->Fire(*fighter, dmg, kSpeed);
  Sound(SFXType::BowBig);
  Sound(SFXType::Magic4);

  // Backwards, against the facing. A recoil of 0.75 looking right starts at -0.75 and is -0.7125
  // after one step; the sliding lasts until the next striking frame.
  fighter->data->curSpeed = -fighter->facing() * recoil;
  do {
    co_await NextStep();
    fighter->data->curSpeed *= kSlowingPerStep;
  } while (!TakeHitFrame());
  co_await StopAndFinish();
}

Routine SkillPowerShot::Excute() { return Shoot<UnitPowerShot>(0.75f); }

Routine SkillFireArrow::Excute() { return Shoot<UnitFireArrow>(0.5f); }

// SkillBase::Exit puts the default weapon back, after an interruption too.
void BlowpipeSkill::Prepare() { fighter->ChangeWeapon(WeaponType::Blow); }

Routine BlowpipeSkill::Excute() {
  Play(UnitMotion::Skill_Blow);
  // Drops a striking frame left over from before this motion, so that the dart does not leave
  // early.
  fighter->data->atkTime = false;
  co_await fighter->WaitForHitFrame();
  Sound(SFXType::BlowGun);
  ThrowDart(*this, MakeBuff(data->BuffID, attackPower() * data->Value1, data->Value2), 0);
  co_await fighter->WaitForMotion();
}

Routine SkillWebShoot::Excute() {
  Play(UnitMotion::Skill_Fire, 0.1f, 0.8f);
  const int dmg = damage();
  fighter->data->atkTime = false;
  co_await fighter->WaitForHitFrame();
  Sound(SFXType::BuffPoison);
  // `Value3` goes in as it is, not scaled by the attack power as the blowpipe's value is.
  ThrowDart(*this, MakeBuff(data->BuffID, data->Value3, data->Value2), dmg);
  co_await fighter->WaitForMotion();
}

}  // namespace pomble
