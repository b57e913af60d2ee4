/*
 * Registers the body with PhysicsWorld while it is enabled; the world reads and writes its private
 * velocities and takes its force at each step.
 */
#include "engine/physics/RigidBody.h"

#include "engine/layout/Binder.h"
#include "engine/physics/PhysicsWorld.h"

namespace pomble {

POMBLE_COMPONENT(RigidBody);

void RigidBody::Bind(Binder& bind) {
  bind.Choice("body", mType,
              {{"dynamic", BodyType::Dynamic}, {"kinematic", BodyType::Kinematic}, {"static", BodyType::Static}});
  BIND_ATTRS(mass, gravityScale, damping, angularDamping, fixedRotation, simulated);
}

void RigidBody::OnEnable() { PhysicsWorld::instance().Add(*this); }

void RigidBody::OnDisable() {
  PhysicsWorld::instance().Remove(*this);
  // A body enabled again starts at rest, and a force not yet used is lost.
  mVelocity = mForce = {};
  mAngularVelocity = 0;
}

void RigidBody::SetType(BodyType type) {
  mType = type;
  // A change between dynamic and kinematic keeps the velocity.
  if (type != BodyType::Static) return;
  mVelocity = {};
  mAngularVelocity = 0;
}

void RigidBody::SetVelocity(Vec2 velocity) {
  if (mType != BodyType::Static) mVelocity = velocity;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
  if (mType != BodyType::Static) mAngularVelocity = degreesPerSecond;
}

}  // namespace pomble
