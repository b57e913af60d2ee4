/*
 * Holds a cloud over a target and lets it strike. Summon hides the bolt and starts two routines:
 * CoFollow moves the cloud until isOut is set, and CoTimeOut sets it after three seconds. Fire
 * sets the same flag before it shows the bolt and hits the column below, so a strike and a timeout
 * share one way of clearing away.
 */
#include "game/skills/UnitThunderbolt.h"

#include "game/skills/Combat.h"

namespace pomble {
namespace {

using namespace combat;

constexpr Color kBoltColor = Color::Rgb(0x8F8BFF);
constexpr float kRange = 2;
constexpr float kHeight = 4;
constexpr float kDepth = 1;
constexpr float kLifetime = 3;
constexpr float kClearingTime = 1.5f;

}  // namespace

POMBLE_COMPONENT(UnitThunderbolt);

void UnitThunderbolt::Bind(Binder& bind) { BIND(sprRenderer, particle); }

void UnitThunderbolt::Summon(UnitFighter& fighter, int dmg, int buffID) {
  Appear(fighter, dmg);
  Register();
  Tween::KillAll(sprRenderer);
  sprRenderer->SetActive(false);
  sprRenderer->color = kBoltColor;
  isOut = false;
  mBuffID = buffID;
  StartRoutine(CoFollow(IngameEnv::instance->GetNearTarget(fighter, 0)));
  StartRoutine(CoTimeOut());
}

Routine UnitThunderbolt::CoFollow(Ref<UnitFighter> target) {
  while (!isOut) {
    // Only x follows the target; height and depth are fixed. Without a target the cloud stays
    // where it is.
    if (target) node().SetPosition({target->position().x, kHeight}, kDepth);
    co_await NextFrame();
  }
  particle->Stop();
  // The wait also outlasts the bolt's fade of 0.15 seconds, which Fire starts as it sets the flag.
  co_await GroundSeconds(kClearingTime);
  Out();
}

Routine UnitThunderbolt::CoTimeOut() {
  co_await GroundSeconds(kLifetime);
  isOut = true;
}

void UnitThunderbolt::Fire() {
  isOut = true;
  sprRenderer->SetActive(true);
  Tween::Fade(sprRenderer, 0, 0.15f);
  for (const auto& target : FightersInColumn(GetPos(), kRange)) {
    RoleManager::Attack(mFighter, *target, AttackType::FarMagicSkill, mDmg, kHeavyKnock, false, true);
    Sound(SFXType::HitDefault);
    if (mBuffID != 0) RoleManager::ApplyBuff(*target, InDataBuff::Create(mFighter, mBuffID));
    KnockDown(*target);
  }
  Sound(SFXType::Thunder1);
  BlastImpact();
}

}  // namespace pomble
