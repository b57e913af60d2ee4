/*
 * Plays quests and achievements through requests to a server in the same process. Each test begins
 * with Start, which creates the server and signs the client in, and then sets up the account with
 * Edit where play alone would take too long. Fights, purchases and upgrades are the deeds; replies
 * and fresh logins show the progress they made. Time passes when a test moves the fixture's clock,
 * which the renewal of quests depends on.
 */
#include <set>

#include "model/rules/Formulas.h"
#include "server/ServerTest.h"
#include "server/rules/Leagues.h"

namespace pomble::server {
namespace {

using Status = UserQuestStatus;

class Quests : public ServerTest {
 protected:
  /// The ids of the repeating quests that have that status.
  std::vector<int> Dailies(Status status) {
    std::vector<int> ids;
    // The list is copied because the reply is a temporary that is gone after this statement.
    // Asking the server on every call lets a test see what a moved clock has changed.
    const auto quests = *client.Send<ResGetQuestData>("getAllQuest").userquest;
    for (const auto& quest : quests) {
      if (quest.QuestStatus == status && tables().quest.Find(quest.QuestID)->RepeatType == QuestRepeatType::Repeat)
        ids.push_back(quest.QuestID);
    }
    return ids;
  }
};

TEST_F(Quests, ThereAreSomeByTheTimeTheLobbyPointsAtThem) {
  Start(Profile::New);
  EXPECT_TRUE(State().userquest->empty());
  Edit([&](Player& player) { EnterLeague(player, *FindLeague(tables(), 1, 3)); });
  // A request in between must not use up the news of the quests: the first summary still carries
  // it, and the second has none.
  client.Send("logcallback", {{"log", "a reply that nobody reads"}});
  EXPECT_FALSE(client.Send("getsummary").newquests->empty());
  EXPECT_FALSE(client.Send("getsummary").newquests);
}

TEST_F(Quests, AQuestCountsOnlyItsOwnDeedsAndPaysOnceWithFaith) {
  Start(Profile::Veteran);
  // Both conditions serve the checks below: the quest advances by wins in one area, and its second
  // reward is the one measured in followers.
  const auto row = tables().quest.FindIf([](const QuestRow& quest) {
    return quest.CompleteType == QuestCompleteType::WinCertainArea && quest.RewardID_2 == 2;
  });
  const auto faith = tables().faith.FindIf(
      [](const FaithRow& part) { return part.EffectType == FaithEffect::IncreaseQuestFollowerReward; });
  const Params part = {{"faithGroupID", faith->GroupID}, {"faithPart", static_cast<int>(faith->Parts)}};
  // The faith is bought before the claim so that its bonus applies there; buying the same part
  // twice is refused.
  client.Send("buyfaith", part);
  ExpectRefused(WrongRequest, "buyfaith", part);

  // Neither a win in the next area nor a loss in the right one may count. The loop proves it,
  // since its first proper win must bring the value to 1.
  Fight(row->CompleteValue + 1, 1, true);
  Fight(row->CompleteValue, 1, false);
  for (int wins = 1; wins <= row->CompleteCount; ++wins) {
    // Checked before each win, so the claim is refused at every count from zero up to one short of
    // the goal.
    ExpectRefused(QuestNotCleared, "getquestreward", {{"rewardquestid", row->QuestID}});
    // A won stage can refuse another fight until it has rested, so time passes before every win.
    now += 1h;
    auto news = *Fight(row->CompleteValue, 1, true).valueupdatedquests;
    EXPECT_EQ(FindRecord(news, &UserQuestRecord::QuestID, row->QuestID)->Value, wins);
  }
  const int followers = User().Follower;
  const auto claim = client.Send<ResRewardQuestData>("getquestreward", {{"rewardquestid", row->QuestID}});
  EXPECT_EQ(claim.clearedQuest->QuestStatus, Status::Rewarded);
  // The tolerance allows for rounding to whole followers: an amount of 50 with a 5 percent bonus
  // is 52.5, and both 52 and 53 pass.
  EXPECT_NEAR(claim.userdata->Follower - followers, row->RewardAmount_2 * (100 + faith->EffectAmount) / 100.0, 0.5);
  const auto repeat = client.Send<ResRewardQuestData>("getquestreward", {{"rewardquestid", row->QuestID}});
  EXPECT_EQ(repeat.clearedQuest.value().QuestStatus, Status::Rewarded) << "for a client that lost the first reply";
  // The repeated answer does not last: two days later the same claim is refused as not cleared.
  now += 48h;
  ExpectRefused(QuestNotCleared, "getquestreward", {{"rewardquestid", row->QuestID}});
}

TEST_F(Quests, EveryKindOfQuestAndAchievementHasADeedThatMovesIt) {
  Start(Profile::PastTutorial);
  Edit([&](Player& player) {
    // Enters the leagues one after another up to the first of area 2, where the fights below take
    // place.
    for (int id = 1; id <= FindLeague(tables(), 2, 1)->LeagueID; ++id) EnterLeague(player, *tables().league.Find(id));
    for (const auto type : {RewardType::Coin, RewardType::Gem, RewardType::Materials, RewardType::Mat4}) {
      player.Give(type, 1'000'000);
    }
  });
  // Taken after the gifts, so that growth found at the end comes from the deeds and not from the
  // setup.
  const UserInfoRecord before = User();
  Edit([&](Player& player) {
    // Puts every quest of the table in progress at once, so that no deed is lost for want of a
    // quest that counts it.
    for (const auto& row : tables().quest) {
      EnsureRecord(player.questBook().quests, &UserQuestRecord::QuestID, row->QuestID).QuestStatus = Status::Progress;
    }
  });

  Fight(2, 1, false);
  // This fight is played by hand because its report differs from the one that Fight sends.
  client.Send("startplay", StartParams(2, 1, false));
  Params report = EndParams(2, 1, 1, 5);
  // EndParams has already filled this key, so a plain insert would leave the old value in place.
  report.insert_or_assign("ingamestats", R"({"itemUseCounts":{"7":1}})");
  client.Send("endplay", report);
  client.Send("getmatchuser");
  client.Send("startplaypvp");
  client.Send("endplaypvp", EndPvPParams(true));
  // Grade 2 is needed because a totem of grade 1 has no ability to refresh.
  const auto totem = GiveTotem(2, TotemType::Body);
  client.Send<ResTotemData>("upgradetotem", {{"totemid", totem}});
  client.Send<ResTotemData>("refreshtotemability", {{"totemid", totem}});
  client.Send("upgradeitem", {{"itemid", 1}});
  client.Send("upgradeinven");
  client.Send("reportShare", {{"shareType", static_cast<int>(ShareType::Altar)}});
  const auto box = tables().totembox.first();
  // Makes boxes until the materials spent exceed TotalMat. With MinMat 10 and TotalMat 25 it runs
  // for made 0, 1 and 2, which spends 30. Each box has to be hurried and collected before the next
  // can be ordered.
  for (int made = 0; made * box->MinMat <= box->TotalMat; ++made) {
    client.Send("createtotembox", {{"mat1", box->MinMat - 2}, {"mat2", 1}, {"mat3", 1}, {"boxcount", 1}});
    client.Send("fastopentotembox");
    client.Send("gettotembox");
  }

  const auto after = State();
  std::set<QuestCompleteType> kinds, moved;
  for (const auto& row : tables().quest) kinds.insert(row->CompleteType);
  for (const auto& quest : *after.userquest) {
    if (quest.Value > 0) moved.insert(tables().quest.Find(quest.QuestID)->CompleteType);
  }
  // A kind counts as moved when at least one of its quests has a value above zero. A new kind in
  // the table fails here until a deed for it is added above.
  EXPECT_EQ(moved, kinds);
  for (const auto& row : tables().achievement) {
    EXPECT_GT(AchievementValue(tables(), *after.userdata, row->CompleteType),
              AchievementValue(tables(), before, row->CompleteType))
        << "achievement " << row->AchievementID;
  }
}

TEST_F(Quests, DailiesAreRenewedAtTheHourButAnEarnedRewardWaits) {
  Start(Profile::Veteran);
  const std::vector<int> hand = Dailies(Status::Progress);
  // This stops the test on a mismatch, as the lines below index into the hand.
  ASSERT_EQ(std::ssize(hand), Config(ConfigType::MAX_QUEST_COUNT));
  Edit([&](Player& player) {
    for (const int id : {hand[0], hand[1]})
      FindRecord(player.questBook().quests, &UserQuestRecord::QuestID, id)->QuestStatus = Status::Clear;
  });
  client.Send("getquestreward", {{"rewardquestid", hand[0]}});
  // One quest is now rewarded and one is cleared, so two have left the progress list. After a day
  // the rewarded one is replaced, while the cleared one keeps its place: a hand of 3 shows 1 here
  // and 2 then.
  EXPECT_EQ(Dailies(Status::Progress).size(), hand.size() - 2);

  now += 24h;
  EXPECT_EQ(Dailies(Status::Progress).size(), hand.size() - 1);
  EXPECT_EQ(Dailies(Status::Clear), std::vector{hand[1]});
  EXPECT_TRUE(Dailies(Status::Rewarded).empty());
}

TEST_F(Quests, AchievementsClearWithTheirCounterAndAreClaimedInOrder) {
  Start(Profile::New);
  const int group =
      tables()
          .achievement
          .FindIf([](const AchievementRow& row) { return row.CompleteType == AchievementType::UseCoinCount; })
          ->GroupID;
  const auto claim = [&](int level) {
    return Params{{"rewardAchievementID", FindAchievement(tables(), group, level)->AchievementID}};
  };
  ExpectRefused(AchievementNotCleared, "getachievementreward", claim(1));

  // One coin short of level 2, so whatever the upgrade costs crosses that mark and the achievement
  // clears up to level 2.
  Edit([&](Player& player) { player.user().TotalCoinUse = FindAchievement(tables(), group, 2)->CompleteCount - 1; });
  auto news = *client.Send("upgradeitem", {{"itemid", 1}}).valueUpdatedAchievements;
  EXPECT_EQ(FindRecord(news, &UserAchievementRecord::AchievementGroupID, group)->ClearedLevel, 2);
  // Level 2 is cleared but must wait for the claim of level 1; the same request succeeds at the
  // end.
  ExpectRefused(AchievementNotCleared, "getachievementreward", claim(2));
  EXPECT_EQ(client.Send<ResRewardAchievementData>("getachievementreward", claim(1)).clearedAchievement->RewardedLevel,
            1);
  ExpectRefused(AchievementNotCleared, "getachievementreward", claim(1));
  // This checks that the reply carries the achievement's record, not which result code comes with
  // it.
  EXPECT_TRUE(client.Send<ResRewardAchievementData>("getachievementreward", claim(1)).clearedAchievement);
  EXPECT_EQ(client.Try("getachievementreward", claim(2)), Success);

  // Emptying the tokens makes the refusal independent of what the account held or was paid before.
  Edit([](Player& player) { player.user().FaithToken = 0; });
  ExpectRefused(NeedFaithToken, "buyfaith", {{"faithGroupID", 1}, {"faithPart", 5}});
}

}  // namespace
}  // namespace pomble::server
