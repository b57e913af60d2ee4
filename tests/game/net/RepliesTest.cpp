/*
 * Hands reply texts straight to ApplyReply, without a server, and checks what the client keeps of
 * them. Both the request type and the result code decide which members are stored and where. Other
 * tests follow the side effects: differences in materials, mail, banners for progress, and an
 * advance notice timed by the server's clock.
 */
#include "game/core/ScenarioTypes.h"
#include "game/data/Data_Achievement.h"
#include "game/net/NetTest.h"
#include "game/net/ResultHandlers.h"
#include "game/net/ToggleContentData.h"
#include "game/pvp/HallOfFameData.h"
#include "game/state/UserQuestData.h"

namespace pomble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Api = APIConnecter;

class RepliesTest : public NetTest {
 protected:
  /// Whether the reply brings up a banner.
  bool Announces(const std::string& members) {
    // The given members are spliced in behind a successful result code, so they must be written
    // without outer braces.
    ApplyReply(RequestType::ReportShare, R"({"resultCode":1,)" + members + "}");
    Simulate(1);
    const bool isShown = Overlay("messageBox")->isActive();
    // Lets the banner run out, or the next call would take it for its own.
    Simulate(4);
    return isShown;
  }
};

TEST_F(RepliesTest, OneThatIsPartlyWrongChangesNothing) {
  // The first reply has good coins ahead of a level of the wrong type, and the last breaks off
  // inside an object. Storing members while reading would leave 6 coins and uid 9 behind.
  SignIn().Coin = 5;
  for (const char* reply : {R"({"resultCode":1,"uid":9,"sid":"s","userdata":{"Coin":6},"itemdata":[{"Level":"x"}]})",
                            R"({"resultCode":1,"uid":9,"sid":"s","newquests":[{"QuestID":1}]})",
                            R"({"resultCode":1,"uid":9,"sid":"s","userdata":{"Coin":6)"}) {
    EXPECT_FALSE(ApplyReply(RequestType::Login, reply)) << reply;
  }
  EXPECT_EQ(Api::uid, 0);
  EXPECT_EQ(UserInfoData::me()->Coin, 5);
  EXPECT_THAT(UserQuestData::list(), IsEmpty());
}

TEST_F(RepliesTest, TheCodeDecidesWhatIsStored) {
  SignIn().Coin = 5;
  // With code 51 the cleared quest is stored, but the coins beside it are not.
  ApplyReply(RequestType::GetQuestReward, R"({"resultCode":51,"userdata":{"Coin":6},"clearedQuest":{"QuestID":2}})");
  EXPECT_TRUE(UserQuestData::GetData(2));
  // The same code and member are ignored here but stored for the season request below, so the code
  // alone does not decide.
  ApplyReply(RequestType::CheckPvPTierUpReward, R"({"resultCode":102,"userdata":{"Coin":6}})");
  // Another player's data goes to cachedUserInfoData and must leave the player's own 5 coins
  // alone.
  ApplyReply(RequestType::GetUserInfo, R"({"resultCode":1,"uid":8,"userdata":{"Coin":7}})");
  EXPECT_EQ(UserInfoData::me()->Coin, 5);
  EXPECT_EQ(UserInfoData::cachedUserInfoData->Coin, 7);

  EXPECT_EQ(
      ApplyReply(RequestType::CheckPvPSeasonReward, R"({"resultCode":102,"userdata":{"Coin":8},"halloffame":[{}]})"),
      ServerState::PvPSeasonReward);
  EXPECT_EQ(UserInfoData::me()->Coin, 8);
  EXPECT_EQ(HallOfFameData::list().size(), 1u);
}

TEST_F(RepliesTest, FillTheClientsOwnCaches) {
  ApplyReply(RequestType::Login, R"({"resultCode":1,"uid":9,"sid":"s","userdata":{"Mat2":1,"Mat4":3},)"
                                 R"("togglecontent":[{"contentid":3,"ios":1,"aos":0}]})");
  // The entry says ios 1 and aos 0, and aos is what counts here. Content without an entry stays
  // on.
  EXPECT_FALSE(ToggleContentData::GetData(ContentType::Ads));
  EXPECT_TRUE(ToggleContentData::GetData(ContentType::Coupon));

  ApplyReply(RequestType::BuyGoods, R"({"resultCode":1,"userdata":{"Mat2":6,"Mat4":2}})");
  // Gains by position, against the values from the login: Mat2 went from 1 to 6 and Mat4 from 3 to
  // 2, while the other two stayed at 0.
  EXPECT_THAT(Api::cacheGetMatData, ElementsAre(0, 5, 0, -1));
  // The materials are the same as before, so the list is emptied rather than filled with four
  // zeros.
  ApplyReply(RequestType::UseCoupon, R"({"resultCode":1,"userdata":{"Mat2":6,"Mat4":2,"Gem":9}})");
  EXPECT_THAT(Api::cacheGetMatData, IsEmpty());

  ApplyReply(RequestType::GetSummary, R"({"resultCode":1,"maildata":[{"Sender":"A"},{"Sender":"B"}]})");
  // The last mail of the reply lies on top.
  EXPECT_EQ(Api::cacheMailData.top().Sender, "B");
  ApplyReply(RequestType::Login, R"({"resultCode":1,"uid":10,"sid":"s","userdata":{}})");
  EXPECT_TRUE(Api::cacheMailData.empty()) << "another account must not read them";
}

TEST_F(RepliesTest, ProgressIsAnnouncedOnceAndOnlyAfterTheQuestLesson) {
  const auto cleared = [](int quest) {
    return fmt::format(R"("valueupdatedquests":[{{"QuestID":{},"QuestStatus":{}}}])", quest,
                       static_cast<int>(UserQuestStatus::Clear));
  };
  const auto reached = [](int level) {
    return fmt::format(R"("valueUpdatedAchievements":[{{"AchievementGroupID":{},"ClearedLevel":{}}}])",
                       Data_Achievement::list().front()->GroupID, level);
  };
  UserInfoData& me = SignIn();
  EXPECT_FALSE(Announces(cleared(1)));
  me.SubScenario = static_cast<int>(SubScenarioType::QUEST);
  // Quest 1 was stored as cleared by the silent reply before, so it is no longer news once the
  // lesson is reached.
  EXPECT_FALSE(Announces(cleared(1)));
  EXPECT_TRUE(Announces(cleared(2)));
  EXPECT_FALSE(Announces(cleared(9999)));
  // Level 0 is no progress. Level 1 is, but only the first time it is reported.
  EXPECT_FALSE(Announces(reached(0)));
  EXPECT_TRUE(Announces(reached(1)));
  EXPECT_FALSE(Announces(reached(1)));
}

TEST_F(RepliesTest, TheLatestAdvanceNoticeIsShownWhenItIsDue) {
  const auto notice = [](int code, std::string_view message, std::string_view soon) {
    ApplyReply(RequestType::ReportShare,
               fmt::format(R"({{"resultCode":{},"stateMsg":"{}","time":"2027-03-01T12:00:00Z","soonTime":"{}",)"
                           R"("startTime":"2027-03-02T03:00:00","endTime":"2027-03-02T05:00:00"}})",
                           code, message, soon));
  };
  notice(1, "old", "2027-03-01T11:00:00Z");
  notice(1, "new", "2027-03-01T12:00:20Z");
  // A refused reply must not replace the waiting notice, and "new" has already replaced "old".
  notice(8, "closed", "2027-03-01T11:00:00Z");
  // The replies set the server's time to 12:00:00 and "new" is due at 12:00:20, so 19 seconds stay
  // quiet and 2 more bring it up.
  EXPECT_FALSE(SimulateUntil([] { return !toasts().empty(); }, 19));
  Simulate(2);
  EXPECT_THAT(toasts(), ElementsAre("new", "(3M 2D 3H ~ 3M 2D 5H)"));
  EXPECT_NEAR(SecondsBetween(*ParseDateTime("2027-03-01T12:00:00Z"), Api::serverTime()), 21, 0.1);
}

}  // namespace
}  // namespace pomble
