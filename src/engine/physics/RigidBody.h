#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace pomble {

enum class BodyType { Dynamic, Kinematic, Static };

/// Lets physics move its node; moving the node teleports the body. The colliders on the node and below it belong to it.
///
/// Attributes: `body` (dynamic, kinematic, static), `mass`, `gravityScale`, `damping`, `angularDamping`,
/// `fixedRotation`, `simulated`.
class RigidBody : public Component {
 public:
  BodyType type() const { return mType; }
  /// A body that becomes static loses its velocity.
  void SetType(BodyType type);
  Vec2 velocity() const { return mVelocity; }
  /// Ignored while static. Deactivation zeroes both velocities.
  void SetVelocity(Vec2 velocity);
  /// Degrees a second.
  float angularVelocity() const { return mAngularVelocity; }
  void SetAngularVelocity(float degreesPerSecond);
  /// Acts during the next step only.
  void AddForce(Vec2 force) { mForce += force; }

  float mass = 1;
  float gravityScale = 1;
  float damping = 0;
  float angularDamping = 0;
  bool fixedRotation = false;
  /// While false the body neither moves nor touches anything, and follows its node.
  bool simulated = true;

 private:
  friend class PhysicsWorld;

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

  BodyType mType = BodyType::Dynamic;
  Vec2 mVelocity;
  float mAngularVelocity = 0;
  Vec2 mForce;
};

}  // namespace pomble
