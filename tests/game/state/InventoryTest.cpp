/*
 * Loads a small set of owned totems and items and checks how they are listed, equipped, sold and
 * grouped into sets. The static tables must be read before the owned records, which refer to them
 * by TotemID. Decks are stored per deck type and affect the lists: an equipped totem is left out
 * of some and preferred in others.
 */
#include <gmock/gmock.h>

#include "game/state/UserMiracleDeckData.h"
#include "game/state/UserTotemData.h"
#include "game/state/UserTotemDeckData.h"
#include "model/Json.h"
#include "support/DataTest.h"

namespace pomble {

namespace {

using testing::ElementsAre;

class InventoryTest : public DataTest {
 protected:
  InventoryTest() {
    // Totems 11, 12 and 13 are the three types of one category and grade; 23 and 41 stand in
    // higher grades. Records 2, 4 and 7 are all totem 11, at levels 1, 5 and 9, with the last
    // already sold.
    Data_Totem::ReadCsv("TotemID,Category,Grade,TotemType\n11,1,1,1\n12,1,1,2\n13,1,1,3\n23,1,2,3\n41,1,4,1\n");
    Data_TotemSet::ReadCsv("Category,Grade\n1,1\n1,2\n");
    auto login = ParseJson<OptionalList<UserTotemRecord>>(R"([
        {"ID":1,"TotemID":13,"Level":1}, {"ID":2,"TotemID":11,"Level":1}, {"ID":3,"TotemID":12,"Level":1},
        {"ID":4,"TotemID":11,"Level":5}, {"ID":5,"TotemID":23,"Level":1}, {"ID":6,"TotemID":41,"Level":1},
        {"ID":7,"TotemID":11,"Level":9,"Sold":true}])");
    UserTotemData::ReadData(login);
  }

  static std::vector<std::int64_t> Ids(const SharedList<UserTotemData>& totems) {
    return Values(totems, &UserTotemRecord::ID);
  }
};

TEST_F(InventoryTest, ListsLeaveOutTheirOwnDeckAndPutTheBestFirst) {
  UserTotemDeckData::SetData(UserTotemDeckRecord{.Body1 = 4});
  UserTotemDeckData::GetData(DeckType::Current)->Set(0, 1, 3);
  // Grade comes before level: 6 has grade 4, 5 has grade 2, and 4 leads the rest with level 5.
  // Record 3 is in the current deck and so missing, while 4, equipped only in the saved one,
  // stays.
  EXPECT_THAT(Ids(UserTotemData::GetTotemList(TotemType::None)), ElementsAre(6, 5, 4, 2, 1));
  // Here the saved deck counts instead, so 4 is missing and 3 is back.
  EXPECT_THAT(Ids(UserTotemData::GetTotemListForMerge(TotemType::None, 0)), ElementsAre(5, 2, 3, 1));
  // Records 1 and 5 are both wings, but only 1 has grade 1.
  EXPECT_THAT(Ids(UserTotemData::GetTotemListForMerge(TotemType::Wing, 1)), ElementsAre(1));
}

TEST_F(InventoryTest, TheCollectionPrefersEquippedThenUnsoldThenHighest) {
  UserTotemDeckData::SetData(UserTotemDeckRecord{.Body1 = 2});
  // Level 1 wins over level 5 because it is equipped. With the deck empty, 4 wins over the level 9
  // of 7, which is sold; once all three are sold, level decides.
  EXPECT_EQ(UserTotemData::GetCollectionTotem(11)->ID, 2);
  UserTotemDeckData::SetData(UserTotemDeckRecord{});
  EXPECT_EQ(UserTotemData::GetCollectionTotem(11)->ID, 4);
  UserTotemData::SetAsSoldAndRemove(2);
  UserTotemData::SetAsSoldAndRemove(4);
  EXPECT_EQ(UserTotemData::GetCollectionTotem(11)->ID, 7);
  EXPECT_THAT(Ids(UserTotemData::list()), ElementsAre(1, 3, 5, 6));
}

TEST_F(InventoryTest, ReceivedTotemsAreTheOnesToReveal) {
  UserTotemData::SetData(
      OptionalList<UserTotemRecord>({{.ID = 8, .TotemID = 12}, {.ID = 3, .TotemID = 12, .Level = 2}}));
  EXPECT_EQ(UserTotemData::cacheList().value().at(0), UserTotemData::GetData(8));
  EXPECT_THAT(Ids(UserTotemData::GetDataByTotemId(12)), ElementsAre(8, 3));
  // A reply without a list clears what was waiting to be revealed.
  UserTotemData::SetData(OptionalList<UserTotemRecord>());
  EXPECT_FALSE(UserTotemData::cacheList());
}

TEST_F(InventoryTest, EachMatchingFloorFormsASet) {
  // Floors one and three hold totems 11, 12 and 13, all of grade 1, and form sets. Floor two has
  // the grade 2 totem 23 as its arm and forms none.
  UserTotemDeckData deck(ParseJson<UserTotemDeckRecord>(
      R"({"Body1":2,"Mask1":3,"Arm1":1, "Body2":4,"Mask2":3,"Arm2":5, "Body3":4,"Mask3":3,"Arm3":1})"));
  EXPECT_EQ(deck.GetTotemSet().size(), 2u);
  EXPECT_EQ(deck.GetTotem(1, TotemType::Wing), 5);
  EXPECT_EQ(deck.GetTotemSlot(0), 3);
  EXPECT_EQ(deck[15], 0);
  deck.Remove(3);
  EXPECT_EQ(deck.GetTotemSet().size(), 1u);
  EXPECT_EQ(deck.GetTotemSlot(3), 1);
}

TEST_F(InventoryTest, AMiracleDeckTakesOwnedLevelsAndDropsTheRest) {
  UserItemData::SetData(UserItemRecord{7, 3});
  // Item 9 is not owned, so its slot becomes 0; item 7 is.
  UserMiracleDeckData::SetData(UserMiracleDeckRecord{.MiracleID1 = 7, .MiracleID3 = 9});
  const auto saved = UserMiracleDeckData::GetData(DeckType::Me);
  EXPECT_THAT(saved->slots(), ElementsAre(7, 0, 0, 0, 0));

  const auto edited = UserMiracleDeckData::GetData(DeckType::Current);
  edited->CopyData(saved);
  EXPECT_TRUE(edited->Compare(saved));
  const auto held = UserItemData::GetData(7);
  // The new level must reach the edited deck alone. The saved one keeps level 3, so the two no
  // longer compare equal, which they could not if they shared their entries.
  UserItemData::SetData(UserItemRecord{7, 4});
  edited->UpdateItemData(held);
  EXPECT_FALSE(edited->Compare(saved));
  EXPECT_EQ(saved->itemDataList[0]->Level, 3);

  edited->SetItemData(0, UserItemData::Empty());
  EXPECT_FALSE(edited->IsEquip(7));
}

}  // namespace

}  // namespace pomble
