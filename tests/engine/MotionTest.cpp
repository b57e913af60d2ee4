/*
 * Tests tweens and the Animator by running frames and then comparing transforms, events and
 * states. Frames takes a number of frames and Simulate a number of seconds; the figures rest on 60
 * frames a second. Callbacks and animation events add single letters to a string, so one
 * comparison checks both which of them came and in what order.
 */
#include "support/EngineTest.h"

namespace pomble {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, EveryEaseEndsOnTheExactValueEvenWhileHidden) {
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    const auto node = InstantiateText(R"(<Node pos="0.1 -1e7" active="false"/>)");
    // Starting at -1e7, a float sum of start and difference would lose the fraction of 90.1, so
    // the last step has to set the target itself. Six frames cover the 0.1 seconds.
    Tween::AnchorPos(node, {0.3f, 90.1f}, 0.1f).SetEase(static_cast<Ease>(ease));
    Frames(6);
    EXPECT_EQ(node->anchoredPosition(), (Vec2{0.3f, 90.1f})) << ease;
    EXPECT_FALSE(Tween::IsTweening(node));
  }
  EXPECT_FLOAT_EQ(Evaluate(*ParseEase("OutQuad"), 0.5f), 0.75f);
  EXPECT_GT(Evaluate(*ParseEase("OutBack"), 0.7f), 1);
}

// Completing "c" calls back at once, and "a" follows when its half second is over. The killed
// tween and the one on a destroyed node stay silent, hence "ca".
TEST_F(TweenTest, OnlyOneThatReachesItsEndCompletes) {
  std::string trail;
  const auto start = [&](char letter) {
    const auto node = Node::Create("node");
    Tween::Scale(node, 2, 0.5f).OnComplete(Unowned([&trail, letter] { trail += letter; }));
    return node;
  };
  start('a');
  Tween::KillAll(start('k'));
  start('d')->Destroy();
  Tween::CompleteAll(start('c'));
  Simulate(1);
  EXPECT_EQ(trail, "ca");
}

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndSwingsBackOnRealTime) {
  Time::SetScale(0);
  const auto node = Node::Create("node");
  // The delay takes 30 frames and each swing another 30. The node is moved to 4 at frame 10, still
  // within the delay, so it is at 10 by frame 60 and back at 4 by frame 90. A time scale of 0 must
  // not matter.
  Tween::LocalMoveX(node, 10, 0.5f).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).SetUnscaled();
  Frames(10);
  node->SetLocalX(4);
  Frames(50);
  EXPECT_NEAR(node->localPosition().x, 10, 0.01f);
  Frames(30);
  EXPECT_EQ(node->localPosition().x, 4);
}

class Listener : public Component {
 public:
  std::string heard;

 private:
  void OnAnimationEvent(std::string_view name, std::string_view) override { heard += name; }
};

class AnimatorTest : public EngineTest {
 protected:
  // "idle" loops, "hit" has no successor and holds its end, and "stand" leads on to "idle". Only
  // "hit" moves the arm, which rests at 7.
  Ref<Animator> animator = InstantiateText(R"(
    <Animator play="idle">
      <clip name="idle" length="1" loop="true"><event time="0" name="i"/><event time="0.5" name="j"/></clip>
      <clip name="hit" length="1" ease="Linear">
        <track node="arm" rot="0:0 1:100"/><event time="0.2" name="a"/><event time="0.6" name="b"/><event time="1" name="c"/>
      </clip>
      <clip name="stand" length="0.1" next="idle"/>
      <Node name="arm" rot="7"/>
    </Animator>)")
                               ->Get<Animator>();
  Ref<Listener> listener = animator->node().Add<Listener>();
  Ref<Node> arm = animator->node().Find("arm");
};

TEST_F(AnimatorTest, EventsFireWhenJumpedOverAndOnEveryLoop) {
  // One frame covers 132 / 60 = 2.2 seconds of a clip one second long. Events fall at 0, 0.5, 1,
  // 1.5 and 2, which gives "ijiji".
  animator->speed = 132;
  Frames(1);
  EXPECT_EQ(listener->heard, "ijiji");
  EXPECT_NEAR(animator->normalizedTime(), 2.2f, 1e-4f);
}

TEST_F(AnimatorTest, StartsFromAFractionHoldsItsEndAndRestoresWhatTheNextClipLeaves) {
  // Starting at 0.4 skips the event at 0.2, and the linear track from 0 to 100 stands at 40.
  animator->Play("hit", 0.4f);
  EXPECT_FLOAT_EQ(arm->localRotation(), 40);
  Simulate(2);
  EXPECT_EQ(listener->heard, "bc");
  // Time runs on past the end of a clip that does not loop, to about 2.4 here, while the pose
  // stays at its last key.
  EXPECT_GT(animator->normalizedTime(), 2);
  EXPECT_EQ(arm->localRotation(), 100);

  animator->Play("hit");
  EXPECT_EQ(animator->normalizedTime(), 0);
  // This clip has no track for the arm, so the arm returns to its rest of 7.
  animator->Play("stand");
  EXPECT_EQ(arm->localRotation(), 7);
  Simulate(0.5f);
  EXPECT_EQ(animator->state(), "idle");
  // Playing the state that is already running does not start it again.
  animator->Play("idle");
  EXPECT_GT(animator->normalizedTime(), 0);
}

}  // namespace
}  // namespace pomble
