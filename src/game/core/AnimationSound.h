#pragma once

#include "engine/scene/Component.h"
#include "game/core/SoundTypes.h"

namespace pomble {

/// Lets the animator on its node play effects: <event time="0.2" name="PlaySound" arg="Step"/>.
///
/// Attributes: `vol`, `lowPassOnPopup`.
class AnimationSound : public Component {
 public:
  void PlaySound(SFXType type) const;

 private:
  void Bind(Binder& bind) override;
  void OnAnimationEvent(std::string_view name, std::string_view arg) override;

  float mVol = 0.75f;
  bool mLowPassOnPopup = false;
};

}  // namespace pomble
