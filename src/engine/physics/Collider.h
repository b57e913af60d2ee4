#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace pomble {

class RigidBody;

enum class ColliderShape { Circle, Box, Capsule };

enum class ColliderRole {
  /// Pushes other solids and raises OnCollisionEnter. Without a body it stands still.
  Solid,
  /// Raises OnTriggerEnter and OnTriggerExit against any solid or trigger, moving or not.
  Trigger,
  /// Touches nothing; it only asks Overlap.
  Query,
};

/// A shape that follows its node, mirrored and scaled with it. Switch it with SetEnabled; its layer is its node's.
///
/// Attributes: `shape` (circle, box, capsule), `radius`, `extent` ("w h"; a capsule lies along the longer side),
/// `offset`, `role` (solid, trigger, query), `friction`, `bounce`, and `hits`: the layers that it meets, all if absent.
/// Two colliders meet only if each accepts the other's layer.
class Collider : public Component {
 public:
  /// The nearest body on this node or above it.
  Ref<RigidBody> body() const;
  /// The enabled solids and triggers on `layer` that this shape overlaps where it is now, oldest first.
  std::vector<Ref<Collider>> Overlap(std::string_view layer, size_t most = 10) const;

  ColliderShape shape = ColliderShape::Circle;
  ColliderRole role = ColliderRole::Solid;
  float radius = 0.5f;
  Vec2 extent{1, 1};
  Vec2 offset;
  float friction = 0.4f;
  float bounce = 0;
  std::vector<std::string> hits;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pomble
