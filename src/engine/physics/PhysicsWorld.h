#pragma once

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <map>
#include <memory>

#include "engine/physics/Outline.h"
#include "engine/physics/RigidBody.h"

namespace pomble {

/// Keeps Box2D in step with the components. Only the engine uses it.
///
/// The components are the truth and are copied into Box2D before each step, so the game may change them at any moment.
/// Box2D knows only the solids: triggers are tested here, because it never reports two bodies that do not move.
class PhysicsWorld : private b2ContactFilter {
 public:
  static PhysicsWorld& instance();

  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);

  void Step(float seconds);
  /// Draws each body that fraction of the way through its last step.
  void Interpolate(float fraction);
  std::vector<Ref<Collider>> Overlap(const Collider& collider, std::string_view layer, size_t most) const;

 private:
  struct Body {
    RigidBody* component;
    b2Body* body;
    /// The node's place after the last step, and how far that step took it.
    Vec2 position;
    float degrees = 0;
    Vec2 moved;
    float turned = 0;
  };

  struct Shape {
    Collider* collider;
    /// Null for a collider with no RigidBody, which stands on the ground body.
    RigidBody* owner = nullptr;
    b2Body* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    /// What the fixtures were made from.
    Outline fixed;
  };

  /// A collider gets a new serial number each time it is enabled.
  using Serial = uint64_t;
  using Pair = std::pair<Serial, Serial>;

  PhysicsWorld();
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void Renew();
  void RenewIfEmpty();
  static void PushPlace(Body& entry);
  static void PushMotion(Body& entry);
  static void Pull(Body& entry);
  void Push(Serial serial, Shape& shape);
  static void DropFixtures(Shape& shape);
  std::vector<Pair> FindTouching();
  /// Empty if the collider was disabled since.
  Ref<Collider> Touchable(Serial serial) const;
  void Deliver(Pair pair, bool begins);

  std::unique_ptr<b2World> mWorld;
  b2Body* mGround = nullptr;
  std::vector<Body> mBodies;
  std::map<Serial, Shape> mShapes;
  Serial mLastSerial = 0;
  std::vector<Pair> mTouching;
};

}  // namespace pomble
