/*
 * Switches the lobby door between barred and open, and drives its fire, sounds and reward badge.
 * OpenPrayRoom runs the blast as a routine that ends in the open state. Touching flares the fire
 * and releasing calms it, until ShowAppearEffect raises it for good.
 */
#include "game/quest/LobbyPrayRoom.h"

#include "game/core/SoundManager.h"
#include "game/quest/AchievementViewData.h"
#include "game/quest/QuestViewData.h"

namespace pomble {
namespace {

void Play(const std::vector<Ref<Particles>>& effects) {
  for (const auto& effect : effects) effect->Play();
}

void Stop(const std::vector<Ref<Particles>>& effects) {
  for (const auto& effect : effects) effect->Stop();
}

}  // namespace

POMBLE_COMPONENT(LobbyPrayRoom);

void LobbyPrayRoom::Bind(Binder& bind) {
  BIND(normalParticles, maxParticles, explosionParticles);
  BIND(door, blockObject, fireObject, doorBlast, rewardBadge, badgeLight);
}

void LobbyPrayRoom::SetAsBlocked() {
  blockObject->SetActive(true);
  fireObject->SetActive(false);
}

void LobbyPrayRoom::SetAsOpen() {
  blockObject->SetActive(false);
  fireObject->SetActive(true);
  Play(normalParticles);
  Stop(maxParticles);
  Stop(explosionParticles);
  // Either kind of reward lights the badge.
  SetRewardNoti(QuestViewData::IsAnyRewardWaiting() || AchievementViewData::IsAnyRewardWaiting());
}

void LobbyPrayRoom::SetRewardNoti(bool bActive) {
  rewardBadge->SetActive(bActive);
  if (!bActive) return;
  // A pulse from an earlier call would pull against the new scaling.
  Tween::KillAll(badgeLight);
  Tween::Scale(badgeLight, 1, 0.2f).OnComplete(Guarded([this] {
    // Starts once the badge has reached full size, then swings between 1 and 0.85.
    Tween::Scale(badgeLight, 0.85f, 1).SetEase(Ease::InOutCubic).SetLoops(Tween::kEndless, LoopType::Yoyo);
  }));
}

void LobbyPrayRoom::OnTouchDown() {
  // The fire burns only while the room is open, so a barred door makes no entry sound.
  if (fireObject->activeSelf()) SoundManager::instance()->PlaySFX(SFXType::QuestEnter, 0.6f);
  Flare();
}

void LobbyPrayRoom::OnTouchUp() {
  // The player is already walking in, so lifting the finger must not lower the fire.
  if (mAppearEffectPlayed) return;
  Play(normalParticles);
  Stop(maxParticles);
}

void LobbyPrayRoom::ShowAppearEffect() {
  mAppearEffectPlayed = true;
  Stop(normalParticles);
  Play(maxParticles);
}

void LobbyPrayRoom::Flare() {
  Stop(normalParticles);
  Play(maxParticles);
  Play(explosionParticles);
}

void LobbyPrayRoom::OpenPrayRoom() {
  // A second call starts the blast over instead of running two at once.
  StopAllRoutines();
  StartRoutine(CoOpen());
}

Routine LobbyPrayRoom::CoOpen() {
  co_await NextFrame();
  const auto sound = SoundManager::instance();
  doorBlast->SetActive(true);
  sound->PlaySFX(SFXType::FireExp);
  sound->PlayLoop(SFXType::FireLoop, 0.2f);
  co_await Seconds(0.1f);
  // The barrier vanishes a tenth of a second into the blast, hidden by it.
  blockObject->SetActive(false);
  co_await Seconds(3);
  sound->PlaySFX(SFXType::FireballFire);
  sound->EndLoop(SFXType::FireLoop, 1);
  // Must precede Flare, because it stops the very particles that Flare plays.
  SetAsOpen();
  Flare();
}

}  // namespace pomble
