/*
 * Counts a label towards a new number and plays a sparkle with a looping sound. Display sets the
 * label and mCurrentNumber together, so a new count can stop the running one and go on from the
 * number on show. The count and the sparkle are separate routines and do not stop each other.
 */
#include "game/ui/UINumberText.h"

#include <algorithm>

#include "game/core/SoundManager.h"

namespace pomble {
namespace {

constexpr int kCountDivisor = 5;
constexpr float kSparkleTime = 0.2f;
constexpr float kSparkleLinger = 0.7f;
constexpr float kSoundCutTime = 0.1f;

}  // namespace

POMBLE_COMPONENT(UINumberText);

void UINumberText::Bind(Binder& bind) {
  BIND(text);
  bind.Optional("effect", effect);
}

void UINumberText::OnDisable() {
  // Ends the sound when the component is disabled in mid-sparkle, and clears the flag so that the
  // next PlayEffect starts the particles again.
  if (std::exchange(mIsRinging, false)) SoundManager::instance()->EndLoop(SFXType::RisingCoin, kSoundCutTime);
}

void UINumberText::Display(int num) {
  mCurrentNumber = num;
  text->SetText(std::to_string(num));
}

void UINumberText::SetNumberText(int num) {
  mCounting.Stop();
  Display(num);
}

void UINumberText::UpdateInfo(int num) {
  if (!text->node().isActive()) return;
  mCounting.Stop();
  mCounting = StartRoutine(CoCount(num));
}

Routine UINumberText::CoCount(int target) {
  while (std::abs(target - mCurrentNumber) > 1) {
    const int step = (target - mCurrentNumber) / kCountDivisor;
    // The division gives 0 once the gap is below 5, so the step is held to at least 1 either way:
    // from 0 to 10 it shows 2, 3, 4 and so on.
    Display(mCurrentNumber + (target > mCurrentNumber ? std::max(step, 1) : std::min(step, -1)));
    co_await NextFrame();
  }
  Display(target);
}

void UINumberText::PlayEffect() {
  if (!text->node().isActive()) return SoundManager::instance()->EndLoop(SFXType::RisingCoin, kSoundCutTime);
  mSparkle.Stop();
  mSparkle = StartRoutine(CoEffect());
}

Routine UINumberText::CoEffect() {
  // A call during a sparkle prolongs it without restarting the particles.
  if (effect && !mIsRinging) {
    effect->SetActive(true);
    effect->Play();
  }
  mIsRinging = true;
  SoundManager::instance()->PlayLoop(SFXType::RisingCoin);
  co_await Seconds(kSparkleTime);
  if (effect) effect->Stop();
  mIsRinging = false;
  SoundManager::instance()->EndLoop(SFXType::RisingCoin, kSparkleTime);
  co_await Seconds(kSparkleLinger);
  if (effect) effect->SetActive(false);
}

}  // namespace pomble
