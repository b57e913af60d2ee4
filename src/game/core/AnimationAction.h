#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// Passes a clip's `<event name="OnAction" arg="0"/>` on to code. It stands on the Animator's node.
class AnimationAction : public Component {
 public:
  void OnAction(int idx);

  Action<> action0;
  Action<> action1;
  Action<> action2;

 private:
  void OnAnimationEvent(std::string_view name, std::string_view arg) override;
};

}  // namespace pomble
