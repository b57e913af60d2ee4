/*
 * Opens the test bed scene with a damaged developer preset file and taps its select button.
 * Unusable values must be replaced, valid ones kept, and the player's own settings file left
 * untouched.
 */
#include "engine/io/File.h"
#include "game/Game.h"
#include "game/state/UserMiracleDeckData.h"
#include "support/EngineTest.h"

namespace pomble {
namespace {

using TestBedTest = EngineTest;

TEST_F(TestBedTest, UnsoundPresetsGiveTheDefaultsAndThePlayersSettingsStayAsTheyWere) {
  const auto playerSettings = DataFolder::Path(kSettingsFile);
  const std::string saved = R"({"Mine": 1})";
  WriteFileAtomically(playerSettings, saved);
  Settings().Open(playerSettings);
  WriteFileAtomically(DataFolder::Path("developer-settings.json"), R"({"FilterArea": 99, "FilterLeague": -1,
    "TargetArea": 0, "TargetStage": 3, "SlotList": "12,0,9999,0,0", "SlotLevelList": "3,x"})");

  StartDeveloperScene("TestBed");
  Frames(3);
  Tap(Scenes::current().Find("btnSelect"));

  EXPECT_EQ(Settings().GetInt("FilterArea", -1), 0);
  EXPECT_EQ(Settings().GetInt("FilterLeague", -1), 0);
  EXPECT_EQ(Settings().GetInt("TargetArea", -1), 1);
  EXPECT_EQ(Settings().GetInt("TargetStage", -1), 3);
  // Item 12 is kept and the unknown 9999 becomes an empty slot. The level list holds an unreadable
  // entry, and slot 0 gets level 1 instead of the 3 written for it.
  const auto& deck = UserMiracleDeckData::GetData(DeckType::Me)->itemDataList;
  EXPECT_EQ(deck[0]->ItemID, 12);
  EXPECT_EQ(deck[0]->Level, 1);
  EXPECT_EQ(deck[2]->ItemID, 0);
  EXPECT_EQ(ReadFile(playerSettings), saved);
}

}  // namespace
}  // namespace pomble
