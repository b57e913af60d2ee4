#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

namespace pomble {

class CanvasGroup;
class Graphic;
struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

struct ShakeOptions {
  Vec2 strength{1, 1};
  /// Swings a second.
  int vibrato = 10;
  /// How many degrees a swing may stray from straight back.
  float randomness = 90;
  bool snapping = false;
  bool fadeOut = true;
};

/// A value on its way somewhere, and the handle to it:
///
///     Tween::Scale(rtBoard, 1, 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Dialog::OnOpened});
///
/// It reads its start value when it first moves, after its delay. It outlives deactivation and dies with its target,
/// which is the node, graphic or group given. Awaiting it waits until it has ended or was killed.
class Tween {
 public:
  Tween() = default;

  static Tween Move(NodeArg node, Vec2 to, float seconds);
  static Tween MoveX(NodeArg node, float to, float seconds);
  static Tween MoveY(NodeArg node, float to, float seconds);
  static Tween LocalMove(NodeArg node, Vec2 to, float seconds);
  static Tween LocalMoveX(NodeArg node, float to, float seconds);
  static Tween LocalMoveY(NodeArg node, float to, float seconds);
  static Tween AnchorPos(NodeArg node, Vec2 to, float seconds);
  static Tween AnchorPosX(NodeArg node, float to, float seconds);
  static Tween AnchorPosY(NodeArg node, float to, float seconds);
  static Tween Scale(NodeArg node, Vec2 to, float seconds);
  static Tween Scale(NodeArg node, float to, float seconds);
  static Tween ScaleX(NodeArg node, float to, float seconds);
  static Tween ScaleY(NodeArg node, float to, float seconds);
  static Tween SizeDelta(NodeArg node, Vec2 to, float seconds);
  /// To a local angle, the short way round.
  static Tween Rotate(NodeArg node, float to, float seconds);
  /// By any number of degrees.
  static Tween RotateBy(NodeArg node, float degrees, float seconds);
  /// To a world or local position in `count` arcs of height `power`.
  static Tween Jump(NodeArg node, Vec2 to, float power, int count, float seconds);
  static Tween LocalJump(NodeArg node, Vec2 to, float power, int count, float seconds);
  /// Ends where it began.
  static Tween Shake(NodeArg node, float seconds, ShakeOptions options);
  static Tween Fade(const Ref<Graphic>& graphic, float to, float seconds);
  static Tween Fade(const Ref<CanvasGroup>& group, float to, float seconds);
  static Tween Tint(const Ref<Graphic>& graphic, Color to, float seconds);
  /// Any number. `set` runs only while `target` lives.
  static Tween Value(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> set);

  /// Kills the tweens of that very object; no completion runs.
  static void KillAll(const Ref<Object>& target);
  /// Takes them to their ends at once, completions included.
  static void CompleteAll(const Ref<Object>& target);
  static bool IsTweening(const Ref<Object>& target);

  /// Out-quad unless set.
  Tween SetEase(Ease ease) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  /// How many times it plays in all; kEndless for ever.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetUnscaled(bool unscaled = true) const;
  Tween OnComplete(Action<> action) const;
  /// At the end of each loop.
  Tween OnStepComplete(Action<> action) const;

  bool isPlaying() const;
  void Kill() const;
  void Complete() const;
  Wait operator co_await() const;

  static constexpr int kEndless = -1;

 private:
  friend class Tweener;

  template <class T>
  Tween With(T TweenState::* field, T value) const;

  std::weak_ptr<TweenState> mState;
};

}  // namespace pomble
