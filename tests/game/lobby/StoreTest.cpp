/*
 * Opens the lobby's store and its dialogs for a signed-in player and checks what is refused or
 * shown before a request is made. The fixture puts the player at a ticket step of the tutorial,
 * removes the scripts that would play it, and lets the scene settle. Tests then set coins,
 * materials, names or connectivity directly and tap the real buttons. A refusal shows as a dialog
 * without the busy cover.
 */
#include <gmock/gmock.h>

#include "engine/widget/InputField.h"
#include "game/core/DialogScenario.h"
#include "game/core/ScenarioManager.h"
#include "game/data/Data_Goods.h"
#include "game/data/Data_TotemSet.h"
#include "game/lobby/LobbyScripts.h"
#include "game/lobby/SceneLobby.h"
#include "game/lobby/store/CellGoods.h"
#include "game/lobby/store/CellPackage.h"
#include "game/lobby/store/DialogStore.h"
#include "game/net/DialogInputName.h"
#include "game/state/ServerClock.h"
#include "game/state/UserTotemData.h"
#include "game/ui/DialogCommon.h"
#include "game/ui/ModuleLoading.h"
#include "platform/Handset.h"
#include "support/ShellTest.h"

namespace pomble {
namespace {

using testing::ElementsAre;

/// What the store's dialogs decide by themselves. There is no server; a request would show as the busy cover.
class StoreTest : public ShellTest {
 protected:
  StoreTest() {
    SignIn();
    me().CoinBoxLevel = 1;
    me().LastGetCoinDate = ServerClock::Now();
    me().SubScenario = static_cast<int>(SubScenarioType::All);
    me().MainScenario = static_cast<int>(MainScenarioType::TUTO_TICKET_1);
    GameManager::currentScene = SceneType::Lobby;
    SUIPanel::ResetStack();
    scene = Instantiate("Scenes/Lobby");
    // The scene starts at a tutorial step, and these scripts would otherwise react to it and
    // interfere with the taps.
    for (const auto& part : scene->GetAllInChildren<Component>()) {
      if (dynamic_cast<LobbyScripts*>(part.get())) part->Remove();
    }
    Simulate(0.5f);
  }
  // The flag is static, so a test that goes offline would otherwise affect the ones after it.
  ~StoreTest() override { Handset::isNetworkReachable = true; }

  static UserInfoData& me() { return *UserInfoData::me(); }
  static SceneLobby& lobby() { return *SceneLobby::instance; }
  std::string TextOf(std::string_view path) const { return scene->Find(path)->Get<Text>()->plainText(); }
  void TapOn(std::string_view path) {
    // Gives a dialog that has just opened time to settle before its button is tapped.
    Simulate(0.7f);
    Tap(scene->Find(path));
  }

  Ref<Node> scene;
};

TEST_F(StoreTest, TheTutorialSellsItsFreeTicketInPlaceOfThePlainOneWithoutAsking) {
  lobby().ShowStore();
  std::vector<int> sold;
  // Replacing the handler makes a tap end in this list, so what is sold can be read without a
  // purchase being started.
  StoreCell::OnPurchaseEvent = Unowned([&sold](Shared<Data_Goods> goods) { sold.push_back(goods->GoodsID); });
  const auto ticket = lobby().dialogStore->itemNormalList.front();
  Simulate(0.5f);
  Tap(ticket->imgBtn);
  EXPECT_THAT(sold, ElementsAre(4));
  EXPECT_EQ(ticket->node().Find("txtPriceCash")->Get<Text>()->text(), "Free");
  EXPECT_FALSE(lobby().dialogStore->freeMatGoods) << "the daily goods open at a later level";
}

TEST_F(StoreTest, NothingIsSentOfflineOrForTotemsThatHaveNoRoom) {
  constexpr int kFiveTickets = 3;
  constexpr int kCoins = 6;
  me().Inven = 20;
  // Fills the inventory up to four free places, one too few for five tickets.
  for (int id = 1; id <= me().InvenCount() - 4; ++id) {
    UserTotemData::SetData(std::optional(UserTotemRecord{.ID = id, .TotemID = 113, .Level = 1}));
  }
  // The two cases have one obstacle each: coins need no room but the network is off, and the
  // tickets are bought online without enough room.
  for (const auto& [goodsID, isOnline] : {std::pair(kCoins, false), {kFiveTickets, true}}) {
    Handset::isNetworkReachable = isOnline;
    StoreCell::OnPurchaseEvent(Data_Goods::GetData(goodsID));
    EXPECT_TRUE(DialogCommon::instance()->isShow());
    EXPECT_FALSE(ModuleLoading::isShow());
    // Closed again so that the next case cannot pass on the dialog left by this one.
    DialogCommon::instance()->Hide();
  }
}

TEST_F(StoreTest, PricesAreUnknownUntilThePlatformHasNamedThem) {
  lobby().ShowStore();
  const auto gems = std::ranges::find_if(lobby().dialogStore->itemNormalList, [](const auto& cell) {
    return cell->node().Find("txtTitle")->template Get<Text>()->text() == "A Few Gems";
  });
  ASSERT_NE(gems, lobby().dialogStore->itemNormalList.end());
  EXPECT_EQ((*gems)->node().Find("txtPriceCash")->Get<Text>()->text(), "???");
}

TEST_F(StoreTest, ATotemSetPackageWithoutItsSetRowStillShows) {
  constexpr int kTotemSetPackage = 35;
  // A header without rows empties the set table, so the package finds no row for its set.
  Data_TotemSet::ReadCsv("Category,Grade\n");
  const auto cell = scene->GetAllInChildren<CellPackage>().front();
  cell->DisplayItem(Data_Goods::GetData(kTotemSetPackage));
  // The store was never opened here, so the node's own flag is checked, regardless of whether its
  // parents are active.
  EXPECT_TRUE(cell->node().Find("goInfo")->activeSelf());
}

TEST_F(StoreTest, TheCoinBoxWantsTheLevelAsWellAsTheMaterials) {
  me().Mat1 = me().Mat2 = me().Mat3 = 999;
  lobby().ShowUpgradeCoinBox();
  // The count shown stops at what is needed: 999 in stock still reads as 16. The materials
  // suffice, so it is the level that keeps the lock button up.
  EXPECT_EQ(TextOf("txtMats"), "16/16");
  EXPECT_EQ(TextOf("txtMaxValue"), "300");
  TapOn("dialogUpgradeCoinBox/goBtnLock");
  EXPECT_FALSE(ModuleLoading::isShow());

  me().Level = 3;
  me().Mat1 = 15;
  // The record was changed behind the open dialog's back, so it has to be drawn again before its
  // texts are read.
  SUIPanel::GetPanel(1)->ShowInfo();
  EXPECT_EQ(TextOf("txtMats"), "15/16");
  TapOn("dialogUpgradeCoinBox/goBtnUpgrade");
  EXPECT_TRUE(DialogCommon::instance()->isShow());
  EXPECT_FALSE(ModuleLoading::isShow());
}

TEST_F(StoreTest, ARenameThatCannotSucceedIsNotSent) {
  // The first three names are refused with an explanation: one letter, thirteen letters, and a
  // lone consonant after a full syllable. "Kim" opens no dialog at all. The last name is
  // acceptable, but 99 gems are one short of the 100 in the other rows.
  const struct {
    const char* name;
    int gems;
    bool isExplained, offersGems;
  } cases[] = {{"A", 100, true, false},
               {"Abcdefghijklm", 100, true, false},
               {"가ㄱ", 100, true, false},
               {"Kim", 100, false, false},
               {"가나", 99, false, true}};
  lobby().ShowInputName(nullptr, 0);
  for (const auto& [name, gems, isExplained, offersGems] : cases) {
    SCOPED_TRACE(name);
    me().Gem = gems;
    scene->Find("dialogInputName/inputField")->Get<InputField>()->SetText(name);
    TapOn("dialogInputName/goBtnYes");
    EXPECT_EQ(DialogScenario::isShow, isExplained);
    // The one case that opens this dialog comes last, because the loop below closes just the
    // explanation.
    EXPECT_EQ(DialogCommon::instance()->isShow(), offersGems);
    EXPECT_FALSE(ModuleLoading::isShow());
    // An explanation may need several clicks to go away. The limit of 600 frames keeps a dialog
    // that never closes from hanging the test.
    for (int frame = 0; DialogScenario::isShow && frame < 600; ++frame) {
      DialogScenario::instance()->OnClickScreen();
      Frames(1);
    }
  }
}

}  // namespace
}  // namespace pomble
