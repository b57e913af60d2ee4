/*
 * Checks the fighter and totem collections, from the stored records to the screens that show them.
 * Tests write records into the user data, call UpdateData to rebuild the view data, and then ask
 * for rewards, filtered lists or set details. The screen tests instantiate the real layouts and
 * work them by taps, often hiding them in the middle of an animation. View data is a derived copy,
 * so a changed record has to be followed by UpdateData before the result is read.
 */
#include "engine/io/KeyValueStore.h"
#include "game/collection/PanelCollectionSelect.h"
#include "game/collection/fighters/FavorabilityGauge.h"
#include "game/collection/fighters/PanelFighterCollection.h"
#include "game/collection/fighters/ViewDataFighterCollection.h"
#include "game/collection/totems/ViewDataTotemCollection.h"
#include "game/collection/totems/ViewDataTotemCollectionSetInfo.h"
#include "game/data/Data_Totem.h"
#include "game/state/UserFighterCollectionData.h"
#include "game/state/UserTotemCollectionData.h"
#include "game/state/UserTotemData.h"
#include "support/ShellTest.h"

namespace pomble {
namespace {

constexpr int kTribe = 2;
constexpr int kAnimal = 3;

class CollectionTest : public ShellTest {
 protected:
  CollectionTest() { SignIn(); }

  // Stores one grade of the tribe as collected and rebuilds the view data, so that callers can ask
  // for rewards right away.
  static void Collect(int grade, bool isRewarded = false) {
    UserFighterCollectionData::SetData(
        FighterCollectionTransferData{.TribeID = kTribe, .Grade = grade, .Collected = true, .Rewarded = isRewarded});
    ViewDataFighterCollection::UpdateData();
  }

  // Uses the table's TotemID as the record's own ID too, so the twelve combinations of grade and
  // type do not overwrite each other.
  static UserTotemRecord Totem(int grade, TotemType type) {
    const int kind = Data_Totem::GetData(kAnimal, grade, static_cast<int>(type))->TotemID;
    return {.ID = kind, .TotemID = kind, .Level = 5};
  }
};

TEST_F(CollectionTest, ATribePaysWhenAllFourGradesAreCollectedAndNoneIsRewarded) {
  // Three of the four grades are not enough. Grade 3 then completes the tribe, and a single
  // rewarded grade is enough to withdraw the reward again.
  for (const int grade : {1, 2, 4}) Collect(grade);
  EXPECT_FALSE(ViewDataFighterCollection::ExistsReward());
  Collect(3);
  EXPECT_TRUE(ViewDataFighterCollection::ExistsReward());
  Collect(2, true);
  EXPECT_FALSE(ViewDataFighterCollection::ExistsReward());
}

TEST_F(CollectionTest, AnAnimalPaysForAllTwelvePartsEvenIfSoldAndItsClaimShowsWithoutARebuild) {
  for (int grade = 1; grade <= 4; ++grade) {
    for (const auto type : {TotemType::Body, TotemType::Mask, TotemType::Wing}) {
      // Runs before each part is added, so the reward is seen to be absent with 0 to 11 parts. The
      // twelfth is checked after the loops.
      ViewDataTotemCollection::UpdateData();
      EXPECT_FALSE(ViewDataTotemCollection::ExistsReward());
      UserTotemData::SetData(Totem(grade, type));
      // The part is sold as soon as it is owned, so at the end none is left and the reward rests
      // on what was once collected.
      UserTotemData::SetAsSoldAndRemove(Totem(grade, type).ID);
    }
  }
  ViewDataTotemCollection::UpdateData();
  EXPECT_TRUE(ViewDataTotemCollection::ExistsReward());
  // UpdateData is left out on purpose: a claim must take the reward away from the view data that
  // already exists.
  UserTotemCollectionData::AddRewardedData(kAnimal);
  EXPECT_FALSE(ViewDataTotemCollection::ExistsReward());
}

TEST_F(CollectionTest, OnePartMakesItsSetAcquiredAndListsOnlyTheAbilitiesItHas) {
  UserTotemRecord wing = Totem(2, TotemType::Wing);
  // The second ability stays unset. The list must close the gap, so Hp, the third ability, is
  // found at index 1 of two effects.
  wing.AbilityType1 = static_cast<int>(UnitStatus::AtkPower);
  wing.AbilityType3 = static_cast<int>(UnitStatus::Hp);
  UserTotemData::SetData(wing);
  ViewDataTotemCollection::UpdateData();
  EXPECT_EQ(Tally::Of(ViewDataTotemCollection::GetFilteredData({.acquired = true, .grade = 2})), (Tally{1, 3}));
  EXPECT_TRUE(ViewDataTotemCollection::GetFilteredData({.acquired = true, .grade = 3}).empty());

  const auto info = ViewDataTotemCollectionSetInfo::Get(kAnimal, 2);
  EXPECT_EQ(info.CollectedCount(), 1);
  // A part that was never owned is described with level 0.
  EXPECT_EQ(info.BodyInfo.Level, 0);
  EXPECT_EQ(info.WingInfo.Level, 5);
  ASSERT_EQ(info.WingInfo.effects.size(), 2u);
  EXPECT_EQ(info.WingInfo.effects[1].name, ModuleText::GetStatus(UnitStatus::Hp));
}

TEST_F(CollectionTest, ProgressIsCutToTwoDecimalsAndThenRoundedToOne) {
  // 0.99999 is 99.999 percent, which is cut to 99.99 and then rounded to 100.0. The text without a
  // decimal is kept for exactly 1, so a nearly full collection can be told from a full one.
  const std::pair<float, std::string> cases[] = {{0, "0.0%"}, {0.12345f, "12.3%"}, {0.99999f, "100.0%"}, {1, "100%"}};
  for (const auto& [progress, text] : cases) EXPECT_EQ(PanelCollectionSelect::GetProgressText(progress), text);
}

TEST_F(CollectionTest, TheFavourBarSpansTheLevelsWithALeadWhileItIsPartFull) {
  const auto album = Instantiate("Collection/Fighters", canvas());
  const auto gauge = album->GetInChildren<FavorabilityGauge>();
  const auto bar = gauge->node().Find("rtFavorabilityGuage");
  const auto marks = gauge->node().FindAll("favorabilityCells");
  // Five levels, from 0, 20, 150, 450 and 1000 points.
  struct Case {
    int exp;
    float width;
    int reachedMarks;
  };
  // The bar is 200 wide with 50 for each step between levels, plus a lead of 6 while it is partly
  // full. 85 points are halfway from 20 to 150, so 50 + 25 + 6 = 81. Below the first 20 points the
  // bar stays empty, and at the top the lead is dropped.
  const Case cases[] = {{0, 0, 0}, {10, 0, 0}, {20, 56, 1}, {85, 81, 1}, {450, 156, 3}, {5000, 200, 4}};
  for (const auto& [exp, width, reachedMarks] : cases) {
    gauge->Set(exp);
    EXPECT_NEAR(bar->size().x, width, 0.01f) << exp;
    for (int i = 0; i < std::ssize(marks); ++i) {
      const bool isReached = marks[i]->Get<Image>()->color == FavorabilityGauge::CELL_COLOR_ACTIVE;
      EXPECT_EQ(isReached, i < reachedMarks) << exp << " mark " << i;
    }
  }
}

TEST_F(CollectionTest, ADoorThatIsHiddenWhileItOpensSelectsNothingAndWorksAgain) {
  const auto doors = Instantiate<PanelCollectionSelect>("Collection/Doors", canvas());
  int selections = 0;
  doors->OnSelectTotem = Counting(selections);
  Tap(doors->node().Find("totemButton"));
  // Hides the doors before the opening has finished, so the pending selection must be dropped. The
  // second tap shows that no half-open state is left to block them.
  doors->SetActive(false);
  Simulate(1);
  EXPECT_EQ(selections, 0);
  doors->SetActive(true);
  Tap(doors->node().Find("totemButton"));
  Simulate(1);
  EXPECT_EQ(selections, 1);
}

TEST_F(CollectionTest, AListThatIsHiddenWhileItFoldsComesBackUnrolledAndFiltered) {
  Collect(4);
  const auto album = Instantiate("Collection/Fighters", canvas());
  Frames(1);
  const auto list = album->Find("rtListFrame");
  const Vec2 unrolled = list->anchorMin();
  Tap(album->Find("btnAcquire"));
  // Waits just until the list starts to move, so that hiding the album interrupts the fold.
  ASSERT_TRUE(SimulateUntil([&] { return list->anchorMin() != unrolled; }));
  album->SetActive(false);
  Simulate(1);
  album->SetActive(true);
  EXPECT_EQ(list->anchorMin(), unrolled);
  // The filter chosen by the interrupted tap is still in force, which leaves the one collected
  // fighter.
  EXPECT_EQ(album->Find("txtProgress")->Get<Text>()->text(), "1 / 1");
}

TEST_F(CollectionTest, AStoredGradeThatDoesNotExistStillOpensTheAlbum) {
  Collect(4);
  // The settings are written before the album is created, because it takes its filters from them
  // when it opens. Grade 99 must not filter away the collected fighter of grade 4.
  Settings().SetInt(PanelFighterCollection::FIGHTER_COLLECTION_FILTER_ACQUIRE, 1);
  Settings().SetInt(PanelFighterCollection::FIGHTER_COLLECTION_FILTER_GRADE, 99);
  const auto album = Instantiate("Collection/Fighters", canvas());
  EXPECT_EQ(album->Find("txtProgress")->Get<Text>()->text(), "1 / 1");
}

}  // namespace
}  // namespace pomble
