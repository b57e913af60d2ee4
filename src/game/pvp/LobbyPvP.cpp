/*
 * Switches the gate's braziers between a normal and a strong set of particles, with one set
 * stopped as the other plays. A press brings the strong fire and a burst, and a release restores
 * the normal fire unless the appear effect has played.
 */
#include "game/pvp/LobbyPvP.h"

#include "game/core/SoundManager.h"

namespace pomble {
namespace {

void SetPlaying(const std::vector<Ref<Particles>>& emitters, bool isPlaying) {
  for (const auto& emitter : emitters) isPlaying ? emitter->Play() : emitter->Stop();
}

}  // namespace

POMBLE_COMPONENT(LobbyPvP);

void LobbyPvP::Bind(Binder& bind) {
  BIND(mDoorTransform, mFireObject, mNormalParticle, mMaxParticle, mExplosionParticle);
  bind.Self(anim);
}

void LobbyPvP::SetAsOpen() {
  mFireObject->SetActive(true);
  SetFire(false);
  SetPlaying(mExplosionParticle, false);
}

void LobbyPvP::OpenAnim() { anim->Play("PvPArena_Open", 0); }

void LobbyPvP::ShowAppearEffect() {
  mAppearEffectPlayed = true;
  SetFire(true);
}

void LobbyPvP::OnPress() {
  // The sound goes with a burning gate only; SetAsBlocked has switched the fire object off.
  if (mFireObject->activeSelf()) SoundManager::instance()->PlaySFX(SFXType::QuestEnter, 0.6f);
  SetFire(true);
  SetPlaying(mExplosionParticle, true);
}

void LobbyPvP::OnRelease() {
  if (!mAppearEffectPlayed) SetFire(false);
}

void LobbyPvP::SetFire(bool isStrong) {
  SetPlaying(mNormalParticle, !isStrong);
  SetPlaying(mMaxParticle, isStrong);
}

}  // namespace pomble
