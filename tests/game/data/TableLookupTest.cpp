/*
 * Loads small CSV texts into the static tables and checks the lookups built on them: ranges by
 * level, sorted and filtered lists, random picks and formatted values. Some lookups also depend on
 * the user's state, such as the level or an owned item, which the tests set directly. The rows are
 * chosen so that a near miss, like a neighbouring level or a hidden item, would change the answer.
 */
#include <gmock/gmock.h>

#include "game/data/ConfigData.h"
#include "game/data/Tables.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserMiracleDeckData.h"
#include "game/state/UserTotemData.h"
#include "game/state/UserTotemDeckData.h"
#include "support/DataTest.h"

namespace pomble {

namespace {

using testing::ElementsAre;

class TableLookupTest : public DataTest {};

TEST_F(TableLookupTest, FirstAndTopRowsFollowAReload) {
  Data_PvPTier::ReadCsv("TierID,NeedTrophy\n1,0\n2,100\n");
  EXPECT_EQ(Data_PvPTier::max()->TierID, 2);
  Data_PvPTier::ReadCsv("TierID,NeedTrophy\n4,0\n5,300\n6,300\n");
  EXPECT_EQ(Data_PvPTier::min()->TierID, 4);
  // Tiers 5 and 6 need the same 300 trophies; the earlier row wins the tie.
  EXPECT_EQ(Data_PvPTier::max()->TierID, 5);
}

TEST_F(TableLookupTest, AFighterRowIsReplacedInPlace) {
  Data_Fighter::ReadCsv("FighterID,Hp\n1,10\n2,20\n");
  // Fighter 1 exists and keeps its place at the front, while 3 is new and goes to the end.
  for (const int id : {1, 3}) {
    const auto row = MakeShared<Data_Fighter>();
    row->FighterID = id;
    row->Hp = 99;
    Data_Fighter::SetData(row);
  }
  EXPECT_THAT(Values(Data_Fighter::list(), &FighterRow::Hp), ElementsAre(99, 20, 99));
  EXPECT_EQ(Data_Fighter::GetData(1)->Hp, 99);
}

TEST_F(TableLookupTest, TribeBonusesReadAsRichText) {
  EXPECT_FALSE(Data_Tribe::GetRandomTribe(1));
  Data_Tribe::ReadCsv("TribeID,Hp,Stamina\n1,0.15,-5\n");
  const auto tribe = Data_Tribe::GetData(1);
  // Hp is a fraction, so 0.15 reads as 15%, whereas Stamina is shown as a plain number. Speed has
  // no column here and reads as zero.
  EXPECT_EQ(tribe->GetBonusStatusToString(UnitStatus::Hp), "<color=#8ED931>+15%</color>");
  EXPECT_EQ(tribe->GetBonusStatusToString(UnitStatus::Stamina), "<color=#AA3443>-5</color>");
  EXPECT_EQ(tribe->GetBonusStatusToString(UnitStatus::Speed), "0%");
  EXPECT_EQ(tribe->GetBonusStatusToString(UnitStatus::Shield), "");
}

TEST_F(TableLookupTest, AWeaponFollowsItsLevel) {
  Data_Item::ReadCsv("ItemID,SetType,Order,ShopHide\n1,1,2,0\n2,2,1,0\n3,2,0,1\n");
  Data_Equip::ReadCsv("ItemID,Level,Name,ItemImage,AtkPower\n1,1,70,11,3\n1,10,72,13,5\n1,5,71,12,4\n");
  Data_ItemLevel::ReadCsv("ItemID,Level,Value1\n1,1,0\n1,7,40\n");
  // Item 3 is left out by its ShopHide flag, and the others are sorted by Order, not by ID.
  EXPECT_THAT(Values(Data_Item::GetItemList(ItemCategory::None), &ItemRow::ItemID), ElementsAre(2, 1));

  const auto sword = Data_Item::GetData(1);
  EXPECT_EQ(sword->name(), 70);
  EXPECT_EQ(sword->ItemImageIndex(), 11);
  UserItemData::SetData(UserItemRecord{1, 7});
  // Level 7 has no equip row, so the nearest one below it applies: level 5 with image 12. The
  // level 10 row comes earlier in the text but is not reached yet.
  EXPECT_EQ(sword->ItemImageIndex(), 12);

  const auto weapon = sword->equipData();
  EXPECT_EQ(weapon->atkPower(), 3);
  weapon->userItemData = UserItemData::GetData(1);
  // Once linked to the owned item, the power comes from the item level row for level 7, not from
  // the equip row.
  EXPECT_EQ(weapon->atkPower(), 40);

  // Level 0 lies below the first equip row. Item levels need an exact match, so 2 does not fall
  // back to the row for level 1.
  EXPECT_FALSE(Data_Equip::GetData(1, 0));
  EXPECT_FALSE(Data_ItemLevel::GetData(1, 2));
  EXPECT_EQ(Data_ItemLevel::GetData(2, 5), Data_ItemLevel::GetData(2, 1));
}

TEST_F(TableLookupTest, ARivalsDecksAreBuiltFromItsRows) {
  Data_Ghost::ReadCsv("GhostID,TotemDeckID,ItemDeckID\n3,1,1\n");
  Data_GhostTotem::ReadCsv(
      "TotemDeckID,Floor,TotemID,AbilityValue1\n1,1,11,0.5\n1,1,12\n1,1,13\n1,2,21\n1,2,22\n1,2,23\n");
  Data_GhostItem::ReadCsv("ItemDeckID,ItemSlot2,ItemSlotLevel2\n1,9,4\n");
  Data_Ghost::CreateGhostDeck(3);

  const auto totems = UserTotemDeckData::GetData(DeckType::Ghost);
  std::vector<int> kinds;
  for (const auto id : totems->slots()) {
    if (const auto totem = UserTotemData::GetData(id)) kinds.push_back(totem->TotemID);
  }
  // Within a floor the totems come out in reverse row order, while the floors themselves keep
  // theirs.
  EXPECT_THAT(kinds, ElementsAre(13, 12, 11, 23, 22, 21));
  // The deck's totems live under negative IDs. The 0.5 in the table, given for totem 11 alone,
  // arrives as 64.
  EXPECT_EQ(UserTotemData::GetData(-3)->AbilityValue1, 64);
  EXPECT_THAT(Values(UserMiracleDeckData::GetData(DeckType::Ghost)->itemDataList, &UserItemRecord::Level),
              ElementsAre(0, 4, 0, 0, 0));
}

TEST_F(TableLookupTest, TheStoreOffersOneOfEachGroupAndTheSameAllDay) {
  std::string csv =
      "GoodsID,Group,ConditionType,OpenValue,CloseValue,LimitedProb\n1,0,1,1,9,1\n2,2,1,1,9,0\n3,3,1,5,9,1\n";
  // Fifty goods share group 1, so a fresh draw would repeat the last one about once in fifty
  // times.
  for (int id = 10; id < 60; ++id) csv += std::to_string(id) + ",1,1,1,9,1\n";
  Data_Goods::ReadCsv(csv);
  UserInfoData::SetMe(UserInfoRecord{.Level = 1});

  const auto offers = Data_Goods::GetLimitedGoodsList();
  // Goods 1 has group 0 and is no limited offer, and 3 opens at level 5. Goods 2 is offered
  // despite its LimitedProb of 0, being alone in its group.
  EXPECT_THAT(Values(offers, &GoodsRow::Group), ElementsAre(2, 1));
  EXPECT_EQ(Data_Goods::GetLimitedGoodsList(), offers);
  EXPECT_EQ(Data_Goods::GetGoodsList(StorePanelType::All).back()->GoodsID, 1);
}

TEST_F(TableLookupTest, LevelsTellWhenThingsOpen) {
  Data_UserLevel::ReadCsv("Level,SlotCount,Title\n1,1,7\n2,2,7\n3,3,8\n4,3,8\n5,4,9\n");
  // Levels 3 and 4 both have three slots, and the first of them counts. No level has five, hence
  // -1.
  EXPECT_EQ(Data_UserLevel::GetItemSlotUnlockLevel(3), 3);
  EXPECT_EQ(Data_UserLevel::GetItemSlotUnlockLevel(5), -1);
  EXPECT_THAT(Values(Data_UserLevel::GetTitleList(), &UserLevelRow::Level), ElementsAre(1, 3, 5));
}

TEST_F(TableLookupTest, TipsAndDropsComeOnlyFromWhatFits) {
  Data_LoadingTip::ReadCsv("TipID,Scene,OpenLevel,CloseLevel\n1,3,3,5\n2,4,1,9\n");
  // The closing level is inclusive. At level 6 the remaining tip belongs to another scene, so
  // there is none.
  EXPECT_EQ(Data_LoadingTip::GetData(SceneType::Lobby, 5)->TipID, 1);
  EXPECT_FALSE(Data_LoadingTip::GetData(SceneType::Lobby, 6));

  Data_Crowd::ReadCsv("CrowdID,LeagueID,DropItemID1,DropItemID3,DropItemProb3\n1,2,5,7,3\n");
  // Item 5 has no probability column and so no chance of being drawn, which makes the result
  // certain.
  EXPECT_EQ(Data_Crowd::GetGimmick(2)->GetItemID(), 7);
  EXPECT_FALSE(Data_Crowd::GetGimmick(3));
}

TEST_F(TableLookupTest, ARedDotComesBackAtTheNextThreshold) {
  UserInfoData::SetMe(UserInfoRecord{.Level = 6});
  EXPECT_TRUE(ConfigData::CheckNoti(PrefsType::NOTI_SHAMAN));
  ConfigData::CloseNoti(PrefsType::NOTI_SHAMAN);
  for (const auto& [level, shown] : {std::pair(13, false), {14, true}}) {
    UserInfoData::me()->Level = level;
    EXPECT_EQ(ConfigData::CheckNoti(PrefsType::NOTI_SHAMAN), shown);
  }

  // Far above the thresholds, closing the dot stores 4 for one kind and -1 for the other.
  UserInfoData::me()->Level = 5000;
  ConfigData::CloseNoti(PrefsType::NOTI_SHAMAN);
  EXPECT_EQ(PrefsHelper::GetInt(PrefsType::NOTI_SHAMAN, 0), 4);
  ConfigData::CloseNoti(PrefsType::NOTI_QUEST);
  EXPECT_EQ(PrefsHelper::GetInt(PrefsType::NOTI_QUEST, 0), -1);
}

}  // namespace

}  // namespace pomble
