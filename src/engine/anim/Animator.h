#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace pomble {

/// Plays one named clip at a time over the nodes below it, with no blending. Its events reach OnAnimationEvent of the
/// components on the same node, even when a frame jumps over them, on every loop, and never from before the start.
///
/// Attributes: `clips` (files under animations/, without ".xml"), `play` (the clip that starts at each activation),
/// `speed`, `unscaled`; and <clip> elements.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  /// Poses the nodes at once. With no start fraction, a clip that is already playing starts again only if it does not
  /// loop; a clip can say otherwise with restart="true|false".
  void Play(std::string_view state, std::optional<float> startFraction = std::nullopt);
  bool HasState(std::string_view state) const;
  /// The playing clip's name; empty before the first.
  std::string_view state() const;
  /// Keeps growing past 1, also after a clip has finished.
  float normalizedTime() const;
  float length() const;

  float speed = 1;
  bool unscaled = false;

 private:
  friend class Engine;
  struct Player;

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
  void Advance();
  static void AdvanceAll();

  std::unique_ptr<Player> mPlayer;
  std::string mDefaultState;
};

}  // namespace pomble
