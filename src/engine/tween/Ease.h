#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace pomble {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Maps 0..1 to the eased progress, exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t);
std::optional<Ease> ParseEase(std::string_view name);

/// A smooth curve through points of rising x. In a layout: "0:0 0.4:1.2 1:1".
struct Curve {
  float Evaluate(float x) const;

  std::vector<Vec2> points;
};

}  // namespace pomble
