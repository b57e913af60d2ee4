#pragma once

#include "engine/Prelude.h"

namespace pomble {

enum class DamageType { Damage, Recovery, Critical, Resist, Judgment, Stamina };

/// One floating number: it pops up, shakes, rises and fades.
class UIEffect_Damage : public Component {
 public:
  /// At a point of the canvas.
  void Show(Vec2 pos, std::string value, DamageType type);

  Action<UIEffect_Damage&> hideAction;

 private:
  void Bind(Binder& bind) override;
  Routine CoFloat(DamageType type);

  Ref<Text> text;
};

}  // namespace pomble
