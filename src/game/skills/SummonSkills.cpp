/*
 * Brings summoned or thrown objects into play in step with the caster's motion. SkillNeedlehorn
 * and SkillThunderbolt create theirs in Prepare and fire it in Excute; the others create it in
 * Excute. Where an object waits in a holder, Release hands it over and empties the holder, and
 * nothing is fired if it was already empty. The throwing skills hide the weapon while the object
 * is in hand, and Exit shows it again.
 */
#include "game/skills/SummonSkills.h"

#include "game/skills/Combat.h"
#include "game/skills/UnitFireSpirit.h"
#include "game/skills/UnitHook.h"

namespace pomble {

using namespace combat;

void SkillNeedlehorn::Prepare() {
  constexpr float kSpeed = 20;

  fighter->Look(true);
  const auto beetle = ResourceIngame::Get<UnitNeedlehorn>();
  beetle->node().SetZ(fighter->node().z() - 0.1f);
  beetle->Summon(*fighter, damage(), kSpeed, Ahead({1, 0.1f}), castTime());
  // Kept in a member because Excute, which fires it, is a separate step.
  bullet = beetle;
}

Routine SkillNeedlehorn::Excute() {
  PlayRelease();
  co_await fighter->WaitForHitFrame();
  if (const auto beetle = bullet.Release()) beetle->Fire();
  co_await Finish();
}

void SkillThunderbolt::Prepare() {
  const auto summoned = ResourceIngame::Get<UnitThunderbolt>();
  summoned->node().SetPosition(Ahead({0, 3}), fighter->node().z());
  summoned->Summon(*fighter, damage(), data->BuffID);
  cloud = summoned;
}

Routine SkillThunderbolt::Excute() {
  fighter->Halt();
  co_await Roar();
  if (const auto summoned = cloud.Release()) summoned->Fire();
  co_await Finish();
}

Routine SkillFireSpirit::Excute() {
  PlayRelease();
  const int dmg = damage();
  // The spirit is created after this wait, so a cast that is cut short before the hit frame leaves
  // none behind.
  co_await fighter->WaitForHitFrame();
  const auto spirit = ResourceIngame::Get<UnitFireSpirit>();
  spirit->node().SetPosition(Ahead({1, -0.1f}));
  spirit->Summon(*fighter, dmg, data->Value2, data->BuffID, data);
  co_await StopAndFinish();
}

void ThrowSkill::TakeInHand(Node& item, float height, float angle) const {
  fighter->weapon->SetActive(false);
  // Comes before the local values below, which are measured from the arm.
  item.SetParent(fighter->trnMainArm);
  item.SetScale(1);
  item.SetLocalPosition({fighter->facing() * 0.12f, height});
  item.SetLocalZ(0.001f);
  item.SetLocalRotation(angle);
}

void ThrowSkill::LetGo(Node& item) const {
  // Detached first, so that the rotation and position that follow no longer depend on the arm.
  item.SetParent(nullptr);
  item.SetLocalRotation(0);
  item.SetPosition(Ahead({0.5f, -0.1f}), fighter->node().z() - 0.1f);
}

void ThrowSkill::Exit() {
  SkillBase::Exit();
  fighter->weapon->SetActive(true);
}

Routine SkillBoomNut::Excute() {
  const auto target = Aim();
  // Aimed at where the target stands as the throw begins, not at the hit frame. With no target the
  // speed is 0.
  const float speed = target ? LobSpeed(target->position().x, data->Value3) : 0;
  const auto nut = ResourceIngame::Get<UnitBoomnut>();
  TakeInHand(nut->node(), 0.1f, 0);
  nut->Ready(*fighter, damage(), data);
  mBullet = nut;
  Play(UnitMotion::Throw);
  co_await fighter->WaitForHitFrame();

  // The local nut still refers to the object after the holder lets go of it, and Exit then finds
  // nothing to set off.
  if (mBullet.Release()) {
    LetGo(nut->node());
    nut->Fire(speed);
  }
  co_await StopAndFinish();
}

void SkillBoomNut::Exit() {
  // A nut still in hand when the skill ends goes off there; one already thrown is left alone.
  if (const auto nut = mBullet.Release()) nut->Boom();
  ThrowSkill::Exit();
}

Routine SkillHook::Excute() {
  constexpr float kSpeed = 30;

  const int dmg = damage();
  const auto hook = ResourceIngame::Get<UnitHook>();
  TakeInHand(hook->node(), 0.43f, 90);
  hook->Ready();
  Held held(hook);
  Play(UnitMotion::Throw);
  co_await fighter->WaitForHitFrame();

  // The hook gets its owner, damage and speed only in Fire, after LetGo has placed it in front of
  // the caster.
  if (held.Release()) {
    Sound(SFXType::ItemThrow2);
    LetGo(hook->node());
    hook->Fire(*fighter, dmg, kSpeed);
  }
  co_await StopAndFinish();
}

}  // namespace pomble
