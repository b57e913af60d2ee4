#include "game/Game.h"
#include "support/EngineTest.h"

namespace pomble {
namespace {

class SandboxTest : public EngineTest {
 protected:
  Ref<Text> Start() {
    StartDeveloperScene("Animation");
    Frames(3);
    return Scenes::current().Find("state")->Get<Text>();
  }

  void Hold(Key key, int frames) {
    Input::Push({.kind = InputEvent::Kind::KeyDown, .key = key});
    Frames(frames);
    Input::Push({.kind = InputEvent::Kind::KeyUp, .key = key});
    Frames(1);
  }

  /// The motions that the puppet goes through for that long, each once in a row.
  std::string Motions(const Ref<Text>& state, float seconds) {
    std::string seen;
    SimulateUntil(
        [&] {
          if (!seen.ends_with(state->text())) seen += " " + state->text();
          return false;
        },
        seconds);
    return seen;
  }
};

// Jumps begun at any moment of a fall after a knock: one still crouching when the puppet lands is lost, and the
// puppet gets up from the ground instead of leaping from it.
TEST_F(SandboxTest, AKnockedPuppetThatLandsDuringTheCrouchOfAJumpStaysDown) {
  auto state = Start();
  Hold(Key{'Q'}, 2);
  int fall = 0;
  ASSERT_TRUE(SimulateUntil([&] { return ++fall, state->text() == "Fighter_Down"; }));

  int crouchesLanded = 0;
  for (int early = 12; early >= 0; --early) {
    state = Start();
    Hold(Key{'Q'}, 2);
    Frames(fall - early);
    Hold(Key::Space, 1);
    const std::string seen = Motions(state, 3);
    crouchesLanded += seen.starts_with(" Fighter_Down") || seen.starts_with(" Fighter_Jump Fighter_Down");
    EXPECT_EQ(seen.find("Fighter_Down Fighter_Air"), std::string::npos) << "jumping " << early << " frames early";
  }
  EXPECT_GT(crouchesLanded, 0);
  Hold(Key::Right, 10);
  EXPECT_EQ(state->text(), "Fighter_Move");
}

TEST_F(SandboxTest, AnArrowHeldInTheAirOnlySteersAndKeepsTheOtherKeysOff) {
  const auto state = Start();
  Hold(Key::Space, 1);
  ASSERT_TRUE(SimulateUntil([&] { return state->text() == "Fighter_Air"; }));
  const auto body = Scenes::current().Find("figure")->Get<RigidBody>();

  Input::Push({.kind = InputEvent::Kind::KeyDown, .key = Key::Right});
  Input::Push({.kind = InputEvent::Kind::KeyDown, .key = Key{'A'}});
  Frames(3);
  EXPECT_EQ(state->text(), "Fighter_Air");
  EXPECT_GT(body->velocity().x, 6);
  Input::Push({.kind = InputEvent::Kind::KeyUp, .key = Key::Right});
  Frames(2);
  EXPECT_EQ(state->text(), "Fighter_Attack_AirSwing");
}

}  // namespace
}  // namespace pomble
