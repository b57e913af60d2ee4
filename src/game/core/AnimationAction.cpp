/*
 * Turns the number in a clip's OnAction event into a call of the matching action; numbers other
 * than 0 to 2 do nothing.
 */
#include "game/core/AnimationAction.h"

#include <charconv>

namespace pomble {

POMBLE_COMPONENT(AnimationAction);

void AnimationAction::OnAction(int idx) {
  if (idx == 0) action0();
  if (idx == 1) action1();
  if (idx == 2) action2();
}

void AnimationAction::OnAnimationEvent(std::string_view name, std::string_view arg) {
  if (name != "OnAction") return;
  int idx = 0;
  std::from_chars(arg.data(), arg.data() + arg.size(), idx);
  OnAction(idx);
}

}  // namespace pomble
