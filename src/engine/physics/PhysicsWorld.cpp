/*
 * Runs a Box2D world behind the components. Step copies places, then shapes, then masses and
 * velocities into it, advances it, and copies the result back to the nodes. It then compares the
 * pairs touching now with those of the step before, and sends messages for the difference.
 * Fixtures carry their collider's serial, which is how Box2D's callbacks and contacts lead back to
 * mShapes. Pull also records how far each node went, and Interpolate uses that to shift the
 * drawing alone.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/Node.h"

namespace pomble {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Makes the resistance to turning depend on mass alone, whatever the shape: a mass of 2 gets an
// inertia of 0.1.
constexpr float kInertiaPerMass = 0.05f;

// An empty `hits` accepts every layer.
bool Accepts(const Collider& collider, const Collider& other) {
  return collider.hits.empty() || std::ranges::find(collider.hits, other.node().layer()) != collider.hits.end();
}

// Both sides must agree: if A lists B's layer but B lists only others, they do not meet.
bool Meet(const Collider& a, const Collider& b) { return Accepts(a, b) && Accepts(b, a); }

// A null owner means a collider without a RigidBody, which can touch unless it is a query.
bool CanTouch(const Collider& collider, const RigidBody* owner) {
  return collider.role != ColliderRole::Query && (!owner || owner->simulated);
}

b2BodyType ToBox2d(BodyType type) {
  if (type == BodyType::Dynamic) return b2_dynamicBody;
  return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace

PhysicsWorld& PhysicsWorld::instance() {
  static PhysicsWorld world;
  return world;
}

PhysicsWorld::PhysicsWorld() { Renew(); }

// Destroys the old world with everything in it, so no b2Body or b2Fixture pointer may still be
// held. mLastSerial runs on, so pairs left in mTouching can never match a later collider. Gravity
// is zero only until Step sets it.
void PhysicsWorld::Renew() {
  mWorld = std::make_unique<b2World>(b2Vec2(0, 0));
  mWorld->SetAllowSleeping(false);
  mWorld->SetContactFilter(this);
  const b2BodyDef ground;
  mGround = mWorld->CreateBody(&ground);
}

// The body starts static at the origin; the next Step gives it its type, place and mass.
void PhysicsWorld::Add(RigidBody& body) {
  const b2BodyDef definition;
  mBodies.push_back({&body, mWorld->CreateBody(&definition)});
}

void PhysicsWorld::Remove(RigidBody& body) {
  const auto found = std::ranges::find(mBodies, &body, &Body::component);
  // Destroying a Box2D body frees its fixtures too, so the shapes must let go of theirs first.
  // Their colliders stay in mShapes and are placed again by the next Push.
  for (auto& [serial, shape] : mShapes) {
    if (shape.body == found->body) DropFixtures(shape);
  }
  mWorld->DestroyBody(found->body);
  mBodies.erase(found);
  // Interpolate no longer reaches this node, so a leftover offset would stay for good.
  body.node().SetDrawOffset({}, 0);
  RenewIfEmpty();
}

// Fixtures are made by the next Push. As the map is sorted by serial, colliders are visited in the
// order they were added.
void PhysicsWorld::Add(Collider& collider) { mShapes.emplace(++mLastSerial, Shape{&collider}); }

void PhysicsWorld::Remove(Collider& collider) {
  const auto found = std::ranges::find(mShapes, &collider, [](const auto& entry) { return entry.second.collider; });
  DropFixtures(found->second);
  mShapes.erase(found);
  RenewIfEmpty();
}

// Box2D orders contacts by recycled ids. Starting afresh lets a battle play out the same whatever came before it.
void PhysicsWorld::RenewIfEmpty() {
  if (mBodies.empty() && mShapes.empty()) Renew();
}

// Takes the place of Box2D's own category and mask filter. The lookup throws for an unknown
// serial, so fixtures must be gone before their entry in mShapes is erased.
bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return Meet(*mShapes.at(a->GetUserData().pointer).collider, *mShapes.at(b->GetUserData().pointer).collider);
}

// Clearing `body` makes the next Push build anew, as the body it compares with is never null.
void PhysicsWorld::DropFixtures(Shape& shape) {
  for (b2Fixture* fixture : std::exchange(shape.fixtures, {})) shape.body->DestroyFixture(fixture);
  shape.body = nullptr;
}

void PhysicsWorld::Push(Serial serial, Shape& shape) {
  const Collider& collider = *shape.collider;
  // Looked up each step, since the collider may have come under another body.
  shape.owner = collider.body().get();
  // Triggers get no fixtures, as FindTouching tests them by their outlines.
  if (collider.role != ColliderRole::Solid || !CanTouch(collider, shape.owner)) return DropFixtures(shape);

  // An owner that is null or not in mBodies leaves the collider on the ground body.
  const auto found = std::ranges::find(mBodies, shape.owner, &Body::component);
  b2Body* body = found == mBodies.end() ? mGround : found->body;
  // The outline is taken relative to the body, so moving the two together changes nothing: a body
  // at x 3 and a collider at x 5 give an offset of 2, and still do after both move by 1. This
  // reads the body's place, so PushPlace must have run.
  const Affine place = Affine::From(FromBox2d(body->GetPosition()), body->GetAngle() * kRadToDeg, {1, 1});
  const Outline outline(collider, place.inverse() * collider.node().transform());
  // Keeping the fixtures also keeps their contacts; new ones would make Box2D start those over.
  if (body == shape.body && outline.IsLike(shape.fixed)) return;

  DropFixtures(shape);
  shape.body = body;
  shape.fixed = outline;
  // One collider may need several fixtures. They share its serial, and Box2D copies each shape, so
  // the local outline may go.
  for (int i = 0; i < outline.count(); ++i) {
    b2FixtureDef definition;
    definition.shape = &outline[i];
    definition.friction = collider.friction;
    definition.restitution = collider.bounce;
    definition.userData.pointer = serial;
    shape.fixtures.push_back(body->CreateFixture(&definition));
  }
}

// Must run before PushMotion, because a change of type makes Box2D recompute the mass and a static
// body loses its velocity.
void PhysicsWorld::PushPlace(Body& entry) {
  const RigidBody& source = *entry.component;
  entry.body->SetType(ToBox2d(source.simulated ? source.mType : BodyType::Static));
  entry.body->SetTransform(ToBox2d(source.node().position()), source.node().rotation() * kDegToRad);
}

// Runs after Push, so that the mass set here is the last word whatever fixtures came or went.
void PhysicsWorld::PushMotion(Body& entry) {
  RigidBody& source = *entry.component;
  b2Body& body = *entry.body;
  // Comes before the mass, which Box2D resets when this flag changes.
  body.SetFixedRotation(source.fixedRotation);
  const b2MassData mass{source.mass, {0, 0}, source.mass * kInertiaPerMass};
  body.SetMassData(&mass);
  body.SetGravityScale(source.gravityScale);
  body.SetLinearDamping(source.damping);
  body.SetAngularDamping(source.angularDamping);
  body.SetLinearVelocity(ToBox2d(source.mVelocity));
  body.SetAngularVelocity(source.fixedRotation ? 0 : source.mAngularVelocity * kDegToRad);
  // The force is taken out even if the body is not dynamic and Box2D ignores it, so it never
  // builds up for later.
  body.ApplyForceToCenter(ToBox2d(std::exchange(source.mForce, {})), true);
}

void PhysicsWorld::Pull(Body& entry) {
  RigidBody& target = *entry.component;
  Node& node = target.node();
  const Vec2 before = node.position();
  const float degreesBefore = node.localRotation();
  // A body that is not simulated was pushed as static. Its component keeps its velocities, and the
  // motion goes on once it is simulated again.
  if (entry.body->GetType() != b2_staticBody) {
    target.mVelocity = FromBox2d(entry.body->GetLinearVelocity());
    target.mAngularVelocity = entry.body->GetAngularVelocity() * kRadToDeg;
    node.SetPosition(FromBox2d(entry.body->GetPosition()));
    if (!target.fixedRotation) node.SetRotation(entry.body->GetAngle() * kRadToDeg);
  }
  // Read back from the node and not from Box2D, since Interpolate tests for exact equality with
  // what the node returns.
  entry.position = node.position();
  entry.degrees = node.localRotation();
  entry.moved = entry.position - before;
  entry.turned = entry.degrees - degreesBefore;
}

std::vector<PhysicsWorld::Pair> PhysicsWorld::FindTouching() {
  std::vector<Pair> pairs;
  for (b2Contact* contact = mWorld->GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D also lists contacts whose bounding boxes overlap while the shapes do not touch.
    if (!contact->IsTouching()) continue;
    // The smaller serial goes first, so 7 with 3 and 3 with 7 are the same pair.
    pairs.emplace_back(
        std::minmax(contact->GetFixtureA()->GetUserData().pointer, contact->GetFixtureB()->GetUserData().pointer));
  }

  for (const auto& [serial, trigger] : mShapes) {
    if (trigger.collider->role != ColliderRole::Trigger || !CanTouch(*trigger.collider, trigger.owner)) continue;
    const Outline outline(*trigger.collider, trigger.collider->node().transform());
    for (const auto& [otherSerial, other] : mShapes) {
      const Collider& collider = *other.collider;
      // Colliders of one body do not trigger each other, but two without a body may.
      const bool isSameThing = otherSerial == serial || (other.owner && other.owner == trigger.owner);
      if (isSameThing || !CanTouch(collider, other.owner) || !Meet(*trigger.collider, collider)) continue;
      if (outline.Overlaps({collider, collider.node().transform()}))
        pairs.emplace_back(std::minmax(serial, otherSerial));
    }
  }
  // Step searches this list by bisection, so it must be sorted. Duplicates come from colliders
  // with several fixtures and from two triggers that each find the other.
  std::ranges::sort(pairs);
  pairs.erase(std::ranges::unique(pairs).begin(), pairs.end());
  return pairs;
}

Ref<Collider> PhysicsWorld::Touchable(Serial serial) const {
  const auto found = mShapes.find(serial);
  if (found == mShapes.end()) return nullptr;
  Collider* collider = found->second.collider;
  // Asks the collider for its body afresh, because `owner` dates from the last Push and that body
  // may have been removed by a handler since.
  return CanTouch(*collider, collider->body().get()) ? collider : nullptr;
}

void PhysicsWorld::Deliver(Pair pair, bool begins) {
  using Kind = Dispatcher::ContactKind;
  Contact contact{Touchable(pair.first), Touchable(pair.second)};
  // A collider disabled while inside a trigger therefore causes no exit message.
  if (!contact.self || !contact.other) return;
  const bool isTrigger = contact.self->role == ColliderRole::Trigger || contact.other->role == ColliderRole::Trigger;
  // Solids report only the start of a contact; triggers report both ends.
  if (!isTrigger && !begins) return;
  const Kind kind = !isTrigger ? Kind::Collision : begins ? Kind::TriggerEnter : Kind::TriggerExit;

  // A side may disable, destroy or stop simulating either collider, and then the contact is over for the rest.
  const auto isStillTouchable = [&] { return Touchable(pair.first) && Touchable(pair.second); };
  for (int side = 0; side < 2 && isStillTouchable(); ++side) {
    Node& node = contact.self->node();
    const Ref<RigidBody> body = contact.self->body();
    Dispatcher::SendContact(node, kind, contact);
    // The body's node hears of it too when the collider sits on a node below. The first handler
    // may have ended the contact, hence the second check.
    if (body && &body->node() != &node && isStillTouchable()) Dispatcher::SendContact(body->node(), kind, contact);
    std::swap(contact.self, contact.other);
  }
}

// The order matters: shapes are measured against the bodies' places, and masses are set once the
// fixtures stand.
void PhysicsWorld::Step(float seconds) {
  if (mBodies.empty() && mShapes.empty()) return;
  for (Body& body : mBodies) PushPlace(body);
  for (auto& [serial, shape] : mShapes) Push(serial, shape);
  for (Body& body : mBodies) PushMotion(body);
  mWorld->SetGravity(ToBox2d(Physics::gravity));
  mWorld->Step(seconds, kVelocityIterations, kPositionIterations);
  for (Body& body : mBodies) Pull(body);

  // Both lists are complete before any handler runs, and they hold serials, so handlers may add or
  // remove colliders. If 1-2 and 1-3 touched before and 1-3 and 2-3 touch now, 1-2 ends first,
  // then 2-3 begins, and 1-3 is silent.
  const std::vector<Pair> before = std::exchange(mTouching, FindTouching());
  for (const Pair& pair : before) {
    if (!std::ranges::binary_search(mTouching, pair)) Deliver(pair, false);
  }
  for (const Pair& pair : mTouching) {
    if (!std::ranges::binary_search(before, pair)) Deliver(pair, true);
  }
}

void PhysicsWorld::Interpolate(float fraction) {
  for (const Body& body : mBodies) {
    Node& node = body.component->node();
    // What the game has set since the step is drawn as it is.
    const Vec2 position = node.position();
    // Each axis is judged alone, so a game that sets x every frame still gets a smooth y.
    const Vec2 moved{position.x == body.position.x ? body.moved.x : 0,
                     position.y == body.position.y ? body.moved.y : 0};
    const float turned = node.localRotation() == body.degrees ? body.turned : 0;
    // The node already stands at the end of the step, so the offset points back: after a move of
    // 2, a fraction of 0.25 gives -1.5, and 1 gives none.
    node.SetDrawOffset(moved * (fraction - 1), turned * (fraction - 1));
  }
}

// Uses the nodes' present places, not those of the last step, and matches by `layer` without
// asking either side's `hits`.
std::vector<Ref<Collider>> PhysicsWorld::Overlap(const Collider& collider, std::string_view layer, size_t most) const {
  const Outline outline(collider, collider.node().transform());
  std::vector<Ref<Collider>> found;
  for (const auto& [serial, shape] : mShapes) {
    Collider& other = *shape.collider;
    if (&other == &collider || other.node().layer() != layer || !Touchable(serial)) continue;
    if (outline.Overlaps({other, other.node().transform()})) found.emplace_back(other);
  }
  // Sorted before the cut, so `most` keeps the first ones in the order of Ref and not of serials.
  std::sort(found.begin(), found.end());
  if (found.size() > most) found.resize(most);
  return found;
}

}  // namespace pomble
