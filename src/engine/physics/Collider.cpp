/*
 * Reads a collider's attributes and keeps it registered with the physics world while it is
 * enabled; overlap queries are passed on to that world.
 */
#include "engine/physics/Collider.h"

#include "engine/layout/Binder.h"
#include "engine/physics/PhysicsWorld.h"

namespace pomble {

POMBLE_COMPONENT(Collider);

void Collider::Bind(Binder& bind) {
  using enum ColliderShape;
  using enum ColliderRole;
  bind.Choice("shape", shape, {{"circle", Circle}, {"box", Box}, {"capsule", Capsule}});
  bind.Choice("role", role, {{"solid", Solid}, {"trigger", Trigger}, {"query", Query}});
  BIND_ATTRS(radius, extent, offset, friction, bounce, hits);
}

// Add and Remove are a pair: without the Remove, the world would still hold a collider that is
// switched off.
void Collider::OnEnable() { PhysicsWorld::instance().Add(*this); }
void Collider::OnDisable() { PhysicsWorld::instance().Remove(*this); }

Ref<RigidBody> Collider::body() const { return node().GetInParent<RigidBody>(); }

std::vector<Ref<Collider>> Collider::Overlap(std::string_view layer, size_t most) const {
  return PhysicsWorld::instance().Overlap(*this, layer, most);
}

}  // namespace pomble
