/*
 * Drives the lobby's totem and miracle dialogs through simulated taps, drags and waits, then
 * checks the decks, selections, sliders and texts they leave. The fixture signs in a player, loads
 * the lobby scene and lets it settle; a test then gives totems or items, or replaces a table,
 * before it opens the dialog that reads them. Pull and ResumeThenRelease split a drag in two, so
 * that a pause of the app can fall between the moves and the release.
 */
#include <gmock/gmock.h>

#include "game/core/ScenarioManager.h"
#include "game/data/Data_Item.h"
#include "game/data/Data_ItemLevel.h"
#include "game/data/Data_Totem.h"
#include "game/data/Data_TotemSet.h"
#include "game/lobby/LobbyScripts.h"
#include "game/lobby/SceneLobby.h"
#include "game/state/ServerClock.h"
#include "game/state/UserItemData.h"
#include "game/state/UserMiracleDeckData.h"
#include "game/state/UserTotemDeckData.h"
#include "game/totem/deck/DialogManageTotem.h"
#include "game/totem/deck/ItemTotemCursor.h"
#include "game/totem/deck/ItemTotemStatus.h"
#include "game/totem/shaman/DialogShaman.h"
#include "game/totem/shaman/MiracleText.h"
#include "game/totem/smith/DialogGetTotem.h"
#include "game/totem/smith/DialogSmith.h"
#include "game/totem/smith/ItemGetTotem.h"
#include "game/totem/smith/ItemMat.h"
#include "game/totem/smith/ItemSmithTotemCreate.h"
#include "game/totem/smith/ItemSmithTotemMerge.h"
#include "game/totem/smith/SmithJob.h"
#include "game/ui/ModuleLoading.h"
#include "support/ShellTest.h"

namespace pomble {
namespace {

using testing::ElementsAre;
using Kind = InputEvent::Kind;

constexpr int kEagleBody = 113;
constexpr int kEagleMask = 112;
constexpr int kStone = 1;
constexpr int kApple = 7;

/// The lobby of a seasoned player. It opens one step short of the tutorial's end, so that it asks nothing of a server.
class WorkshopTest : public ShellTest {
 protected:
  WorkshopTest() {
    me.Level = 40;
    me.Inven = 15;
    me.CoinBoxLevel = 1;
    me.TotemTotalMat = 500;
    me.LastGetCoinDate = ServerClock::Now();
    me.SubScenario = static_cast<int>(SubScenarioType::All);
    me.MainScenario = static_cast<int>(MainScenarioType::TUTO_TICKET_2);
    GameManager::currentScene = SceneType::Lobby;
    SUIPanel::ResetStack();
    scene = Instantiate("Scenes/Lobby");
    // Walks a copy of the list, so that Remove cannot disturb the loop; the null test skips a part
    // that is already gone.
    for (const auto& part : std::vector(scene->GetAllInChildren<Component>())) {
      if (part && dynamic_cast<LobbyScripts*>(part.get())) part->Remove();
    }
    Simulate(0.5f);
    // The progress changes only after the lobby has started, and the cached progress has to be
    // dropped for the new value to be seen.
    me.MainScenario = static_cast<int>(MainScenarioType::FIRE_CLEAR);
    ScenarioManager::ResetProgressCache();
  }

  static SceneLobby& lobby() { return *SceneLobby::instance; }
  static Shared<UserTotemData> GiveTotem(std::int64_t id, int totemID) {
    UserTotemData::SetData(std::optional(UserTotemRecord{.ID = id, .TotemID = totemID, .Level = 1}));
    return UserTotemData::GetData(id);
  }
  Ref<Node> Find(std::string_view path) const { return scene->Find(path); }
  void TapOn(std::string_view path) {
    // The pause lets a panel opened just before settle. The path is looked up after it, so a node
    // that appears meanwhile can still be found.
    Simulate(0.7f);
    Tap(Find(path));
  }
  /// Leaves the finger down.
  void Pull(NodeArg from, NodeArg to) {
    Point(Kind::PointerDown, LocalToScreen(*from));
    // Moves a twentieth of the way at a time and ends exactly on the target. The cast keeps step /
    // 20 from being an integer division, which would give 0 until the last step.
    for (int step = 1; step <= 20; ++step) {
      Point(Kind::PointerMove, Lerp(LocalToScreen(*from), LocalToScreen(*to), static_cast<float>(step) / 20));
    }
  }
  void ResumeThenRelease() {
    // Both events are queued before the frames run, so the drag meets a resume first and a release
    // afterwards. One of the two has to count as the drop, not both.
    Input::Push({.kind = Kind::Pause});
    Input::Push({.kind = Kind::Resume});
    Frames(2);
    Point(Kind::PointerUp, Input::pointer());
  }

  // Members are initialized before the constructor's body runs, so the sign-in is done when the
  // body fills in the record. As this is a reference, what a test writes to it later reaches the
  // same record.
  UserInfoData& me = SignIn();
  Ref<Node> scene;
};

TEST_F(WorkshopTest, ResumingDuringADragDropsAMiracleOnce) {
  for (const int itemID : {kStone, kApple}) UserItemData::SetData(UserItemRecord{itemID, 1});
  UserMiracleDeckData::SetData(std::optional(UserMiracleDeckRecord{kApple, kStone}));
  lobby().ShowShamanDialog();
  Simulate(1);
  const auto slots = lobby().dialogShaman->node().FindAll("slotList");
  const auto deck = UserMiracleDeckData::GetData(DeckType::Current);

  Pull(slots[0], slots[1]);
  ResumeThenRelease();
  // The deck began as apple, stone, so one drop gives stone, apple. A second drop would swap them
  // back.
  EXPECT_THAT(deck->slots(), ElementsAre(kStone, kApple, 0, 0, 0));
  EXPECT_TRUE(deck->IsEquip(kStone) && deck->IsEquip(kApple));

  Pull(slots[0], Find("dialogShaman/detail"));
  Point(Kind::PointerUp, Input::pointer());
  // A miracle dragged out of the list leaves a 0 in its slot, and the apple does not move up.
  EXPECT_THAT(deck->slots(), ElementsAre(0, kApple, 0, 0, 0));
}

TEST_F(WorkshopTest, ResumingDuringADragDropsATotemOnce) {
  GiveTotem(1, kEagleBody);
  lobby().ShowManageTotem();
  Simulate(1);
  DialogManageTotem& dialog = *lobby().dialogManageTotem;
  int drops = 0;
  // Takes the place of the dialog's drop callback, so that the drops can be counted along with the
  // area they end in.
  dialog.itemTotemCursor->OnDropCallback = Unowned([&drops](auto, TotemManageArea, TotemManageArea end) {
    EXPECT_EQ(end, TotemManageArea::Floor1);
    ++drops;
  });
  Pull(Find("itemTotemInven/cell0"), Find("totemSlotList"));
  ResumeThenRelease();
  EXPECT_EQ(drops, 1);
}

TEST_F(WorkshopTest, BlankCellsAreNeitherSoldNorMerged) {
  GiveTotem(1, kEagleBody);
  lobby().ShowManageTotem();
  TapOn("btnSell");
  // One totem fills cell0, so cell1 is blank. Tapping the blank first shows that it adds nothing
  // and does not keep the next tap from selecting.
  TapOn("itemTotemInven/cell1");
  TapOn("itemTotemInven/cell0");
  EXPECT_THAT(lobby().dialogManageTotem->selectTotemDataList().ids(), ElementsAre(1));

  lobby().ShowSmithDialog();
  TapOn("tabMerge");
  TapOn("itemMerge/btnSelect");
  TapOn("itemTotemMergeInven/cell1");
  EXPECT_TRUE(Find("itemMerge")->Get<ItemSmithTotemMerge>()->selectDataList.isEmpty());
  EXPECT_FALSE(Find("itemTotemMergeStatus")->isActive());
}

TEST_F(WorkshopTest, EachTotemPickedForAMergeIsAQuarterOfItsShares) {
  GiveTotem(1, kEagleBody);
  GiveTotem(2, kEagleMask);
  lobby().ShowSmithDialog();
  TapOn("tabMerge");
  TapOn("itemMerge/btnSelect");
  TapOn("itemTotemMergeInven/cell0");
  TapOn("itemTotemMergeInven/cell1");
  Find("itemMerge")->Get<ItemSmithTotemMerge>()->UpdateInfo();
  std::vector<std::string> shares;
  for (const auto& text : Find("itemMerge/shares")->GetAllInChildren<Text>()) shares.push_back(text->text());
  // Two of four quarters are picked, so the figures add up to 50%, not 100%.
  EXPECT_THAT(shares, ElementsAre("25%", "25%", "0%"));
}

TEST_F(WorkshopTest, ATotemWithoutASetLeavesTheSetBoxEmpty) {
  GiveTotem(1, kEagleBody);
  // A header without rows leaves no set for the totem to match.
  Data_TotemSet::ReadCsv("Category,Grade\n");
  lobby().ShowManageTotem();
  TapOn("itemTotemInven/cell0");
  TapOn("btnSetEffectInfo");
  EXPECT_EQ(Find("itemTotemStatus/txtSetEffectTitle")->Get<Text>()->text(), "");
}

TEST_F(WorkshopTest, ACommonTotemIsNeverReRolledEvenWithItsButtonShown) {
  // Plenty of material, so that a shortage cannot be the reason for the refusal.
  me.Mat4 = 999;
  GiveTotem(1, kEagleBody);
  lobby().ShowManageTotem();
  TapOn("itemTotemInven/cell0");
  // Shown by force, so that the refusal must come from handling the tap and not from a hidden
  // button.
  lobby().dialogManageTotem->itemTotemStatus->SetResetAbilityButton(true);
  TapOn("itemTotemStatus/btnResetAbility");
  // The busy cover goes up while a reply is awaited, so its absence shows that the tap started no
  // request.
  EXPECT_FALSE(ModuleLoading::isShow());
}

TEST_F(WorkshopTest, SlidersShareTheRoomAndAnEmptyOneStaysAtZero) {
  me.Mat1 = me.Mat2 = 100;
  lobby().ShowSmithDialog();
  Simulate(1);
  const auto& sliders = lobby().dialogSmith->itemCreate->matList;
  const auto hold = [this](const Ref<ItemMat>& slider, std::string_view arrow, float seconds) {
    Point(Kind::PointerDown, LocalToScreen(*slider->node().Find(arrow)));
    Simulate(seconds);
    Point(Kind::PointerUp, Input::pointer());
  };
  // Nothing was put in stock for the third slider, so it has to stay at 0. The first is then held
  // long enough to take all 40 places, which leaves none for the second.
  hold(sliders[2], "btnUp", 0.5f);
  hold(sliders[0], "btnUp", 4);
  hold(sliders[1], "btnUp", 0.1f);
  EXPECT_EQ(lobby().dialogSmith->itemCreate->GetCurrentTotalMatCount(false), 40);

  // The arrow that was refused works again once there is room.
  hold(sliders[0], "btnDown", 0.1f);
  // One step down makes 39 and frees a single place, which the second slider takes: 39 + 1 + 0 =
  // 40.
  hold(sliders[1], "btnUp", 0.1f);
  EXPECT_THAT((std::array{sliders[0]->curCount, sliders[1]->curCount, sliders[2]->curCount}), ElementsAre(39, 1, 0));
}

TEST_F(WorkshopTest, TapsCountOnlyInTheLastStretchAndALateClockShowsTheRawLog) {
  me.TotemBoxID = 2;
  me.TotemBoxMat1 = 20;
  me.TotemBoxCreateDate = ServerClock::Now();
  // The elapsed time is now minus five seconds. The picture must stay at sculpture0 and a tap must
  // not count.
  ServerClock::Set(me.TotemBoxCreateDate - std::chrono::seconds(5));
  lobby().ShowSmithDialog();
  TapOn("btnWorkSmith");
  EXPECT_EQ(Find("imgSculpture")->Get<Image>()->sprite.name(), "lobby/smith/sculpture0");
  EXPECT_EQ(lobby().touchCount, 0);

  // From second 58 two taps are enough to finish the box, so the third is no longer counted.
  ServerClock::Set(me.TotemBoxCreateDate + std::chrono::seconds(58));
  for (int tap = 0; tap < 3; ++tap) Tap(Find("btnWorkSmith"));
  EXPECT_EQ(lobby().touchCount, 2);
  EXPECT_TRUE(Find("btnOpenBox")->isActive());
}

TEST_F(WorkshopTest, TheRevealDealsNoMoreThanItHasCardsAndClosesAtTheThirdTap) {
  SharedList<UserTotemData> totems;
  for (int id = 1; id <= 8; ++id) totems.push_back(GiveTotem(id, kEagleMask));
  lobby().ShowGetTotem(totems);
  for (int tap = 0; tap < 2; ++tap) {
    Simulate(1.5f);
    SUIPanel::BackPressForce();
  }
  Simulate(1.5f);
  // Eight totems were handed over but five cards show; the false leaves inactive ones out of the
  // count.
  EXPECT_EQ(lobby().dialogGetTotem->node().GetAllInChildren<ItemGetTotem>(false).size(), 5u);

  // Back to the step at which the fixture opened the lobby, so that closing the reveal asks
  // nothing of a server either.
  me.MainScenario = static_cast<int>(MainScenarioType::TUTO_TICKET_2);
  SUIPanel::BackPressForce();
  Simulate(1);
  EXPECT_FALSE(lobby().dialogGetTotem->isShow());
}

TEST_F(WorkshopTest, AnEmptyCategoryShowsABlankPage) {
  // The table's one item lies in category 2, so the page on which the dialog opens has nothing to
  // select.
  Data_Item::ReadCsv("ItemID,SetType,Category\n7,2,2\n");
  lobby().ShowShamanDialog();
  Simulate(1);
  EXPECT_FALSE(lobby().dialogShaman->selectedItemData());
  EXPECT_FALSE(Find("dialogShaman/btnUpgrade")->isActive());
}

TEST_F(WorkshopTest, AMiraclesNumbersShowWhatTheNextLevelChanges) {
  const ItemLevelRow shown{.ItemID = 15, .CoolTime = 9, .Value1 = -20, .Duration1 = 4.1f, .Value2 = 0.15f};
  const ItemLevelRow next{.ItemID = 15, .CoolTime = 8.5f, .Value1 = -30, .Duration1 = 4.3f, .Value2 = 0.2f};
  const MiracleText text(shown, next);
  // Signs are dropped and fractions become percentages: -20 to -30 reads as 20 (+10), and 0.15 to
  // 0.2 as 15 (+5). The difference is rounded, as 4.3f - 4.1f is not exactly 0.2. The unset fourth
  // value stays a bare 0.
  EXPECT_THAT(text.numbers, ElementsAre("20<color=#ccff55>(+10)</color>", "4.1<color=#ccff55>(+0.2)</color>",
                                        "15<color=#ccff55>(+5)</color>", "0"));
  // Unlike the values, the cooldown keeps the sign of its change: 8.5 - 9 = -0.5.
  EXPECT_EQ(text.cooltime, "9s <color=#ccff55>(-0.5)</color>");
  EXPECT_THAT(MiracleText(shown, shown).numbers, ElementsAre("20", "4.1", "15", "0"));
}

}  // namespace

}  // namespace pomble
