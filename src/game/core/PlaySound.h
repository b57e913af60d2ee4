/*
 * Plays one sound effect through the shared SoundManager, at full volume by default.
 */
#pragma once

#include "game/core/SoundManager.h"

namespace pomble {

inline void PlaySound(SFXType type, float volume = 1) { SoundManager::instance()->PlaySFX(type, volume); }

}  // namespace pomble
