#pragma once

#include <span>

#include "engine/Prelude.h"

namespace pomble {

enum class DamageType { Damage, Recovery, Critical, Resist, Judgment, Stamina };

/// One floating number: it pops up, shakes, rises and fades.
class UIEffect_Damage : public Component {
 public:
  /// At a point of the canvas, or over the first of the numbers in the way, which are given by their reach.
  void Show(Vec2 pos, std::string value, DamageType type, std::span<const Rect> inTheWay = {});
  /// The part of the canvas that it covers from now until it has faded.
  Rect reach() const;

  Action<UIEffect_Damage&> hideAction;

 private:
  void Bind(Binder& bind) override;
  Routine CoFloat(DamageType type);

  Ref<Text> text;
  Vec2 mSize;
  float mTopY = 0;
};

}  // namespace pomble
