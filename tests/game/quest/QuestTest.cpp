/*
 * Runs the quest scene and the pray room in the lobby on player state that the tests write
 * themselves. A test gives quests, statue parts or achievement levels, opens a layout, taps or
 * lets time pass, and then checks which nodes are active and what they say. The state has to be
 * written before the layout opens or be followed by a refresh. Animations, slides and tours are
 * cut short or overtaken on purpose, to see that they still end in a clean state and hand the back
 * key over again.
 */
#include "game/core/DialogScenario.h"
#include "game/core/ScenarioManager.h"
#include "game/quest/AchievementViewData.h"
#include "game/quest/CellFaith.h"
#include "game/quest/FaithGroupUi.h"
#include "game/quest/FaithPartUi.h"
#include "game/quest/LobbyPrayRoom.h"
#include "game/quest/PanelFaith.h"
#include "game/quest/PanelQuest.h"
#include "game/quest/QuestCanvasSwitcher.h"
#include "game/quest/QuestDataResetter.h"
#include "game/quest/QuestRewardPanel.h"
#include "game/quest/QuestViewData.h"
#include "game/quest/SceneQuest.h"
#include "game/state/ServerClock.h"
#include "game/state/UserFaithData.h"
#include "support/ShellTest.h"

namespace pomble {
namespace {

using namespace std::chrono_literals;
using enum UserQuestStatus;

class QuestTest : public ShellTest {
 protected:
  // The highest possible sub scenario puts the player past the tours, so none starts unless a test
  // sets an earlier step.
  QuestTest() {
    GameManager::currentScene = SceneType::Quest;
    SignIn().SubScenario = std::numeric_limits<int>::max();
  }

  // Marks the quest as new, which lights its red dot until the list has been looked at.
  static void Give(int questID, UserQuestStatus status) {
    UserQuestRecord quest;
    quest.QuestID = questID;
    quest.QuestStatus = status;
    quest.New = true;
    UserQuestData::SetData(quest);
  }
  static void Own(int statue, int flags) {
    // The flags form a bit mask with one bit for a part, so several parts can be owned at once.
    UserFaithData::SetData(UserFaithRecord{.FaithGroupID = statue, .FaithPart = static_cast<FaithPartFlag>(flags)});
  }
  static void Reach(int chain, int rewarded, int cleared) {
    UserAchievementData::SetData(
        UserAchievementRecord{.AchievementGroupID = chain, .RewardedLevel = rewarded, .ClearedLevel = cleared});
  }

  // The two frames let the components of the new layout start before a test looks at them.
  void Open(std::string_view layout = "Scenes/Quest") {
    root = Instantiate(layout);
    Frames(2);
  }
  template <class T>
  Ref<T> The() const {
    return root->GetInChildren<T>();
  }
  bool Shows(std::string_view path) const { return root->Find(path)->isActive(); }
  std::string TextOf(std::string_view path) const { return root->Find(path)->Get<Text>()->text(); }

  // Waits for a talk to open, clicks it through to its end and gives the scene a second to go on.
  // The click sits inside the condition, so it is repeated each time the condition is tested.
  void HearTalk() {
    ASSERT_TRUE(SimulateUntil([] { return DialogScenario::isShow; }));
    ASSERT_TRUE(SimulateUntil([] {
      DialogScenario::instance()->OnClickScreen();
      return !DialogScenario::isShow;
    }));
    Simulate(1);
  }
  /// Takes the faith tour as far as the first statue, of which the player owns `flags`.
  void TourToStatue(int flags) {
    Own(1, flags);
    // Takes back the high value of the fixture before the scene opens, so that the tour starts
    // with it.
    UserInfoData::me()->SubScenario = static_cast<int>(SubScenarioType::QUEST);
    UserInfoData::me()->FaithToken = 1;
    Open();
    HearTalk();
    Tap(root->FindAll("tabs")[2]);
    HearTalk();
    Tap(The<PanelFaith>()->cells[0]);
    HearTalk();
  }

  Ref<Node> root;
};

// An empty list shows the divider in its first cell. With quests, 5 and 1 are the one-time ones
// and 14 and 11 the dailies, so the divider moves to cell 2, where the dailies begin. Quest 2 is
// left out because it has been rewarded, and 999 is not listed either.
TEST_F(QuestTest, ListsOneTimeQuestsThenTheDividerThenDailiesEachWithTheClearedFirst) {
  Open();
  EXPECT_TRUE(Shows("onNoQuestObject"));
  EXPECT_TRUE(Shows("cell0/dividerFrame"));

  for (const int id : {11, 1, 999}) Give(id, Progress);
  for (const int id : {14, 5}) Give(id, Clear);
  Give(2, Rewarded);
  The<PanelQuest>()->UpdateInfo();
  std::vector<int> order;
  for (const auto& row : QuestViewData::GetAllProgressOrClearList()) order.push_back(row.QuestID());
  EXPECT_EQ(order, (std::vector{5, 1, 14, 11}));
  EXPECT_TRUE(Shows("cell2/dividerFrame"));
  EXPECT_TRUE(Shows("cell0/rewardButton") && Shows("cell1/shortcutButton") && Shows("questRedDot"));
  EXPECT_FALSE(Shows("onNoQuestObject"));

  EXPECT_TRUE(Shows("cell1/redDot"));
  // The new mark goes out when the scene is closed, not when the quest is drawn.
  root->Destroy();
  EXPECT_FALSE(UserQuestData::GetData(1)->New);
}

TEST_F(QuestTest, OnlyAConfirmedAndUnpaidAchievementLightsTheDot) {
  const auto first = [] { return AchievementViewData::GetAllCurrentAchievementDatas().front(); };
  // The level alone makes the achievement look cleared, but no record confirms it yet, so there is
  // no reward to collect.
  UserInfoData::me()->Level = 50;
  EXPECT_TRUE(first().Cleared());
  EXPECT_FALSE(AchievementViewData::IsAnyRewardWaiting());
  // Five levels are cleared and one is paid, so the chain shows level 2, the first one still
  // unpaid.
  Reach(1, 1, 5);
  EXPECT_EQ(first().data->Level, 2);
  EXPECT_TRUE(AchievementViewData::IsAnyRewardWaiting());
  Reach(1, 5, 5);
  EXPECT_FALSE(AchievementViewData::IsAnyRewardWaiting());

  Open();
  root->Get<SceneQuest>()->ShowIndex(QuestCanvasSwitcher::kAchievement);
  Frames(2);
  EXPECT_EQ(TextOf("achievementScroll/cell0/levelText"), "Lv.MAX");
  EXPECT_FALSE(Shows("achievementScroll/cell0/shortcutButton"));
}

TEST_F(QuestTest, OfTheRequestsDuringASlideOnlyTheLastIsCarriedOut) {
  Open();
  // The first move starts a slide and the other two arrive while it runs. Page 3 must be skipped
  // entirely, which is why the detail panel is watched for three seconds.
  for (const int page : {1, 3, 2}) The<QuestCanvasSwitcher>()->Move(page);
  EXPECT_FALSE(SimulateUntil([this] { return Shows("faithDetailPanel"); }, 3));
  EXPECT_TRUE(Shows("faithPanel"));
  EXPECT_FALSE(Shows("questPanel") || Shows("achievementPanel"));
  EXPECT_EQ(root->Find("faithPanel")->anchoredPosition(), Vec2{});
}

TEST_F(QuestTest, AFollowerRewardFillsTheLevelBarAndThenAnnouncesTheLevel) {
  UserInfoData& me = *UserInfoData::me();
  ASSERT_FALSE(UserInfoData::CheckLevelUp());
  const auto quest = Data_Quest::GetData(4);
  // The reward is already in the player's data when the panel opens, as after a reply from the
  // server. The panel has to begin at the old count of 0 and work its way up to this one.
  me.Follower = quest->RewardAmount_2;
  me.Level = me.GetLevelAtFollower(me.Follower);
  Open();
  The<QuestRewardPanel>()->ShowQuestReward(*quest);
  EXPECT_EQ(TextOf("followerText"), "0");
  EXPECT_FALSE(root->FindAll("rewardSumEntries")[1]->isActive());

  for (int i = 0; i < 3; ++i) PressKey(Key::Escape);
  // After three presses of the back key the panel must be gone within 2.1 seconds, with the count
  // and the level at their final values.
  ASSERT_TRUE(SimulateUntil([this] { return !Shows("rewardPanel"); }, 2.1f));
  EXPECT_EQ(TextOf("followerText"), std::to_string(me.Follower));
  EXPECT_EQ(TextOf("profileRoot/levelText"), std::to_string(me.Level));
  EXPECT_TRUE(Shows("dialogLevelUp"));
  // Announcing the level uses it up, so it is not reported a second time.
  EXPECT_FALSE(UserInfoData::CheckLevelUp());
}

TEST_F(QuestTest, AnEngravedPartStaysCarvedWhateverInterruptsIt) {
  Open();
  // Interrupts the animation at four different moments, with a new statue for each. Whatever the
  // moment, the head must end with its carved sprite, full alpha, normal scale and no overlay, and
  // the back key must be free.
  for (const float seconds : {0.5f, 1.1f, 1.6f, 3.0f}) {
    const auto statue = FaithGroupUi::Create(1, canvas());
    statue->SetParts(FaithPartFlag::Head);
    statue->SelectPart(FaithPart::Head);
    Node& head = statue->GetPart(FaithPart::Head).node();
    statue->GetPart(FaithPart::Head).ShowCompleteAnimation(nullptr);
    EXPECT_TRUE(SUIPanel::ignoreBackPress);
    Simulate(seconds);
    statue->SetActive(false);
    EXPECT_FALSE(SUIPanel::ignoreBackPress) << seconds;
    // Selecting another part takes the selection off the head, so that its resting look is what
    // gets compared.
    statue->SelectPart(FaithPart::Body);
    Simulate(1);
    EXPECT_FALSE(head.Find("overlay"));
    EXPECT_EQ(head.Get<Image>()->sprite.name(), "statue/1/head");
    EXPECT_EQ(head.Get<Image>()->alpha(), 1);
    EXPECT_EQ(head.scale(), (Vec2{1, 1}));
  }
}

TEST_F(QuestTest, AStatueEnteredAgainStartsWithNothingSelected) {
  Own(1, static_cast<int>(FaithPartFlag::Head));
  Open();
  root->Get<SceneQuest>()->ShowIndex(QuestCanvasSwitcher::kFaith);
  Simulate(2);
  const auto statueRoot = root->Find("faithDetailPanel/groupUiRoot");
  // Enters the first statue and taps its body. The statue root moves to the right when a part is
  // selected, which the checks on x rely on.
  const auto enterAndTapBody = [&] {
    Tap(The<PanelFaith>()->cells[0]);
    Simulate(2);
    Tap(root->Find("faithDetailPanel/body"));
    Simulate(1);
  };
  enterAndTapBody();
  EXPECT_GT(statueRoot->anchoredPosition().x, 0);
  PressKey(Key::Escape);
  Simulate(2);

  // Had the selection survived the way out, this tap would take it back and the root would not
  // stay on the right.
  enterAndTapBody();
  EXPECT_GT(statueRoot->anchoredPosition().x, 0) << "the first tap must select, not deselect";
}

TEST_F(QuestTest, TheFaithTourPointsAtAMissingPartAndFollowsIt) {
  TourToStatue(static_cast<int>(FaithPartFlag::Head));
  const auto body = root->Find("faithDetailPanel/body");
  // Clicks the part that is already owned before the missing one is tapped; the tour has to carry
  // on from the body all the same.
  root->Find("faithDetailPanel/head")->Get<Button>()->onClick();
  Simulate(1);
  Tap(body);
  HearTalk();
  HearTalk();
  EXPECT_FALSE(SUIPanel::ignoreBackPress);
}

TEST_F(QuestTest, TheFaithTourEndsAtAFinishedStatueToo) {
  // Six bits stand for the six parts, so there is no missing part for the tour to point at and it
  // has to end another way.
  TourToStatue(0b111111);
  EXPECT_TRUE(root->Find("cells/completeObjects")->activeSelf());
  HearTalk();
  HearTalk();
  EXPECT_FALSE(SUIPanel::ignoreBackPress);
}

TEST_F(QuestTest, TheResetMomentFollowsTheHourAndTheClockThatTheLoginBrings) {
  ClearPlayerState();
  // The resetter starts with an empty config and no player, and must take up both once they
  // arrive.
  DataManager::ReadCsv(TableType::Config, "");
  const auto resetter = Node::Create("resetter")->Add<QuestDataResetter>();
  Frames(2);

  const auto day = std::chrono::sys_days(2020y / 5 / 5);
  // The hour 2.5 is cut to 2. As the clock is set to one o'clock, the next reset is still to come
  // on the same day.
  DataManager::ReadCsv(TableType::Config, "ID,Value,Note\n51,2.5,hour\n");
  ServerClock::Set(day + 1h);
  SignIn();
  Frames(1);
  EXPECT_EQ(resetter->nextCheckDateTime(), day + 2h);
}

TEST_F(QuestTest, TheDoorIsBlastedOpenAndShowsAWaitingReward) {
  Give(1, Clear);
  Open("Lobby/PrayRoom");
  The<LobbyPrayRoom>()->SetAsBlocked();
  The<LobbyPrayRoom>()->OpenPrayRoom();
  // After one second the blast is on and the block is gone, but the fire waits for the end of the
  // blast, which the next 2.5 seconds cover.
  Simulate(1);
  EXPECT_TRUE(Shows("doorBlast"));
  EXPECT_FALSE(Shows("blockObject") || Shows("fireObject"));
  Simulate(2.5f);
  EXPECT_TRUE(Shows("fireObject") && Shows("rewardBadge"));

  Give(1, Rewarded);
  // The badge is worked out anew when the room is set as open, so a reward collected in the
  // meantime puts it out.
  The<LobbyPrayRoom>()->SetAsOpen();
  EXPECT_FALSE(Shows("rewardBadge"));
}

}  // namespace

}  // namespace pomble
