/*
 * Tests contacts, overlap queries and drawn positions of bodies in small scenes. Make builds a
 * collider from XML attributes and adds a Feeler, which notes each callback as a letter: c for a
 * collision, t for entering a trigger, x for leaving it. Comparing that string checks the number
 * and order of contacts on each side. A test can also set `react` to change the scene from inside
 * a callback.
 */
#include "support/EngineTest.h"

namespace pomble {
namespace {

class Feeler : public Component {
 public:
  std::string felt;
  // Does nothing by default, so Feel can call it without a check.
  std::function<void(const Contact&)> react = [](const Contact&) {};

 private:
  void Feel(char letter, const Contact& contact) {
    // Noted before the reaction runs, so the letter counts whatever the reaction does to the
    // scene.
    felt += letter;
    react(contact);
  }
  void OnCollisionEnter(const Contact& contact) override { Feel('c', contact); }
  void OnTriggerEnter(const Contact& contact) override { Feel('t', contact); }
  void OnTriggerExit(const Contact& contact) override { Feel('x', contact); }
};

class PhysicsTest : public EngineTest {
 protected:
  static Ref<Feeler> Make(std::string_view attributes) {
    return InstantiateText(fmt::format("<Collider {}/>", attributes))->Add<Feeler>();
  }
  // Two units high and centred at -1, so its top lies at 0.
  static Ref<Feeler> MakeFloor() { return Make(R"(layer="Floor" shape="box" extent="40 2" pos="0 -1")"); }
};

TEST_F(PhysicsTest, ALyingCapsuleLandsOnceForBothSidesAlsoWhenMirrored) {
  const auto floor = MakeFloor();
  const auto log =
      Make(R"(with="RigidBody" fixedRotation="true" shape="capsule" extent="2 1" offset="0.3 0" pos="0 2")");
  Simulate(1);
  // Mirroring the log while it lies on the floor must not count as a new landing, so both sides
  // still show a single "c".
  log->node().SetScale({-1, 1});
  Simulate(0.5f);
  EXPECT_EQ(log->felt, "c");
  EXPECT_EQ(floor->felt, "c");
  // The capsule is one unit high, so its centre rests half a unit above the floor.
  EXPECT_NEAR(log->node().position().y, 0.5f, 0.03f);

  // Thrown up at 10, the log is still in the air after 0.55 seconds and lands again within the
  // next 0.1.
  log->node().Get<RigidBody>()->SetVelocity({0, 10});
  Simulate(0.55f);
  EXPECT_EQ(log->felt, "c");
  Simulate(0.1f);
  EXPECT_EQ(log->felt, "cc");
}

TEST_F(PhysicsTest, ABodyMayBeChangedOrDestroyedInsideAContact) {
  const auto floor = MakeFloor();
  const auto frozen = Make(R"(with="RigidBody" pos="-3 1")");
  const auto doomed = Make(R"(with="RigidBody" pos="3 1")");
  // Both bodies fall from the same height and land in the same step. The reaction of the first
  // changes its own type and position and destroys the other while contacts are still being
  // reported.
  frozen->react = [&](const Contact& contact) {
    contact.self->body()->SetType(BodyType::Static);
    frozen->node().SetPosition({0, 5});
    doomed->node().Destroy();
  };
  Simulate(1);
  EXPECT_EQ(frozen->node().position(), (Vec2{0, 5}));
  EXPECT_EQ(floor->felt, "c") << "the destroyed body's contact of the same step is dropped";
}

TEST_F(PhysicsTest, ASideThatWasDisabledByTheOtherSideIsNotTouched) {
  // Two ways to take a collider out: disabling it, or ending the simulation of its body.
  const std::function<void(Collider&)> disablings[] = {
      [](Collider& collider) { collider.SetEnabled(false); },
      [](Collider& collider) { collider.body()->simulated = false; },
  };
  for (const auto& disable : disablings) {
    const auto eater = Make(R"(role="trigger" with="RigidBody" body="static")");
    const auto eaten = Make(R"(role="trigger" with="RigidBody" body="static")");
    // Each side disables the other, so whichever is told first silences the second. The test adds
    // both strings because the order does not matter.
    for (const auto& side : {eater, eaten})
      side->react = [&, side](const Contact& contact) { disable(*contact.other); };
    Frames(2);
    EXPECT_EQ(eater->felt + eaten->felt, "t") << "only the first of the two sides";
    // Removed so that the next pass does not overlap these two.
    eater->node().Destroy();
    eaten->node().Destroy();
  }
}

// Enabling the sensor gives the first t. Turning it off and on between two frames gives a second t
// without an x, and moving it away gives the x. The other trigger hits only "Floor", so the statue
// on layer "Fighter" leaves it untouched.
TEST_F(PhysicsTest, EnablingATriggerInsideAStaticBodyBeginsAContactAndLeavingEndsIt) {
  const auto statue = Make(R"(with="RigidBody" body="static" layer="Fighter")");
  const auto aloof = Make(R"(role="trigger" hits="Floor")");
  const auto sensor = Make(R"(role="trigger" enabled="false")");
  const auto collider = sensor->node().Get<Collider>();
  Frames(3);
  collider->SetEnabled(true);
  Frames(3);
  collider->SetEnabled(false);
  collider->SetEnabled(true);
  Frames(3);
  sensor->node().SetX(3);
  Frames(3);
  EXPECT_EQ(sensor->felt, "ttx");
  EXPECT_EQ(statue->felt, "ttx");
  EXPECT_EQ(aloof->felt, "");
}

TEST_F(PhysicsTest, OverlapUsesThePresentMirroredTransform) {
  const auto left = Make(R"(layer="Fighter" pos="-2 0")");
  const auto right = Make(R"(layer="Fighter" pos="2 0")");
  Make(R"(layer="Floor" pos="2 0")");
  // Turned by -90 degrees, the offset of 1 points to the right and the capsule, 2 long, reaches
  // from 0 to 2. Mirroring the parent makes it reach to -2.
  const auto holder =
      InstantiateText(R"(<Node><Collider role="query" shape="capsule" extent="0.4 2" offset="0 1" rot="-90"/></Node>)");
  const auto blade = holder->GetInChildren<Collider>();
  EXPECT_EQ(blade->Overlap("Fighter"), std::vector{right->node().Get<Collider>()});
  holder->SetScale({-1, 1});
  // No frame runs between the mirroring and this query, so the query has to use the transform as
  // it is now. The collider on "Floor" at the same place as `right` is left out by its layer.
  EXPECT_EQ(blade->Overlap("Fighter"), std::vector{left->node().Get<Collider>()});
  left->node().Get<Collider>()->SetEnabled(false);
  EXPECT_TRUE(blade->Overlap("Fighter").empty());
}

TEST_F(PhysicsTest, BodiesAreDrawnSmoothlyInSlowMotion) {
  const auto ball = Make(R"(with="RigidBody" gravityScale="0")");
  ball->node().Get<RigidBody>()->SetVelocity({6, 0});
  Time::SetScale(0.1f);
  Frames(20);
  for (int i = 0; i < 30; ++i) {
    const float before = ball->node().drawPosition().x;
    Frames(1);
    // A speed of 6 at a tenth of normal time gives 6 * 0.1 / 60 = 0.01 a frame. Each frame has to
    // show that step, not just the average.
    EXPECT_NEAR(ball->node().drawPosition().x - before, 0.01f, 1e-4f);
  }
}

}  // namespace
}  // namespace pomble
