/*
 * Steps a simulated clock through time scale effects and camera moves, and checks the scale or
 * node positions that result. The time fixture builds a manager from markup and clears the static
 * scale state on both sides of a test. The camera fixture derives from it, so shakes and zooms
 * also start from an unscaled clock.
 */
#include "game/core/CameraController.h"
#include "game/core/CameraShaker.h"
#include "game/core/TimeScaleManager.h"
#include "support/EngineTest.h"

namespace pomble {
namespace {

class TimeScaleTest : public EngineTest {
 protected:
  // The manager in `time` already exists here, because member initializers run before the
  // constructor's body.
  TimeScaleTest() { TimeScaleManager::ResetTimeScale(); }
  ~TimeScaleTest() override {
    TimeScaleManager::ResetTimeScale();
    TimeScaleManager::isStopGround = false;
  }

  Ref<TimeScaleManager> time = InstantiateText("<TimeScaleManager/>")->Get<TimeScaleManager>();
};

TEST_F(TimeScaleTest, AnImpactHoldsForRealSecondsAndMultipliesWithTheOtherFactors) {
  time->ChangeScaleImpact(0.1f, 0.3f, 0);
  Simulate(0.25f);
  // The hold is 0.3 seconds: 0.25 falls inside it and 0.35 outside. Counted in scaled time, 0.35
  // seconds would be just 0.035 and the second check would still see 0.1.
  EXPECT_EQ(Time::scale(), 0.1f);
  Simulate(0.1f);
  EXPECT_EQ(Time::scale(), 1);

  TimeScaleManager::SetItemTimeScale(0.1f);
  time->ChangeScaleImpact(0.01f, 0.3f, 0);
  // The bare product, 0.1 * 0.01, would be 0.001; the scale is not expected to drop that far.
  EXPECT_FLOAT_EQ(Time::scale(), 0.005f);
}

TEST_F(TimeScaleTest, AnImpactYieldsToADeeperOneToAPauseAndToTheEndOfTheFight) {
  time->ChangeScaleImpact(0.1f, 0.3f, 0);
  time->ChangeScaleImpact(0.3f, 0.3f, 0);
  EXPECT_EQ(Time::scale(), 0.1f);

  time->Pause();
  // This impact's 0.1 seconds run out within the simulated second, so its end must not lift the
  // pause either.
  time->ChangeScaleImpact(0.1f, 0.1f, 0);
  Simulate(1);
  EXPECT_EQ(Time::scale(), 0);

  time->Resume();
  time->isFightOver = [] { return true; };
  time->ChangeScaleImpact(0.1f, 0.3f, 0);
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(TimeScaleTest, AnImpactReturnsTowardsTheEarlierFactorAndThenSnapsToOne) {
  TimeScaleManager::SetTimeScale(0.6f);
  time->ChangeScaleImpact(0.2f, 0, 2, false);  // Averaged with nothing: one second.
  Simulate(0.5f);
  // Halfway through the one-second return from 0.2 to 0.6 the scale is 0.4. After 1.1 seconds it
  // is 1, not 0.6.
  EXPECT_NEAR(Time::scale(), 0.4f, 0.02f);
  Simulate(0.6f);
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(TimeScaleTest, YieldSecDoesNotCountAWorldFreeze) {
  // A wait of zero is over before StartRoutine returns, without needing a frame.
  EXPECT_FALSE(time->StartRoutine(TimeScaleManager::YieldSec(0)).isRunning());
  const auto wait = time->StartRoutine(TimeScaleManager::YieldSec(0.5f));
  Simulate(0.3f);
  TimeScaleManager::isStopGround = true;
  Simulate(2);
  TimeScaleManager::isStopGround = false;
  // Without the two frozen seconds the wait has counted 0.3 + 0.15 = 0.45 of its 0.5 seconds; the
  // next step takes it to 0.57.
  Simulate(0.15f);
  EXPECT_TRUE(wait.isRunning());
  Simulate(0.12f);
  EXPECT_FALSE(wait.isRunning());
}

class CameraControlTest : public TimeScaleTest {
 protected:
  Ref<CameraController> camera = InstantiateText(R"(<Camera with="CameraController"/>)")->Get<CameraController>();
};

TEST_F(CameraControlTest, AShakeSwingsAroundTheMovingBaseAndAForcedOneIsNotReplaced) {
  camera->Shake(0.4f, 2, {1, 0}, 1, true);
  // Had this unforced shake replaced the forced one, the swing would show on y instead of x.
  camera->Shake(0.4f, 2, {0, 1}, 1);
  camera->SetCamPos({3, 1});
  Frames(2);
  Vec2 widest;
  for (int i = 0; i < 4; ++i, Frames(1)) {
    const Vec2 offset = camera->node().position() - Vec2{3, 1};
    widest = {std::max(widest.x, std::abs(offset.x)), std::max(widest.y, std::abs(offset.y))};
  }
  EXPECT_NEAR(widest.x, 0.08f, 0.02f);
  EXPECT_EQ(widest.y, 0);
  Simulate(0.5f);
  EXPECT_EQ(camera->node().position(), (Vec2{3, 1}));
}

TEST_F(CameraControlTest, ZoomIsAddedToASizeThatFollowsTheWindow) {
  camera->Zoom(-1, 3);
  Simulate(1.5f);
  EXPECT_NEAR(camera->mainCamera->orthographicSize(), 4, 0.02f);
  Simulate(2);
  Screen::SetWindowSize({1280, 960});
  EXPECT_FLOAT_EQ(camera->mainCamera->orthographicSize(), 5);
}

TEST_F(CameraControlTest, AShakerPutsItsNodesBackAndSurvivesTheirLossAndItsOwn) {
  const auto root =
      InstantiateText(R"(<Node><CameraShaker objectRoots="a b"/><Node name="a" pos="5 0"/><Node name="b"/></Node>)");
  const auto shaker = root->GetInChildren<CameraShaker>();
  const auto a = root->Find("a");
  shaker->Shake();
  Frames(3);
  EXPECT_NE(a->localPosition(), (Vec2{5, 0}));
  root->Find("b")->Destroy();
  Simulate(0.5f);
  EXPECT_EQ(a->localPosition(), (Vec2{5, 0}));

  shaker->Shake();
  shaker->node().Destroy();
  // Read after the shaker is gone: the node stays wherever the shake left it, and nothing may move
  // it any more.
  const Vec2 left = a->localPosition();
  Frames(3);
  EXPECT_EQ(a->localPosition(), left);
}

}  // namespace
}  // namespace pomble
