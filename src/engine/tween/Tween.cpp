/*
 * Builds the stock tweens. Each factory gives Tweener::Start a target, a length and a begin
 * function; begin runs at the first move, reads the start value and returns the function that
 * poses the target for an eased progress. Plain properties go through Property, single components
 * through Axis and jumps through Arcs, which differ only in the getter and setter they are given.
 */
#include "engine/tween/Tween.h"

#include "engine/math/Random.h"
#include "engine/render/Graphic.h"
#include "engine/tween/Tweener.h"
#include "engine/widget/Canvas.h"

namespace pomble {
namespace {

/// Ends on the exact value, which the sum of start and distance need not be.
template <class T>
T Mix(T from, T to, float progress) {
  // Unclamped because Back and Elastic eases leave 0..1 and incremental loops pass 1: from 0 to
  // 10, a progress of 1.1 gives 11.
  return progress == 1 ? to : LerpUnclamped(from, to, progress);
}

/// A tween of one property of `target`, which lives whenever `get` and `set` are called.
template <class Target, class T, class Get, class Set>
Tween Property(Target& target, T to, float seconds, Get get, Set set) {
  return Tweener::Start(target, seconds, [=, object = &target]() -> Tweener::Apply {
    // std::invoke lets `get` and `set` be member functions, data members or lambdas alike.
    return
        [=, from = std::invoke(get, *object)](float progress) { std::invoke(set, *object, Mix(from, to, progress)); };
  });
}

using Getter = Vec2 (Node::*)() const;
using Setter = void (Node::*)(Vec2);

Tween Axis(Node& node, float to, float seconds, Getter get, Setter set, float Vec2::* axis) {
  return Property(
      node, to, seconds, [=](Node& target) { return (target.*get)().*axis; },
      [=](Node& target, float value) {
        // Reads the vector afresh at each step and changes one component, so MoveX and MoveY can
        // run on the same node together.
        Vec2 whole = (target.*get)();
        whole.*axis = value;
        (target.*set)(whole);
      });
}

// Adds a parabola to the straight path. With count 2, progress 0.25 gives an arc of 0.5 and a lift
// of power * 4 * 0.25, the full height; at progress 0.5 and 1 the arc is 0, so each landing lies
// on the line.
Tween Arcs(Node& node, Vec2 to, float power, int count, float seconds, Getter get, Setter set) {
  const auto begin = [=, target = &node]() -> Tweener::Apply {
    return [=, from = (target->*get)()](float progress) {
      const float arc = progress * count - std::floor(progress * count);
      (target->*set)(Mix(from, to, progress) + Vec2{0, power * 4 * arc * (1 - arc)});
    };
  };
  // Replaces the out-quad default so that all arcs last equally long; a caller's own SetEase still
  // overrides it.
  return Tweener::Start(node, seconds, begin).SetEase(Ease::Linear);
}

/// The offsets that a shake visits, from rest to rest.
std::vector<Vec2> ShakePath(float seconds, const ShakeOptions& options) {
  // At least two swings, so that one point lies between the two rests. Half a second at vibrato 10
  // gives 5 swings and 6 points, of which the first and last stay zero.
  const int swings = std::max(2, static_cast<int>(options.vibrato * seconds));
  std::vector<Vec2> path(swings + 1);
  float angle = Random::visual().Range(0.0f, 360.0f);
  for (int i = 1; i < swings; ++i) {
    // With 5 swings the four moved points get 1, 0.8, 0.6 and 0.4 of the strength.
    const float fade = options.fadeOut ? 1 - static_cast<float>(i - 1) / swings : 1;
    path[i] = Direction(angle) * options.strength * fade;
    // Half a turn plus a random stray sends each swing back across the rest point.
    angle += 180 + Random::visual().Range(-options.randomness, options.randomness);
  }
  return path;
}

// Spelling out the Setter type picks the Vec2 form by signature; Property deduces its setter type
// and could not choose among overloads.
constexpr Setter kSetPosition = &Node::SetPosition;
constexpr Setter kSetScale = &Node::SetScale;

}  // namespace

Tween Tween::Move(NodeArg node, Vec2 to, float seconds) {
  return Property(*node, to, seconds, &Node::position, kSetPosition);
}
Tween Tween::MoveX(NodeArg node, float to, float seconds) {
  return Axis(*node, to, seconds, &Node::position, kSetPosition, &Vec2::x);
}
Tween Tween::MoveY(NodeArg node, float to, float seconds) {
  return Axis(*node, to, seconds, &Node::position, kSetPosition, &Vec2::y);
}

Tween Tween::LocalMove(NodeArg node, Vec2 to, float seconds) {
  return Property(*node, to, seconds, &Node::localPosition, &Node::SetLocalPosition);
}
Tween Tween::LocalMoveX(NodeArg node, float to, float seconds) {
  return Axis(*node, to, seconds, &Node::localPosition, &Node::SetLocalPosition, &Vec2::x);
}
Tween Tween::LocalMoveY(NodeArg node, float to, float seconds) {
  return Axis(*node, to, seconds, &Node::localPosition, &Node::SetLocalPosition, &Vec2::y);
}

Tween Tween::AnchorPos(NodeArg node, Vec2 to, float seconds) {
  return Property(*node, to, seconds, &Node::anchoredPosition, &Node::SetAnchoredPosition);
}
Tween Tween::AnchorPosX(NodeArg node, float to, float seconds) {
  return Axis(*node, to, seconds, &Node::anchoredPosition, &Node::SetAnchoredPosition, &Vec2::x);
}
Tween Tween::AnchorPosY(NodeArg node, float to, float seconds) {
  return Axis(*node, to, seconds, &Node::anchoredPosition, &Node::SetAnchoredPosition, &Vec2::y);
}

Tween Tween::Scale(NodeArg node, Vec2 to, float seconds) {
  return Property(*node, to, seconds, &Node::scale, kSetScale);
}
Tween Tween::Scale(NodeArg node, float to, float seconds) { return Scale(node, Vec2{to, to}, seconds); }
Tween Tween::ScaleX(NodeArg node, float to, float seconds) {
  return Axis(*node, to, seconds, &Node::scale, kSetScale, &Vec2::x);
}
Tween Tween::ScaleY(NodeArg node, float to, float seconds) {
  return Axis(*node, to, seconds, &Node::scale, kSetScale, &Vec2::y);
}

Tween Tween::SizeDelta(NodeArg node, Vec2 to, float seconds) {
  return Property(*node, to, seconds, &Node::sizeDelta, &Node::SetSizeDelta);
}

Tween Tween::Rotate(NodeArg node, float to, float seconds) {
  // Shifts the start by whole turns to within 180 degrees of the goal. From 350 to 10,
  // remainder(340, 360) is -20, so it starts at -10 and turns 20 degrees, not 340.
  const auto nearestStart = [to](Node& target) { return to + std::remainder(target.localRotation() - to, 360.0f); };
  return Property(*node, to, seconds, nearestStart, &Node::SetLocalRotation);
}

Tween Tween::RotateBy(NodeArg node, float degrees, float seconds) {
  return Tweener::Start(*node, seconds, [=]() -> Tweener::Apply {
    // The angle is not wrapped, so 720 degrees makes two full turns.
    return [=, from = node->localRotation()](float progress) { node->SetLocalRotation(from + degrees * progress); };
  });
}

Tween Tween::Jump(NodeArg node, Vec2 to, float power, int count, float seconds) {
  return Arcs(*node, to, power, count, seconds, &Node::position, kSetPosition);
}
Tween Tween::LocalJump(NodeArg node, Vec2 to, float power, int count, float seconds) {
  return Arcs(*node, to, power, count, seconds, &Node::localPosition, &Node::SetLocalPosition);
}

Tween Tween::Shake(NodeArg node, float seconds, ShakeOptions options) {
  const auto begin = [=]() -> Tweener::Apply {
    // The path is drawn once, at the first move, so further loops repeat the same shake around the
    // same rest position.
    return [=, rest = node->anchoredPosition(), path = ShakePath(seconds, options)](float progress) {
      // Clamped because an overshooting ease would index outside the path. With 6 points, progress
      // 0.5 gives 2.5, halfway between points 2 and 3.
      const float along = Clamp01(progress) * (path.size() - 1);
      // At progress 1 `along` is the last index; stepping back one keeps from + 1 in range, and
      // Mix then returns the last point exactly.
      const size_t from = std::min(static_cast<size_t>(along), path.size() - 2);
      Vec2 offset = Mix(path[from], path[from + 1], along - from);
      if (options.snapping) offset = {std::round(offset.x), std::round(offset.y)};
      node->SetAnchoredPosition(rest + offset);
    };
  };
  return Tweener::Start(*node, seconds, begin).SetEase(Ease::Linear);
}

Tween Tween::Fade(const Ref<Graphic>& graphic, float to, float seconds) {
  return Property(*graphic, to, seconds, &Graphic::alpha, &Graphic::SetAlpha);
}
Tween Tween::Fade(const Ref<CanvasGroup>& group, float to, float seconds) {
  // A data member can be read through std::invoke but not assigned, hence the lambda as setter.
  return Property(*group, to, seconds, &CanvasGroup::alpha,
                  [](CanvasGroup& target, float alpha) { target.alpha = alpha; });
}
Tween Tween::Tint(const Ref<Graphic>& graphic, Color to, float seconds) {
  return Property(*graphic, to, seconds, &Graphic::color, [](Graphic& target, Color color) { target.color = color; });
}

Tween Tween::Value(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> set) {
  // The start is given, so begin has nothing to read; `target` only bounds how long `set` may run.
  return Tweener::Start(std::move(target), seconds,
                        [=]() -> Tweener::Apply { return [=](float progress) { set(Mix(from, to, progress)); }; });
}

}  // namespace pomble
