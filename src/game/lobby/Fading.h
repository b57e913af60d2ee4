#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// Shows `content` and fades its group in, from wherever another fade had got to.
inline void FadeIn(const Ref<CanvasGroup>& group, NodeArg content, float seconds) {
  Tween::KillAll(group);
  content->SetActive(true);
  Tween::Fade(group, 1, seconds);
}

/// Fades the group out, and then hides `content`.
inline void FadeOut(const Ref<CanvasGroup>& group, NodeArg content, float seconds) {
  Tween::KillAll(group);
  Node& hidden = *content;
  Tween::Fade(group, 0, seconds).OnComplete({Ref<Object>(hidden), [&hidden] { hidden.SetActive(false); }});
}

}  // namespace pomble
