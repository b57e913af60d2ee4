/*
 * Takes a pooled projectile through one use: it appears with an owner and a damage, may join the
 * battle's list, and hands the fighters it touches to OnTouch, until Out clears it and gives it
 * back.
 */
#include "game/skills/Projectile.h"

#include "game/skills/Combat.h"

namespace pomble {

void Projectile::Out() {
  // Held compares this count, so a hold from an earlier use reads as empty.
  ++mOutCount;
  CancelCalls();
  Tween::KillAll(node());
  std::erase(IngameEnv::instance->projectileList, Ref<IProjectile>(this));
  mFighter = nullptr;
  mDmg = 0;
  ResourceIngame::Return(*this);
  node().SetParent(nullptr);
}

void Projectile::Appear(UnitFighter& fighter, int dmg) {
  mFighter = fighter;
  mDmg = dmg;
  SetActive(true);
}

void Projectile::Register() { IngameEnv::instance->projectileList.emplace_back(this); }

void Projectile::OutAfter(float seconds) { CallLater(seconds, {this, &Projectile::Out}); }

int Projectile::damage() {
  // Kept once worked out, so later hits do not follow the owner's changes.
  if (mDmg == 0) mDmg = static_cast<int>(mFighter->GetStatus(UnitStatus::AtkPower));
  return mDmg;
}

void Projectile::OnTriggerEnter(const Contact& contact) {
  const auto target = IngameEnv::instance->FighterOf(contact.other);
  if (target && (target != mFighter || !sparesOwner())) OnTouch(*target);
}

}  // namespace pomble
