/*
 * Feeds server records into the player's stored state and reads back the derived values: progress,
 * rounds, favourites and ordering. Each test first loads the tables its calculation needs, then
 * passes records through ReadData for a whole list or SetData and SetMe for a single update. The
 * stores are static, so results are fetched through the classes and not from a local object.
 * Several cases depend on what happens to an object handed out before an update.
 */
#include <gmock/gmock.h>

#include "game/data/Data_Config.h"
#include "game/data/Data_Item.h"
#include "game/state/ServerClock.h"
#include "game/state/UserAreaStageData.h"
#include "game/state/UserDataObserver.h"
#include "game/state/UserFighterCollectionData.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserPvPResultData.h"
#include "game/state/UserQuestData.h"
#include "game/state/UserRecordData.h"
#include "model/Json.h"
#include "support/DataTest.h"

namespace pomble {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class PlayerStateTest : public DataTest {};

TEST_F(PlayerStateTest, ObserversHearOfEachNewRecordUntilTheyAreDestroyed) {
  const auto first = InstantiateText("<UserDataObserver/>")->Get<UserDataObserver>();
  const auto second = InstantiateText("<UserDataObserver/>")->Get<UserDataObserver>();
  std::vector<int> heard;
  first->infoEvent.Add(Unowned([&](Shared<UserInfoData> me) {
    heard.push_back(me->Coin);
    // Removes the second observer while the same record is still being announced. It must not hear
    // of it, so -2 never appears; the missing record in between is announced to nobody.
    if (me->Coin == 2) second->Remove();
  }));
  second->infoEvent.Add(Unowned([&](Shared<UserInfoData> me) { heard.push_back(-me->Coin); }));
  Frames(1);

  UserInfoData::SetMe(UserInfoRecord{.Coin = 1});
  UserInfoData::SetMe(std::nullopt);
  UserInfoData::SetMe(UserInfoRecord{.Coin = 2});
  EXPECT_THAT(heard, ElementsAre(1, -1, 2));
}

TEST_F(PlayerStateTest, TheProfileCountsDaysAndLevels) {
  Data_UserLevel::ReadCsv("Level,NeedFollower,TotalFollower\n1,10,10\n2,20,30\n");
  // Only 25.5 hours after the creation time, yet the play day is already 2.
  ServerClock::Set(*ParseDateTime("2025-03-09T00:30:00Z"));
  UserInfoData::SetMe(ParseJson<UserInfoRecord>(R"({"Level":2,"Follower":15,"CreateDate":"2025-03-07T23:00:00Z"})"));
  const auto me = UserInfoData::me();
  EXPECT_EQ(me->playDay(), 2);
  // Level 2 begins at 10 followers and needs 20, so 15 gives 5 / 20 = 0.25. Five followers fall
  // within level 1: 5 / 10 = 0.5.
  EXPECT_FLOAT_EQ(me->CurrLevelProgress(), 0.25f);
  EXPECT_FLOAT_EQ(me->GetLevelProgressAtFollower(5), 0.5f);

  EXPECT_FALSE(UserInfoData::CheckLevelUp());
  // Changes the stored object itself, which is what the next check looks at.
  ++me->Level;
  EXPECT_TRUE(UserInfoData::CheckLevelUp());
}

TEST_F(PlayerStateTest, AnUpdatedQuestMovesToTheEndAndKeepsItsMark) {
  // The second record for quest 2 is ignored: its value of 9 never shows up in the list below.
  OptionalList<UserQuestRecord> login({{.QuestID = 1, .New = true}, {.QuestID = 2}, {.QuestID = 2, .Value = 9}});
  UserQuestData::ReadData(login);
  EXPECT_TRUE(login->empty());
  login.reset();
  // A missing list leaves the quests as they are, unlike a list that is present.
  UserQuestData::ReadData(login);

  UserQuestData::SetData(UserQuestRecord{.QuestID = 1, .Value = 3});
  // Quest 2 now comes first with its 0, and the updated quest 1 last with 3. Its mark survives
  // although the update did not carry it.
  EXPECT_THAT(Values(UserQuestData::list(), &UserQuestRecord::Value), ElementsAre(0, 3));
  EXPECT_TRUE(UserQuestData::GetData(1)->New);
}

TEST_F(PlayerStateTest, AReplacedStageKeepsItsPlace) {
  Data_League::ReadCsv("LeagueID,Round,TierUpRound\n4,1,2\n");
  const auto old =
      UserAreaStageData::SetData(UserAreaStageRecord{.AreaID = 2, .StageID = 1, .LeagueID = 4, .Status = 1});
  UserAreaStageData::SetData(UserAreaStageRecord{.AreaID = 1, .StageID = 1, .LeagueID = 4, .Status = 4});
  // The first stage has status 1 and is passed over. Status 4 gives the league's TierUpRound, 2,
  // where status 3 below gives its Round, 1.
  EXPECT_EQ(UserAreaStageData::GetGiveUpBattle()->round(), 2);

  const auto fresh =
      UserAreaStageData::SetData(UserAreaStageRecord{.AreaID = 2, .StageID = 1, .LeagueID = 4, .Status = 3});
  // The replacement takes the first position again, ahead of the stage added later. The object
  // handed out before is left unchanged, so its holders still see status 1.
  EXPECT_EQ(UserAreaStageData::GetGiveUpBattle(), fresh);
  EXPECT_EQ(UserAreaStageData::GetLastAreaStage(), fresh);
  EXPECT_EQ(fresh->round(), 1);
  EXPECT_EQ(old->Status, 1);
}

TEST_F(PlayerStateTest, FindingTheFrequentTribeLeavesTheTotalsInOrder) {
  Data_Config::ReadCsv("ID,Value\n67,10\n68,100\n");
  UserFighterCollectionData::ReadData(ParseJson<OptionalList<FighterData>>(R"([
      {"TribeID":3,"Grade":1,"PlayCount":3}, {"TribeID":3,"Grade":2,"PlayCount":2},
      {"TribeID":9,"Grade":1,"PlayCount":4,"PlayCountPvP":1}, {"TribeID":30,"Grade":1,"PlayCount":99}])"));
  const auto& totals = UserFighterCollectionData::GetTribeDataList();
  // Tribe 3 has 3 + 2 = 5 plays against 4 for tribe 9; the 99 of tribe 30 do not count. By PvP
  // plays, tribe 9 leads.
  EXPECT_EQ(UserFighterCollectionData::GetFrequentTribe(false, true)->TribeID, 3);
  EXPECT_EQ(UserFighterCollectionData::GetFrequentTribe(true, false)->TribeID, 9);
  // Three grade 1 plays at 10 and two grade 2 plays at 100 make 230. Indexing by 3 works only if
  // the searches above did not reorder the list.
  EXPECT_EQ(totals[3]->FavorabilityExp, 230);

  UserFighterCollectionData::SetTribeAsRewarded(3);
  EXPECT_TRUE(UserFighterCollectionData::GetData(3, 2)->Rewarded);
  ExpectErrors(2);
}

TEST_F(PlayerStateTest, RecordsAndTheBattleLogPickTheirFirst) {
  Data_Item::ReadCsv("ItemID,SetType\n1,1\n2,1\n3,2\n");
  // Items 1 and 2 tie at 5, and the lower id wins although it comes second. Item 3 has another
  // SetType and 99 has no table row, so their higher counts do not matter.
  UserRecordData::ReadData(OptionalList<ItemRecordData>({{2, 5, 1}, {1, 5, 0}, {3, 9, 9}, {99, 50, 50}}));
  EXPECT_EQ(UserRecordData::GetFrequentMiracle(ItemCategory::Weapon, false)->ItemID, 1);
  EXPECT_EQ(UserRecordData::GetFrequentMiracle(ItemCategory::Weapon, true)->ItemID, 2);
  EXPECT_FALSE(UserRecordData::GetFrequentMiracle(ItemCategory::Spell, false));

  // Only the two attacks remain, newest first: enemy 3 at 2 seconds, then enemy 1 at 1 second.
  OptionalList<UserPvPResultRecord> log({{DateTime(1s), 1, 0}, {DateTime(3s), 2, 1}, {DateTime(2s), 3, 0}});
  UserPvPResultData::ReadData(log);
  EXPECT_THAT(Values(UserPvPResultData::GetList(BattleType::Attack), &UserPvPResultRecord::EnemyUserID),
              ElementsAre(3, 1));
}

}  // namespace

}  // namespace pomble
