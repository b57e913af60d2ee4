/*
 * Draws fighters from small fighter and tribe tables and checks what UserFighterData remembers of
 * them. GetData picks a tribe of the fighter's area, keeps the record and writes it to PrefsHelper
 * as CSV text, which Load turns back into records. GetDataPvP is told the tribe and grade instead.
 */
#include <gmock/gmock.h>

#include "game/core/PrefsHelper.h"
#include "game/state/UserFighterData.h"
#include "support/DataTest.h"

namespace pomble {

namespace {

class UserFighterDataTest : public DataTest {
 protected:
  UserFighterDataTest() {
    Data_Fighter::ReadCsv("FighterID,AreaID,Grade,PatternGrade,SkillCount\n5,1,2,1,3\n");
    Data_Tribe::ReadCsv(
        "TribeID,Area,SkillID1,SkillID2,SkillID3,WeaponID1,PatternID1,PatternID4\n1,1,0,8,0,3,easy,\n2,2,4,5,6,9,,"
        "hard\n");
  }

  static std::string Stored() { return PrefsHelper::GetStr(PrefsType::FIGHTER, ""); }

  const std::string header = "FighterID,Slot,TribeID,SkillID1,SkillID2,SkillID3,WeaponID,Grade,rewardCount,\n";
};

TEST_F(UserFighterDataTest, AFighterIsDrawnOnceAndSaved) {
  const auto fighter = UserFighterData::GetData(5, 1);
  EXPECT_EQ(UserFighterData::GetData(5, 1), fighter);
  EXPECT_EQ(fighter->pattern(), "easy");
  // Tribe 1 has one real skill, so the zeros are skipped and 8 moves to the front, though
  // SkillCount allows 3.
  EXPECT_EQ(Stored(), header + "5,1,1,8,0,0,3,0,0\n");
}

TEST_F(UserFighterDataTest, ASecondLoadHandsOutTheRecordsThatAreSaved) {
  // Two rows claim fighter 5 in slot 1; the first wins and the second is gone after the save.
  PrefsHelper::SetStr(PrefsType::FIGHTER, header + "5,1,2,4,0,0,9,0,0\n5,1,1,0,0,0,3,0,0\n");
  UserFighterData::Load();
  UserFighterData::Load();
  UserFighterData::GetData(5, 1)->rewardCount = 12;
  UserFighterData::Save();
  EXPECT_EQ(Stored(), header + "5,1,2,4,0,0,9,0,12\n");
}

TEST_F(UserFighterDataTest, APvPFighterLastsUntilItsTribeOrGradeChanges) {
  const auto mine = UserFighterData::GetDataPvP(1, 2, 3);
  const auto rival = UserFighterData::GetDataPvP(2, 2, 3);
  EXPECT_EQ(mine->pattern(), "hard");
  // Two skills are given here; which of tribe 2's three they are is left open.
  EXPECT_NE(mine->SkillID2, 0);
  EXPECT_EQ(mine->SkillID3, 0);
  EXPECT_NE(UserFighterData::GetDataPvP(2, 2, 4), rival);
  EXPECT_EQ(UserFighterData::GetDataPvP(1, 2, 3), mine);
}

TEST_F(UserFighterDataTest, AnAreaWithoutTribesGivesAFighterWithoutTribe) {
  // Area 1, to which fighter 5 belongs, is now without a tribe.
  Data_Tribe::ReadCsv("TribeID,Area,WeaponID1\n2,2,9\n");
  const auto fighter = UserFighterData::GetData(5, 1);
  EXPECT_EQ(fighter->TribeID, 0);
  EXPECT_EQ(fighter->WeaponID, 0);
}

}  // namespace

}  // namespace pomble
