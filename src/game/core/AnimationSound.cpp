/*
 * Plays the sound that a clip's event names, with the volume and low-pass setting of its own node.
 */
#include "game/core/AnimationSound.h"

#include "engine/io/Log.h"
#include "engine/layout/Binder.h"
#include "game/core/SoundManager.h"

namespace pomble {

POMBLE_COMPONENT(AnimationSound);

void AnimationSound::Bind(Binder& bind) { BIND_ATTRS(mVol, mLowPassOnPopup); }

void AnimationSound::PlaySound(SFXType type) const { SoundManager::instance()->PlaySFX(type, mVol, mLowPassOnPopup); }

void AnimationSound::OnAnimationEvent(std::string_view name, std::string_view arg) {
  if (name != "PlaySound") return;
  // A misspelt sound in a clip is logged and otherwise skipped.
  if (const auto type = ParseSFXType(arg)) {
    PlaySound(*type);
  } else {
    Log::Error("An animation asks for the unknown sound \"{}\"", arg);
  }
}

}  // namespace pomble
