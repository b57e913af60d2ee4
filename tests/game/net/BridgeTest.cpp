/*
 * Feeds messages to QBP::Instance as a platform would and checks what reaches the game's handlers.
 * Messages wait in a queue until a frame runs, so each test queues first, then steps one frame and
 * compares what was heard.
 */
#include "game/net/InAppManager.h"
#include "game/net/NetTest.h"
#include "game/ui/ModuleLoading.h"

namespace pomble {
namespace {

using testing::ElementsAre;
using BridgeTest = NetTest;

TEST_F(BridgeTest, RaisesMessagesOfAnyThreadInOrderOnTheMainOne) {
  QBP& bridge = *QBP::Instance;
  std::thread([&bridge] {
    bridge.Receive("OnRewarded", "first");
    // The throw must cost only this entry: the two messages behind it still arrive, and the error
    // is logged once, as ExpectErrors(1) demands.
    bridge.Serve([] { throw std::runtime_error("a faulty handler"); });
    bridge.Receive("OnRewardedVideoAdFailedToLoad", "no number");
    bridge.Receive("OnRewardedVideoAdFailedToLoad", "3");
  }).join();

  // Assigned after the messages came, and still in time.
  std::vector<std::string> heard;
  bridge.RewardedVideoAdFailedToLoad = Unowned([&](int code) { heard.push_back(std::to_string(code)); });
  bridge.Rewarded = Unowned([&](std::string text) {
    heard.push_back(text);
    // Queued while the bridge is already handing out messages, this runs after those still
    // waiting, yet within the same frame.
    bridge.Serve([&] { heard.push_back("queued meanwhile"); });
  });
  Frames(1);
  EXPECT_THAT(heard, ElementsAre("first", "-1", "3", "queued meanwhile"));
  ExpectErrors(1);
}

TEST_F(BridgeTest, AnUnreadableReceiptIsAFailedPurchase) {
  const auto purchases = Node::Create("purchases")->Add<InAppManager>();
  std::vector<std::string> outcomes;
  purchases->InitializePurchasing(
      Unowned([&](bool isBought, std::string product) { outcomes.push_back(isBought ? product : "failed"); }));
  // An object cut short, an empty text and an array: each has to end the wait and report a failure
  // without logging an error.
  for (const char* receipt : {"{\"product_id\": 7", "", "[1, 2]"}) {
    ModuleLoading::Show();
    QBP::Instance->Receive("OnBuyProductSuccess", receipt);
    Frames(1);
    EXPECT_FALSE(ModuleLoading::isShow()) << receipt;
  }
  EXPECT_THAT(outcomes, ElementsAre("failed", "failed", "failed"));
  ExpectErrors(0);
}

TEST_F(BridgeTest, ASecondBridgeRemovesItself) {
  const auto first = QBP::Instance;
  const auto second = Node::Create("second");
  second->Add<QBP>();
  EXPECT_FALSE(second);
  EXPECT_EQ(QBP::Instance, first);
}

TEST_F(BridgeTest, StartUpLoadsAllProducts) {
  for (const char* product : {"gem_0", "gem_6", "pack_4", "totem_3"}) {
    EXPECT_THAT(QBP::GetProduct(std::string("com.quorbit.pomble.") + product), testing::HasSubstr("priceAmountMicros"));
  }
}

}  // namespace
}  // namespace pomble
