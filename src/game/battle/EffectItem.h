#pragma once

#include <optional>
#include <vector>

#include "engine/Prelude.h"
#include "game/core/SoundTypes.h"
#include "model/Enums.h"

namespace pomble {

class UnitFighter;

/// The root of every effect under Prefabs/Effect. Each showing activates it afresh, so that its particles and animators
/// start by themselves.
///
/// Attributes: `duration` (seconds that it shows, or lingers after a mark is let go) and `awakeSfx` (a sound's name).
/// Letting a mark go stops its particles, and fades it out if the root has a CanvasGroup.
class EffectItem : public Component {
 public:
  static inline Action<EffectItem&> OnReturn;

  /// Shows it where it is, for its duration.
  void Show();
  void Return();
  /// Puts it on a fighter as a mark, until HideParticle.
  void ShowWithState(UnitFighter& unit);
  void ResetState();
  void HideParticle();

  /// Set by the pool.
  EffectType effectType = EffectType::None;
  float duration = 1;

 private:
  void Bind(Binder& bind) override;
  void KeepShowing();
  Routine CoFadeOut();
  void PlayAwakeSfx() const;

  std::vector<Ref<Particles>> particleList;
  std::optional<SFXType> awakeSfx;
  Ref<CanvasGroup> mGroup;
};

/// Deactivates its node `time` seconds after each activation.
class EffectAutoDisable : public Component {
 public:
  float time = 1;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
};

}  // namespace pomble
