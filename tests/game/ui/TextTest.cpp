/*
 * Checks how ModuleText chooses a language and puts names together from the text table. Each test
 * loads small tables whose keys follow from an id or grade, such as 12 for league grade 2 or 5002
 * for area 2. A text that cannot be found must come out empty or as a placeholder, never as an
 * error. Table rows and fighters build their own names from the same texts.
 */
#include "engine/io/Device.h"
#include "game/data/Data_League.h"
#include "game/data/Data_PvPTier.h"
#include "game/state/UserFighterData.h"
#include "support/ShellTest.h"

namespace pomble {
namespace {

class ModuleTextTest : public ShellTest {
 protected:
  ModuleTextTest() {
    DataManager::ReadCsv(TableType::Text,
                         "Key,US,JP\n7,{0}/{1}/{2},七\n12,Silver,\n14,Master,\n63,Spell,\n98,Frost,\n132,Totem,\n"
                         "5002,Falls,\n");
  }
  // The forced language outlives the fixture, so it is given back here for the tests that follow.
  ~ModuleTextTest() override { Device::ForceSystemLanguage(std::nullopt); }
};

TEST_F(ModuleTextTest, TheDeviceChoosesTheFirstLanguageAndThePlayersChoiceIsKept) {
  Settings().OpenInMemory();
  Device::ForceSystemLanguage(SystemLanguage::Chinese);
  NewGameManager();
  EXPECT_EQ(ModuleText::country(), Country::CHT);

  const auto label = InstantiateText(R"(<Label key="7"/>)", canvas())->Get<Text>();
  // The label already exists and has to change its text by itself.
  ModuleText::ChangeCountry(Country::JP);
  EXPECT_EQ(label->text(), "七");
  // The device still reports Chinese, so JP can only come from the saved choice.
  NewGameManager();
  EXPECT_EQ(ModuleText::country(), Country::JP);
}

TEST_F(ModuleTextTest, Names) {
  // The level counts down, so level 1 shows as 3, after a space that does not break. Master
  // carries no number, and grade 5 has no text in the table.
  const std::pair<std::string, std::string_view> cases[] = {
      {ModuleText::Get(-5), ""},
      {ModuleText::GetLeagueGrade(2, 1), "Silver\u00a03"},
      {ModuleText::GetLeagueGrade(4, 1), "Master"},
      {ModuleText::GetLeagueGrade(5, 1), ""},
      {ModuleText::GetStatus(UnitStatus::ResistFrozen), "Frost"},
      {ModuleText::GetStatus(UnitStatus::MAX), ""},
      {ModuleText::GetItemType(ItemType::Spell), "Spell"},
      {ModuleText::GetRewardType(RewardType::GradeTotemSet), "Totem"},
      {ModuleText::GetRewardType(RewardType::Cash), ""},
      {ModuleText::GetAreaName(2), "Falls"},
      {ModuleText::GetAreaName(FieldType::Area2), "Falls"},
      {ModuleText::GetAreaName(FieldType::MAX), "???"},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(name, expected);
}

TEST_F(ModuleTextTest, RowsNameThemselves) {
  // Key 1204 is there to be avoided: a name built from the fighter's own grade 4 would end in
  // Hero.
  DataManager::ReadCsv(TableType::Text, "Key,US\n7,Jade {0}\n8,Otter\n12,Silver\n1202,Brave\n1204,Hero\n");
  DataManager::ReadCsv(TableType::League, "LeagueID,Grade,Level\n1,2,3\n");
  DataManager::ReadCsv(TableType::PvPTier, "TierID,Name,Level\n1,7,2\n");
  DataManager::ReadCsv(TableType::Tribe, "TribeID,Name\n1,8\n");
  DataManager::ReadCsv(TableType::Fighter, "FighterID,Grade\n1,2\n");
  EXPECT_EQ(Data_League::GetData(1)->GetLeagueName(), "Silver\u00a01");
  EXPECT_EQ(Data_PvPTier::GetData(1)->TierName(), "Jade 4");
  // The extra parentheses keep the commas within the braces from splitting the macro's arguments.
  EXPECT_EQ((UserFighterData{.FighterID = 1, .TribeID = 1}.name()), "Otter Brave");
  // PvP fighters all share one row, and the name follows that row's grade whatever their own.
  EXPECT_EQ((UserFighterData{.FighterID = 1, .TribeID = 1, .Grade = 4}.name()), "Otter Brave");
}

TEST_F(ModuleTextTest, ASkillsIdSaysWhichValuesArePercentages) {
  // All cases share the values 0.25, 0.5 and 3. Skill 1 shows the first and third as percentages,
  // skill 9 the first two, and skill 18 none. For 30 and 47 the placeholders stay as they are.
  const std::pair<int, std::string_view> cases[] = {
      {1, "25/0.5/300"}, {9, "25/50/3"}, {18, "0.25/0.5/3"}, {30, "{0}/{1}/{2}"}, {47, "{0}/{1}/{2}"}};
  for (const auto& [id, expected] : cases) {
    EXPECT_EQ(ModuleText::GetSkillDesc({.SkillID = id, .Desc = 7, .Value1 = 0.25f, .Value2 = 0.5f, .Value3 = 3}),
              expected);
  }
}

}  // namespace
}  // namespace pomble
