/*
 * Shapes progress from 0 to 1, either by a named ease or by a curve through given points. Named
 * eases are numbered by family and then by form, starting at 1 after Linear; Evaluate takes that
 * number apart and ParseEase counts it up, so the order of both tables must match the Ease
 * enumeration. Curve fits a smooth cubic piece between each pair of neighbouring points.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>

namespace pomble {
namespace {

// Four parabolas that meet at exactly 1, so there is no jump: the second ends at 7.5625 * (0.5 /
// 2.75)² + 0.75 = 1.
float OutBounce(float t) {
  constexpr float kSteepness = 7.5625f;
  constexpr float kSpan = 2.75f;
  const auto hop = [t](float middle, float floor) {
    const float offset = t - middle / kSpan;
    return kSteepness * offset * offset + floor;
  };
  if (t < 1 / kSpan) return hop(0, 0);
  if (t < 2 / kSpan) return hop(1.5f, 0.75f);
  return t < 2.5f / kSpan ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

/// A family is given by its "in" form; the other two are mirrored from it.
struct Family {
  std::string_view name;
  float (*in)(float);
};

constexpr float kOvershoot = 1.70158f;
constexpr std::array<std::string_view, 3> kForms{"In", "Out", "InOut"};
constexpr std::array<Family, 10> kFamilies{{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * t - 10); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", [](float t) { return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3); }},
    {"Back", [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }},
    {"Bounce", [](float t) { return 1 - OutBounce(1 - t); }},
}};

}  // namespace

float Evaluate(Ease ease, float t) {
  // Both ends are exact, which the formulas alone do not ensure: "Expo" would start at 2^-10. In
  // between, "Back" and "Elastic" leave the range 0 to 1.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  // Ease number 5 gives index 4: family 1, "Quad", in form 1, "Out".
  const size_t index = static_cast<size_t>(ease) - 1;
  const auto in = kFamilies[index / kForms.size()].in;
  switch (index % kForms.size()) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      // Two half-size copies, the second turned around: "Quad" gives 0.125 at 0.25 and 0.875 at
      // 0.75.
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

std::optional<Ease> ParseEase(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  int index = 1;
  for (const Family& family : kFamilies) {
    for (const std::string_view form : kForms) {
      // "InOutQuad" also starts with "In", but the remaining "OutQuad" is no family, so the search
      // goes on to "InOut".
      if (name.starts_with(form) && name.substr(form.size()) == family.name) return static_cast<Ease>(index);
      ++index;
    }
  }
  return std::nullopt;
}

// Points must be sorted by x, and neighbours must differ in x, because the slopes divide by that
// difference. Without points the input comes back unchanged; outside them the nearest end's y
// holds.
float Curve::Evaluate(float x) const {
  if (points.empty()) return x;
  if (x <= points.front().x) return points.front().y;
  if (x >= points.back().x) return points.back().y;

  const auto secant = [this](size_t i) { return (points[i + 1].y - points[i].y) / (points[i + 1].x - points[i].x); };
  // The harmonic mean keeps the curve between its points.
  const auto slope = [&](size_t i) {
    if (i == 0 || i == points.size() - 1) return secant(i == 0 ? 0 : i - 1);
    const float product = secant(i - 1) * secant(i);
    // Steepness 1 and 3 give 1.5. At a peak, a dip or beside a flat stretch the slope is zero.
    return product > 0 ? 2 * product / (secant(i - 1) + secant(i)) : 0.0f;
  };
  // The ends were handled above, so `i` and `i + 1` both exist.
  const size_t i = std::ranges::upper_bound(points, x, {}, &Vec2::x) - points.begin() - 1;
  const float width = points[i + 1].x - points[i].x;
  const float t = (x - points[i].x) / width;
  const float rest = 1 - t;
  // The second term bends the piece to the slopes and vanishes at both points. With slopes of 1
  // from (0, 0) to (1, 1), t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
  return LerpUnclamped(points[i].y, points[i + 1].y, t * t * (3 - 2 * t)) +
         width * t * rest * (slope(i) * rest - slope(i + 1) * t);
}

}  // namespace pomble
