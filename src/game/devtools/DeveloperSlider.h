#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// A Slider that writes its value into the Text "txtValue" below it.
class DeveloperSlider : public Component {
 public:
  float value() const { return mSlider->value(); }
  int wholeValue() const { return static_cast<int>(value()); }

 private:
  void Bind(Binder& bind) override;

  Ref<Slider> mSlider;
  Ref<Text> txtValue;
};

}  // namespace pomble
