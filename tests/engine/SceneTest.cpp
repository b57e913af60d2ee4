/*
 * Checks how nodes and components come to life, change their tree and die, and how XML layouts
 * become such trees. One component logs its lifecycle callbacks to a static string, and another
 * runs functions that a test plugs in, so that trees can be changed in the middle of a callback.
 * The later tests compare rectangles and world places with numbers worked out by hand, and feed
 * layouts with features and faults.
 */
#include <gmock/gmock.h>

#include "engine/scene/Dispatcher.h"
#include "support/EngineTest.h"

namespace pomble {
namespace {

// Logs its lifecycle callbacks as "what:node" and has fields for a layout to fill.
class Witness : public Component {
 public:
  static inline std::string seen;
  Ref<Node> rtFriend;
  std::vector<Ref<Node>> slots;
  int mCount = 0;

 private:
  void Bind(Binder& bind) override {
    bind.Optional("rtFriend", rtFriend);
    // The slots are bound only if the layout gives a count, so a plain Witness needs none, while
    // count='1' with no such node is a fault.
    if (bind.Attr("count", mCount)) BIND(slots);
  }
  void Note(const char* what) { seen += fmt::format("{}:{} ", what, node().name()); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};
POMBLE_COMPONENT(Witness);

/// Does what a test tells it to in its callbacks.
class Meddler : public Component {
 public:
  // Empty lambdas rather than empty functions, as calling an empty std::function throws and tests
  // set only the ones that they need.
  std::function<void()> onStart = [] {}, onUpdate = [] {}, onEvent = [] {}, onDestroy = [] {};

 private:
  void OnStart() override { onStart(); }
  void Update() override { onUpdate(); }
  void OnAnimationEvent(std::string_view, std::string_view) override { onEvent(); }
  void OnDestroy() override { onDestroy(); }
};

using SceneTest = EngineTest;

TEST_F(SceneTest, APooledComponentStartsBeforeItsFirstUpdate) {
  const auto taker = Node::Create("taker")->Add<Meddler>();
  const auto pooled = Node::Create("pooled")->Add<Meddler>();
  std::string trail;
  pooled->onStart = [&] { trail += 's'; };
  pooled->onUpdate = [&] { trail += 'u'; };
  pooled->SetActive(false);
  // This switches the pooled node on in the middle of a frame's updates. Two frames must give one
  // start and one update, so the first update waits for the second frame.
  taker->onUpdate = [&] { pooled->SetActive(true); };
  Frames(2);
  EXPECT_EQ(trail, "su");
}

TEST_F(SceneTest, AComponentThatRemovesItselfDoesNotRobTheNextOfAnEvent) {
  const auto node = Node::Create("node");
  const auto first = node->Add<Meddler>();
  int heard = 0;
  // The first component leaves the node while the event is being handed round. In a plain loop by
  // index the second would move into its place and be passed over.
  first->onEvent = [&] { first->Remove(); };
  node->Add<Meddler>()->onEvent = [&] { ++heard; };
  Dispatcher::SendAnimationEvent(*node, "Hit", "");
  EXPECT_EQ(heard, 1);
}

TEST_F(SceneTest, WhatLeavesADyingTreeLivesOnAndWhatJoinsItIsDestroyed) {
  const auto holder = Node::Create("holder")->Add<Meddler>();
  const auto rescued = Node::Create("rescued", holder->node())->Add<Meddler>();
  const auto doomed = Node::Create("doomed")->Add<Meddler>();
  bool isDoomedTold = false;
  doomed->onDestroy = [&] { isDoomedTold = true; };
  // The tree changes while it is being destroyed: a child moves out to the root and must stay
  // active, and an outside node moves in and must get its own OnDestroy.
  holder->onDestroy = [&] {
    rescued->node().SetParent(nullptr);
    doomed->node().SetParent(holder->node());
  };
  holder->node().Destroy();
  EXPECT_TRUE(rescued->isActiveAndEnabled());
  EXPECT_TRUE(isDoomedTold);
}

TEST_F(SceneTest, CreatesAtFirstActivationAndEverythingBeforeAnyEnable) {
  Witness::seen.clear();
  const auto top =
      InstantiateText(R"(<Witness name="a"><Witness name="b"/><Witness name="c" active="false"/></Witness>)");
  // The inactive c gets no callback, not even create, and both creates come before the first
  // enable. The exchange empties the log for the next check.
  EXPECT_EQ(std::exchange(Witness::seen, ""), "create:a create:b enable:a enable:b ");
  Frames(2);
  EXPECT_EQ(std::exchange(Witness::seen, ""), "start:a start:b ");
  const auto hidden = top->Find("c");
  top->Destroy();
  // As c was not created, it is not told of its destruction either, though it goes with the tree:
  // the Ref to it turns false and using it throws.
  EXPECT_EQ(Witness::seen, "disable:a disable:b destroy:a destroy:b ");
  EXPECT_FALSE(hidden);
  EXPECT_THROW(hidden->name(), std::logic_error);
}

TEST_F(SceneTest, ACallbackMayReassignItselfAndIsSkippedOnceItsOwnerIsGone) {
  const auto owner = Node::Create("owner");
  std::string trail;
  Action<> action;
  // The callback replaces the action that is running it and then still reads its own capture, so
  // the old closure must live until it returns. Forty characters exceed the usual inline buffer of
  // a string, so the text lies on the heap and a closure freed too early would show.
  action = {owner, [&, first = std::string(40, 'a')] {
              action = {owner, [&] { trail += 'b'; }};
              trail += first.back();
            }};
  action();
  action();
  owner->Destroy();
  action();
  EXPECT_EQ(trail, "ab");
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsAndHaveWorldPositions) {
  const auto frame = InstantiateText(R"(
    <Node inset="100 20 300 60" pivot="0 1"><Node name="corner" anchor="top-right" pos="-10 -10"/></Node>)",
                                     canvas());
  // The insets are left, top, right, bottom: 1280 - 100 - 300 = 880 and 720 - 20 - 60 = 640. The
  // corner lies at x = 640 - 300 - 10 = 330 and y = 360 - 20 - 10 = 330 from the canvas centre,
  // with 80 canvas units to a world unit.
  EXPECT_EQ(frame->size(), (Vec2{880, 640}));
  EXPECT_LT(Distance(frame->Find("corner")->position(), Vec2{330, 330} / 80), 1e-4f);
  Screen::SetWindowSize({1280, 960});
  Frames(1);
  // The canvas is now 960 high, so y = 480 - 20 - 10 = 450, while x stays.
  EXPECT_LT(Distance(frame->Find("corner")->position(), Vec2{330, 450} / 80), 1e-4f);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlaceUnderAMirror) {
  const auto arm =
      InstantiateText(R"(<Node pos="3 1 2" scale="-2 2"><Node name="arm" pos="1 0" rot="30"/></Node>)")->Find("arm");
  // A point off both axes, so that a lost mirror or a wrong turn would move it. It lies at about
  // (1.27, 5.46): turned by 30 degrees, shifted by 1, scaled by -2 and 2, then shifted by 3 and 1.
  const Vec2 tip = arm->ToWorld({1, 2});
  arm->SetParent(nullptr, true);
  EXPECT_LT(Distance(arm->ToWorld({1, 2}), tip), 1e-4f);
  EXPECT_FLOAT_EQ(arm->z(), 2);
}

TEST_F(SceneTest, LayoutsExpandTemplatesStylesAndRepeatsAndBindByName) {
  const auto top = InstantiateText(R"(
    <Node>
      <Style name="wide" size="90 10" rot="5"/>
      <Template name="Box" tag="" ><Node style="wide" rot="0"><Node name="tag$tag" if="$tag"><Slot/></Node></Node></Template>
      <Witness count="3" rtFriend="tag2/inner">
        <Repeat count="3" from="1" step="100 0"><Box name="slots" tag="$i" pos="5 0"><Node name="inner"/></Box></Repeat>
      </Witness>
      <Box/>
    </Node>)");
  const auto witness = top->GetInChildren<Witness>();
  ASSERT_EQ(witness->slots.size(), 3);
  // The third repeat is shifted by 2 * 100, and the box's own pos adds 5. Its size comes from the
  // style, whose rot of 5 gives way to the rot="0" on the node itself.
  EXPECT_EQ(witness->slots[2]->anchoredPosition(), (Vec2{205, 0}));
  EXPECT_EQ(witness->slots[2]->size(), (Vec2{90, 10}));
  EXPECT_EQ(witness->slots[2]->localRotation(), 0);
  // The repeat counts from 1, so tag2 lies in the second box, slots[1]; inner got there through
  // the Slot.
  EXPECT_TRUE(witness->rtFriend->IsWithin(*witness->slots[1]));
  // This Box keeps the empty default tag, so the if drops the inner node.
  EXPECT_EQ(top->Find("Box")->childCount(), 0);
  EXPECT_TRUE(Clone(witness->slots[0])->Find("tag1/inner"));
}

TEST_F(SceneTest, ABadLayoutNamesItsLineAndLeavesNothingBehind) {
  const char* faults[] = {"<Nope/>",
                          "<Node colour='1'/>",
                          "<Node pos='1 x'/>",
                          "<Node style='none'/>",
                          "<Node></Nod>",
                          "<Witness count='1'/>",
                          "<Include layout='none'/>",
                          "<Animator><clip name='a' length='1'><track node='none' x='0:0'/></clip></Animator>",
                          "<Animator><clip name='a' length='1'><track x='0:0 1'/></clip></Animator>"};
  for (const char* fault : faults) {
    // The fault stands on the second line of the text, which the message must name.
    EXPECT_THAT([&] { InstantiateText(fmt::format("<Node>\n{}\n</Node>", fault)); },
                testing::ThrowsMessage<LayoutError>(testing::StartsWith("text:2:")))
        << fault;
  }
  // The outer Node was fine, so this also checks that what was built before the fault is taken
  // away again.
  EXPECT_EQ(Scenes::current().childCount(), 0);
}

}  // namespace
}  // namespace pomble
