/*
 * Checks how requests are written, queued, resent and given up, first against scripted replies and
 * then against a real server that can be stopped. A call puts a request in line, simulated time
 * carries it out, and the callback notes the result in a list that the test compares at the end.
 * An unusable reply or a lost request counts as a failed attempt; after the first attempt and
 * three resends the player is asked whether to retry. The fault hook and the rank caches are
 * static, so tests that depend on them set them first.
 */
#include "game/battle/IngameStatistics.h"
#include "game/net/NetTest.h"
#include "game/net/ScriptedServer.h"
#include "game/state/UserTotemDeckData.h"
#include "game/ui/ModuleLoading.h"

namespace pomble {
namespace {

using enum ServerState;
using testing::ElementsAre;
using testing::IsEmpty;
using Api = APIConnecter;

class TransportTest : public NetTest {
 protected:
  // As a member it is in place before the test body runs, so the first request of a test already
  // meets it.
  ScriptedServer server;
};

// Compares whole bodies as text, so the order of the members and the quotes around numbers count
// as well. The calls are made back to back and must arrive in the same order.
TEST_F(TransportTest, WritesBodiesToTheLetter) {
  const auto deck = MakeShared<UserTotemDeckData>();
  deck->Body1 = 5;
  const std::string receipt = R"({"product_id":"com.quorbit.pomble.pack_0","purchase_token":"t","order_id":"o"})";
  Api::ChangeName("폼블\"\n", nullptr);
  Api::StartPlay(2, 3, 4, 5, 1, nullptr);
  // The order of the arguments is not that of the body: 1, 2, -1, 4, 3 become area 1, stage 2,
  // winner -1, tribe 4 and grade 3, with the grade written before the tribe.
  Api::EndPlay(1, 2, -1, 4, 3, "{}", {{{"101", 2}}, 42.1f}, nullptr);
  Api::EndPlayPvP(1, "", "Zed", {{}, 12}, nullptr);
  // The second id does not fit in 32 bits, so it would come out changed if ids were narrowed on
  // the way.
  Api::SellTotem({12, 5'000'000'000}, nullptr);
  Api::EquipTotem(deck, nullptr);
  Api::AccountLink("GUEST", "a", "GOOGLE", "b", false, nullptr);
  Api::Invoice(receipt, nullptr);
  Api::EquipTribe(7, nullptr);
  Api::SendLog("x");
  Simulate(0.5f);

  const auto body = [](std::string_view action, std::string_view members) {
    // Doubled braces are literal ones in a format string; the single pairs take the action and the
    // remaining members.
    return fmt::format(R"({{"action":"{}","uid":"0","sid":"0","mainVer":"1","subVer":"0","lang":"US",{}}})", action,
                       members);
  };
  EXPECT_THAT(
      server.requests(),
      ElementsAre(body("changename", R"("name":"폼블\"\n")"),
                  body("startplay", R"("selectfighter":"2","areaid":"3","tribeId":"5","stageid":"4","tierup":"1")"),
                  body("endplay", R"("areaid":"1","stageid":"2","winfighter":"-1","getitem":"{}",)"
                                  R"("ingamestats":"{\"itemUseCounts\":{\"101\":2},\"playTimeSeconds\":42.1}",)"
                                  R"("grade":"3","tribeId":"4")"),
                  body("endplaypvp", R"("winplayer":"1","getitem":"","enemyname":"Zed",)"
                                     R"("ingamestats":"{\"itemUseCounts\":{},\"playTimeSeconds\":12.0}")"),
                  body("selltotem", R"("totemlist":"12,5000000000")"),
                  body("equiptotem", R"("totemlist":"5,0,0,0,0,0,0,0,0,0,0,0,0,0,0")"),
                  body("accountlink", R"("beforeplatform":"GUEST","beforetoken":"a",)"
                                      R"("changeplatform":"GOOGLE","changetoken":"b","setchange":"0")"),
                  body("invoice", R"("store":"1","receipt":"t","currency":"USD",)"
                                  R"("product":"com.quorbit.pomble.pack_0","price":"1.99","orderid":"o")"),
                  body("equiptribe", R"("tribeId":"7")"), body("logcallback", R"("log":"x")")));
}

// The first reply belongs to a caller that is destroyed before it arrives. Its callback must not
// run, yet the coins in the reply are still stored, and the two later requests get their answers
// in order.
TEST_F(TransportTest, RepliesComeLaterInOrderAndOutliveTheirCaller) {
  const auto caller = Node::Create("caller");
  server.Reply(R"({"resultCode":1,"userdata":{"Coin":7}})");
  server.Reply(NeedGem);
  server.Reply(NeedCoin);
  Api::GetCoin({caller, [](ServerState) { ADD_FAILURE(); }});
  Api::UpgradeInven(Noting());
  Api::UpgradeCoinBox(Noting());
  caller->Destroy();
  // Nothing has been simulated yet, so this shows that no callback runs inside the call that made
  // the request.
  EXPECT_THAT(answers, IsEmpty());

  Simulate(0.2f);
  EXPECT_THAT(answers, ElementsAre(NeedGem, NeedCoin));
  EXPECT_EQ(UserInfoData::me()->Coin, 7);
}

// Three kinds of unusable reply follow each other: an error status with a good body, text that is
// not JSON, and JSON with a member of the wrong type. The coins stay at 1, so nothing of a
// rejected reply may be applied, not even the part that could be read.
TEST_F(TransportTest, UnusableRepliesAreFailedAttemptsAndShareOneCounter) {
  SignIn().Coin = 1;
  server.Reply(R"({"resultCode":1,"userdata":{"Coin":2}})", 500);
  server.ReplyRaw("<html>captive portal</html>");
  server.Reply(R"({"resultCode":1,"userdata":{"Coin":2},"totemdata":"none"})");
  Api::GetCoin(Noting());
  // The third resend falls between second 29 and second 31, so the request is still waiting at the
  // first check and answered at the second.
  Simulate(29);
  EXPECT_TRUE(Api::WaitForResponseNow());
  EXPECT_THAT(answers, IsEmpty());
  Simulate(2);
  EXPECT_THAT(answers, ElementsAre(Success));
  EXPECT_EQ(UserInfoData::me()->Coin, 1);
  EXPECT_FALSE(Api::WaitForResponseNow());

  // The success did not give the three resends back.
  server.Reply("[]");
  Api::GetCoin(Noting());
  Simulate(0.1f);
  EXPECT_TRUE(isAsking());
}

// Two requests wait while the network loses whatever is sent. The back key must not count as an
// answer; only the No drops them, and then listeners hear of both, no callback runs and the cover
// is lifted.
TEST_F(TransportTest, DecliningTheRetryDropsEveryWaitingRequestAndSaysSo) {
  std::vector<RequestType> dropped;
  Api::onRequestDropped.Add(Unowned([&](RequestType type) { dropped.push_back(type); }));
  Http::SetFaultHook([](auto, auto) { return Http::Fault{.loss = Http::Fault::Loss::Request}; });
  ModuleLoading::Show();
  Api::GetSummary(Noting());
  Api::CheckAbandonPvP(Noting());
  Simulate(80);
  PressKey(Key::Escape);
  Answer("btnNo");

  EXPECT_THAT(dropped, testing::UnorderedElementsAre(RequestType::GetSummary, RequestType::CheckAbandonPvP));
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_FALSE(ModuleLoading::isShow());
  EXPECT_FALSE(Api::WaitForResponseNow());
}

TEST_F(TransportTest, ARequestIsNotForgottenWhenAnotherMessageTakesThePlaceOfItsQuestion) {
  // Four errors use up the first attempt and its three resends, which brings the retry question.
  for (int attempt = 0; attempt < 4; ++attempt) server.Reply("", 500);
  Api::GetSummary(Noting());
  ASSERT_TRUE(SimulateUntil(isAsking, 40));
  // This message replaces the retry question. Answering it must still set the waiting request
  // going again, or its callback would stay silent for good.
  Api::CommonFail(WrongNickName);
  Simulate(0.5f);
  Answer("btnYes");
  EXPECT_THAT(answers, ElementsAre(Success));
}

TEST_F(TransportTest, RetryAfterAServerFailureResendsTheRefusedRequestOnly) {
  server.Reply(ServerFail);
  Api::GetSummary(WhileBusy(nullptr));
  Api::CheckAbandonPvP(nullptr);
  Simulate(0.2f);
  Answer("btnYes");
  // The second request had gone through by itself, so the retry adds one more getsummary and no
  // other action.
  EXPECT_THAT(server.actions(), ElementsAre("getsummary", "checkabandonpvp", "getsummary"));

  // A code that a screen raised by itself has no request behind it.
  Api::CommonFail(NeedFaithToken);
  Answer("btnYes");
  EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(TransportTest, RankListsAreCachedForAMinuteOrUntilAFightEnds) {
  // The caches are static and could still hold a list from another test, which would make the
  // first lookup free.
  Api::cacheRankData = Api::cacheRankData_local = nullptr;
  // Tells whether a lookup reached the server by comparing the number of requests before and after
  // it.
  const auto costsARequest = [this](Country country) {
    const size_t before = server.requests().size();
    EXPECT_EQ(Call(Api::GetRankList, country), Success);
    return server.requests().size() > before;
  };
  server.Reply(R"({"resultCode":1,"ranklist":[{"uid":5},{"uid":6}]})");
  EXPECT_TRUE(costsARequest(Country::None));
  // The rows are numbered from zero in the order of the reply, so the second one gets 1.
  EXPECT_EQ(Api::cacheRankData->ranklist.at(1).cellNum, 1);
  EXPECT_FALSE(costsARequest(Country::None));
  server.Reply(R"({"resultCode":1,"country":3})");
  EXPECT_TRUE(costsARequest(Country::JP));
  // One second more than the minute for which a list is kept.
  Simulate(61);
  EXPECT_TRUE(costsARequest(Country::None));
  Call(Api::EndPlayPvP, 1, "", "", IngameStatistics{});
  // The list was fetched just above and is still fresh, so this request can only be due to the
  // fight that ended.
  EXPECT_TRUE(costsARequest(Country::None));
}

using RealTransportTest = NetTest;

TEST_F(RealTransportTest, OffersARetryWhileTheServerIsStoppedAndCompletesOnceWhenItIsBack) {
  StartRealServer();
  ASSERT_EQ(LogIn(), Success);
  const int level = UserInfoData::me()->CoinBoxLevel;
  realServer.reset();
  int attempts = 0;
  // The comma expression counts the attempt and then returns an empty fault, so the hook itself
  // loses nothing.
  Http::SetFaultHook([&](auto, auto) { return ++attempts, Http::Fault{}; });

  answers.clear();
  Api::UpgradeCoinBox(Noting());
  ASSERT_TRUE(SimulateUntil(isAsking, 40));
  EXPECT_EQ(attempts, 4);
  EXPECT_EQ(question(), ModuleText::GetLocal(20));

  StartRealServer();
  Answer("btnYes");
  // Leaves time for a stray resend, which would show as a sixth attempt, a second answer or one
  // level too many.
  Simulate(30);
  EXPECT_THAT(answers, ElementsAre(Success));
  EXPECT_EQ(attempts, 5);
  EXPECT_EQ(UserInfoData::me()->CoinBoxLevel, level + 1);
}

// The save is lost while kim is signed in, and the hook is removed so that lee can log in. The
// eleven seconds reach past the time of the resend, which must not put kim's data into lee's
// session.
TEST_F(RealTransportTest, AResendDoesNotBringTheLastAccountIntoTheNextSession) {
  StartRealServer();
  ASSERT_EQ(LogIn("kim"), Success);
  Http::SetFaultHook([](auto, auto) { return Http::Fault{.loss = Http::Fault::Loss::Request}; });
  Api::SaveSubScenario(1, nullptr);
  Http::SetFaultHook(nullptr);
  ASSERT_EQ(LogIn("lee"), Success);
  Simulate(11);
  EXPECT_EQ(UserInfoData::me()->UserID, Api::uid);
  EXPECT_FALSE(Api::WaitForResponseNow());
}

TEST_F(RealTransportTest, SyncFetchesEverythingAgainWhenACachedTableIsLost) {
  StartRealServer();
  ASSERT_EQ(Call(Api::SyncData, LoginPlatform::Guest, "kim"), Success);
  // Removes the file alone, so the tables in memory and their timestamp say nothing of the loss.
  std::filesystem::remove(DataManager::GetFilePath(TableType::League));
  EXPECT_EQ(Call(Api::SyncData, LoginPlatform::Guest, "kim"), Success);
  EXPECT_TRUE(std::filesystem::exists(DataManager::GetFilePath(TableType::League)));
}

}  // namespace
}  // namespace pomble
