#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// A chip that flies off the sculpture.
class UIEffect_TotemFrag : public Component {
 public:
  void Show();

 private:
  void Bind(Binder& bind) override { bind.Self(image); }
  Routine CoFly();

  Ref<Image> image;
  RoutineHandle mFlight;
};

}  // namespace pomble
