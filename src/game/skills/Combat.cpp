/*
 * Passes the shared sounds, time stops, camera shakes and effects of fights on to their managers,
 * with BlastImpact and Explode combining them into fixed mixes.
 */
#include "game/skills/Combat.h"

#include "game/core/CameraController.h"
#include "game/core/SoundManager.h"

namespace pomble::combat {
namespace {

constexpr float kShakeSpeed = 6;

}  // namespace

void Sound(SFXType type, float volume) { SoundManager::instance()->PlaySFX(type, volume); }

void HitStop(float startScale, float waitTime, float fadeTime) {
  TimeScaleManager::instance->ChangeScaleImpact(startScale, waitTime, fadeTime);
}

void Shake(float time, float power, Vec2 dir) { CameraController::instance->Shake(time, power, dir, kShakeSpeed); }

void BlastImpact() {
  HitStop(0.1f, 0.4f);
  Shake(0.5f, 3);
}

void Explode(Vec2 pos) {
  Sound(SFXType::FireExp);
  EffectManager::ShowEffect(EffectType::Explosion, pos);
  BlastImpact();
}

void ShowOn(UnitFighter& fighter, EffectType type) {
  Node& effect = EffectManager::ShowEffect(type, fighter.position())->node();
  // Being a child of the fighter makes the effect follow it; the position is set after that, with
  // a z 0.1 below FRONT_Z.
  effect.SetParent(fighter.node());
  effect.SetPosition(fighter.position(), ConfigData::FRONT_Z - 0.1f);
}

void KnockDown(UnitFighter& fighter) { fighter.Act(UnitAction::Knock, true); }

}  // namespace pomble::combat
