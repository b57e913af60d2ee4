/*
 * Covers the texts, numbers and screens of the PvP mode without a server: the first tests call
 * plain functions and small value types, the later ones build prefabs on the canvas and read their
 * nodes. The fixture signs a player in and stores a PvP record, which the screens then draw from.
 * Opponent data, totems and the back key flag are shared static state, so several tests check that
 * one use leaves nothing behind for the next.
 */
#include "game/collection/TribeFilter.h"
#include "game/data/Data_PvPGhost.h"
#include "game/data/Data_PvPTier.h"
#include "game/data/Data_UserLevel.h"
#include "game/net/APIConnecter.h"
#include "game/pvp/CellBattleLog.h"
#include "game/pvp/DialogMatchLoading.h"
#include "game/pvp/DialogProfile.h"
#include "game/pvp/InDataUserInfoSet.h"
#include "game/pvp/PanelStatusPvP.h"
#include "game/pvp/PvPTexts.h"
#include "game/pvp/ScenePvP.h"
#include "game/pvp/TierProgress.h"
#include "game/pvp/TokenCountdown.h"
#include "game/state/UserFighterCollectionData.h"
#include "game/state/UserFighterData.h"
#include "game/state/UserPvPData.h"
#include "game/state/UserPvPResultData.h"
#include "game/state/UserTotemData.h"
#include "model/rules/Prices.h"
#include "support/ShellTest.h"

namespace pomble {
namespace {

class PvPTest : public ShellTest {
 protected:
  PvPTest() {
    SignIn().SubScenario = static_cast<int>(SubScenarioType::PVP_START);
    UserPvPRecord record;
    record.Tier = 1;
    record.Token = 4;
    record.LastPlayDate = APIConnecter::serverTime();
    UserPvPData::SetUserPvPData(APIConnecter::uid, record);
  }

  static std::string TextOf(const Node& root, std::string_view path) {
    return root.Find(path)->Get<Text>()->plainText();
  }
};

// A unit changes one second after its full value: 3600 seconds still read 60m 0s and 3601 read 1h
// 0m, just as 86400 read 24h 0m. Ages are cut down to whole units, so 3599 seconds give 59
// minutes, and a negative age counts as just now.
TEST_F(PvPTest, TimesChangeTheirUnitsAtTheRightSecond) {
  for (const auto& [seconds, text] : std::map<int, std::string>{
           {0, "-"}, {1, "0m 1s"}, {3600, "60m 0s"}, {3601, "1h 0m"}, {86400, "24h 0m"}, {90000, "1d 1h"}}) {
    EXPECT_EQ(SeasonTimeText(seconds), "Season ends in " + text);
  }
  for (const auto& [seconds, text] :
       std::map<int, std::string>{{-5, "Just now"}, {59, "Just now"}, {3599, "59m ago"}, {259200, "72h ago"}}) {
    EXPECT_EQ(AgeText(seconds), text);
  }
}

TEST_F(PvPTest, TokensComeBackOneAPeriodUntilFull) {
  // With one second left the first tick brings the fourth token and starts a new period of 3725
  // seconds. That is 1 hour, 2 minutes and 5 seconds, of which the text shows the minutes and
  // seconds only.
  TokenCountdown tokens{.count = 3, .max = 5, .period = 3725, .remainTime = 1};
  tokens.Tick();
  EXPECT_EQ(tokens.CountText(), "4/5");
  EXPECT_EQ(tokens.TimeText(), "02:05");
  // Runs 3724 ticks, one short of the period, so that the single tick after it is the one that
  // fills the count.
  for (int i = 1; i < 3725; ++i) tokens.Tick();
  EXPECT_FALSE(tokens.isFull());
  tokens.Tick();
  EXPECT_TRUE(tokens.isFull());
}

// The gauge consists of marks 0.00896 wide and spans of 0.03105 between them. Halfway from tier 3
// to tier 4 it has passed three marks and two and a half spans, about 0.1045. Enough trophies for
// the top tier fill it whatever tier is given, and progress towards a tier not yet reached is
// negative.
TEST_F(PvPTest, TheLadderGaugeCountsMarksAndSpans) {
  const int halfway = (Data_PvPTier::GetData(3)->NeedTrophy + Data_PvPTier::GetData(4)->NeedTrophy) / 2;
  EXPECT_FLOAT_EQ(LadderProgress(1, 0), 0.00896f);
  EXPECT_NEAR(LadderProgress(3, halfway), 2.5f * 0.03105f + 3 * 0.00896f, 0.0005f);
  EXPECT_EQ(LadderProgress(3, Data_PvPTier::max()->NeedTrophy), 1);
  EXPECT_LT(TierProgress(*Data_PvPTier::GetData(4), halfway), 0);
}

TEST_F(PvPTest, ATribesGradeSurvivesALookAtTheProfile) {
  FighterCollectionTransferData played;
  played.TribeID = 7;
  played.Grade = 1;
  played.PlayCount = 100'000;
  UserFighterCollectionData::SetData(played);

  const auto profile = Instantiate<DialogProfile>("Panel/DialogProfile", canvas());
  // Filling the profile must not overwrite the collection record that the grades below are worked
  // out from.
  profile->SetOwnData();
  for (int tribe = 1; tribe <= 20; ++tribe) EXPECT_EQ(ScenePvP::GetUserTribeGrade(tribe), tribe == 7 ? 4 : 0) << tribe;

  // PvP is still locked for this player.
  EXPECT_FALSE(profile->node().Find("btnComment")->activeSelf());
  EXPECT_EQ(TextOf(profile->node(), "itemProfile/txtTrophy"), "None yet");
  EXPECT_EQ(TextOf(profile->node(), "txtTopTier"), "None yet");
}

// The followers lie on a straight line from 359 at id 0 to 873920 at id 99, cut to whole numbers:
// id 50 gives 359 + 50 * 873561 / 99, which is 441551. Higher ids keep the last value.
TEST_F(PvPTest, ABotIsDrawnFromItsRow) {
  for (const auto& [ghostID, followers] :
       std::map<int, int>{{0, 359}, {1, 9182}, {50, 441551}, {99, 873920}, {150, 873920}}) {
    EXPECT_EQ(BotFollowers(PvPGhostRow{.GhostID = ghostID}), followers) << ghostID;
  }

  // Floors 5 to 1 fill the deck from its first floor, each totem with a negative id of its own floor.
  const auto earlier = MakeShared<UserTotemData>(UserTotemRecord{.ID = 4321, .TotemID = 313, .Level = 1});
  // Left over from an earlier opponent; it has to be gone once the bot is set, as the check on
  // 4321 shows.
  UserTotemData::AddOtherTotem(earlier);
  InDataUserInfoSet& bot = InDataUserInfoSet::Cache();
  bot.SetData(Data_PvPGhost::GetData(82));
  // A floor has three totems, so floor 5 owns -13 to -15 and floor 1 owns -1 to -3, with the
  // highest floor first in the deck.
  const std::vector<std::int64_t> fifteen{-13, -14, -15, -10, -11, -12, -7, -8, -9, -4, -5, -6, -1, -2, -3};
  EXPECT_EQ(UserTotemDeckData::GetList(bot.totemDeckData), fifteen);
  for (const std::int64_t id : fifteen) EXPECT_TRUE(UserTotemData::GetData(id)) << id;
  EXPECT_FALSE(UserTotemData::GetData(4321));
  EXPECT_EQ(bot.rank, 99999);
  EXPECT_EQ(bot.levelData(), Data_UserLevel::GetData(Data_UserLevel::GetUserLevel(1, bot.follower)));

  // The same cached object is filled again by a row with three floors. The six slots that are left
  // must read 0 and not keep ids from the bot before.
  bot.SetData(Data_PvPGhost::GetData(44));
  const std::vector<std::int64_t> nine{-7, -8, -9, -4, -5, -6, -1, -2, -3, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(UserTotemDeckData::GetList(bot.totemDeckData), nine);
}

TEST_F(PvPTest, FightersThatShareARowAreNamedByItsGrade) {
  EXPECT_EQ(UserFighterData::GetDataPvP(1, 1, 4)->name(), "Ember Champion");
  EXPECT_EQ(UserFighterData::GetDataPvP(2, 1, 2)->name(), "Ember Champion");
}

// An empty filter keeps everything, while acquired alone turns away a tribe at 0. With all three
// tests set, one mismatch is enough to reject: 3 instead of 2, or tribe 4 instead of 3.
TEST_F(PvPTest, TheTribeFilterCombinesItsTests) {
  EXPECT_TRUE(TribeFilter{}.Keeps(3, 0));
  EXPECT_FALSE(TribeFilter{.acquired = true}.Keeps(3, 0));
  EXPECT_TRUE((TribeFilter{true, 2, 3}.Keeps(3, 2)));
  EXPECT_FALSE((TribeFilter{true, 2, 3}.Keeps(3, 3)));
  EXPECT_FALSE((TribeFilter{true, 2, 3}.Keeps(4, 2)));
}

TEST_F(PvPTest, TheLogPrintsTagsInANameAsTheyStand) {
  const auto cell = Instantiate("PvP/PanelRank", canvas())->GetInChildren<CellBattleLog>();
  const auto fight = MakeShared<UserPvPResultData>();
  fight->EnemyName = "</color><size=99>X";
  cell->DisplayItem(fight);
  const std::string drawn = TextOf(cell->node(), "txtDesc");
  // The searches start after the opening bracket, so the test does not lay down how the bracket
  // itself is drawn. A tag taken as markup would be missing from the text.
  EXPECT_NE(drawn.find("/color>"), drawn.npos);
  EXPECT_NE(drawn.find("size=99>X"), drawn.npos);
}

TEST_F(PvPTest, TheSearchCoverLeavesTheBackKeyAsItFoundIt) {
  const auto cover = Instantiate<DialogMatchLoading>("PvP/DialogMatchLoading", canvas());
  // Both starting values are needed: a cover that simply cleared the flag on hiding would pass
  // with false and fail with true.
  for (const bool wasBlocked : {true, false}) {
    SUIPanel::ignoreBackPress = wasBlocked;
    cover->ShowLoading();
    EXPECT_TRUE(SUIPanel::ignoreBackPress);
    cover->HideLoading();
    EXPECT_EQ(SUIPanel::ignoreBackPress, wasBlocked);
  }
}

TEST_F(PvPTest, AGroupShownInTheFrameOfItsHidingStaysAndCounts) {
  const auto bar = Instantiate<PanelStatusPvP>("PvP/PanelStatusPvP", canvas());
  bar->ShowAll(0.1f);
  Simulate(0.5f);
  bar->HideAll(0.2f);
  // Shown again before a frame has passed, so the hiding of 0.2 seconds is still pending. It must
  // not switch the groups off later, which the wait of 1.5 seconds would reveal.
  bar->ShowAll(0.1f);
  const std::string before = TextOf(bar->node(), "txtTokenTime");
  Simulate(1.5f);
  for (const auto* group : {"rtProfile", "rtCoinGroup", "rtToken"})
    EXPECT_TRUE(bar->node().Find(group)->isActive()) << group;
  // Compares the times as text, which puts them in the right order as long as both are padded to
  // the same width.
  EXPECT_LT(TextOf(bar->node(), "txtTokenTime"), before);
}

}  // namespace
}  // namespace pomble
