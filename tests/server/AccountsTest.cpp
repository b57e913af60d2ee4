/*
 * Runs a game server with a test client to check what an account holds, who may act for it and
 * which input is refused. A test calls Start with a profile first, then sends actions through the
 * client and compares result codes or records. State logs in again, so it returns fresh data and
 * also replaces the client's session. Edit changes the stored player directly, for conditions that
 * would take long to reach by play. The TableSync test needs no server and works on the table
 * texts alone.
 */
#include <fstream>

#include "server/ServerTest.h"

namespace pomble::server {
namespace {

using Accounts = ServerTest;
using testing::ElementsAre;

// The sender proves itself with the GUEST identity "me" and names a GOOGLE token to link.
// keepTarget matters when that token already has an account: true switches the sender to that
// account, false moves the token to the sender's.
Params Link(const char* token, bool keepTarget) {
  return {{"beforeplatform", "GUEST"},
          {"beforetoken", "me"},
          {"changeplatform", "GOOGLE"},
          {"changetoken", token},
          {"setchange", keepTarget}};
}

TEST_F(Accounts, ANewAccountHasWhatTheLobbyNeeds) {
  Start(Profile::New);
  const ResLoginData login = State();
  EXPECT_GE(login.uid, 1000);
  EXPECT_EQ(login.userdata->Name, "");
  EXPECT_EQ(login.userdata->Level, 1);
  EXPECT_EQ(login.userdata->CreateDate, now);
  EXPECT_THAT(login.miracledeck->slots(), ElementsAre(7, 0, 0, 0, 0));
  // Stops the test here if the list is empty, because front() on the next line needs an element.
  ASSERT_EQ(login.leaguedata->size(), 1u);
  EXPECT_GE(login.leaguedata->front().fighterCount(), 2);
  EXPECT_EQ(login.userpvpdata->Tier, 1);
  // SelectTribe has to name a row that exists in the tribe table.
  EXPECT_TRUE(tables().tribe.Find(login.userpvpdata->SelectTribe));
  EXPECT_GT(login.pvpseasontime, now);
  EXPECT_EQ(login.currentrank, 0);
}

TEST_F(Accounts, TheTablesCanAffordTheTutorial) {
  Start(Profile::PastTutorial);
  const ResLoginData login = State();
  EXPECT_EQ(login.userdata->MainScenario, 35);
  EXPECT_EQ(login.userdata->Level, 2);
  EXPECT_GT(login.userdata->Follower, 10);
  EXPECT_EQ(login.areadata->front().LeagueID, 2);
  // The three indexed reads below rely on this size.
  ASSERT_EQ(login.totemdata->size(), 4u);
  const auto& totems = *login.totemdata;
  EXPECT_TRUE(FindTotemSet(tables(), totems[0].TotemID, totems[1].TotemID, totems[2].TotemID));
}

TEST_F(Accounts, AVeteranHasEverythingOpenAndDecksThatTheRulesAllow) {
  Start(Profile::Veteran);
  const ResLoginData login = State();
  EXPECT_EQ(login.leaguedata->size(), 20u);
  EXPECT_EQ(login.totemdeck->GetFloorCount(), 5);
  // The decks from the login are sent back through the equip actions, so they must pass the same
  // rules as a deck chosen by a player.
  EXPECT_EQ(client.Try("equiptotem", {{"totemlist", Joined(login.totemdeck->slots())}}), Success);
  EXPECT_EQ(client.Try("equipmiracle", {{"miracle", Joined(login.miracledeck->slots())}}), Success);
  EXPECT_TRUE(login.noticedata->empty());
}

TEST_F(Accounts, OnlyTheLatestSessionOfTheRightAccountIsServed) {
  Start(Profile::New);
  // The copy keeps the old session id. State then logs in anew, which makes the copy the outdated
  // session and earns it OtherLogin.
  TestClient replaced = client;
  State();
  EXPECT_EQ(replaced.Try("getsummary"), OtherLogin);

  TestClient stranger = NewClient();
  EXPECT_EQ(stranger.Try("getAllQuest"), WrongRequest);
  stranger.Login("stranger");
  // Pairs the stranger's own valid session with another account's uid. The answer is WrongRequest,
  // and the real owner's session still works afterwards.
  stranger.uid = client.uid;
  EXPECT_EQ(stranger.Try("getsummary"), WrongRequest);
  EXPECT_EQ(client.Try("getsummary"), Success);
}

TEST_F(Accounts, NoTokenOrSessionIdIsStoredInTheClear) {
  Start(Profile::New);
  client.Login("very-secret-token");
  // Ends the server before its database file is read from disk.
  server.reset();
  std::ifstream file(folder.path / Database::kFileName);
  const std::string bytes(std::istreambuf_iterator<char>(file), {});
  // Guards the two checks below: with an empty or unreadable file they would pass without proving
  // anything.
  ASSERT_NE(bytes.find("CoinBoxLevel"), std::string::npos);
  EXPECT_EQ(bytes.find("very-secret-token"), std::string::npos);
  EXPECT_EQ(bytes.find(client.sid), std::string::npos);
}

TEST_F(Accounts, WhatAClientLogsIsOneShortLineWithoutItsSecrets) {
  Start(Profile::New);
  testing::internal::CaptureStderr();
  client.Send("logcallback", {{"log", "sid " + client.sid + "\n" + std::string(5000, 'x')}});
  const std::string log = testing::internal::GetCapturedStderr();
  // The session id is masked and the line break arrives as a backslash and an n, so one message
  // cannot spread over several log lines. The 5000 letters must also be cut to keep the log under
  // 1000 bytes.
  EXPECT_THAT(log, testing::HasSubstr("sid ***\\nx"));
  EXPECT_LT(log.size(), 1000u);
}

TEST_F(Accounts, LinkingAttachesSwitchesOrMovesAnIdentity) {
  Start(Profile::New);
  TestClient other = NewClient();
  // The identity inside this JSON token is its id_token: the plain token "taken" reaches the same
  // account below.
  const auto otherID = other.Login(R"({"id_token":"taken","state":"x"})", 2).uid;

  EXPECT_EQ(client.Try("getuserinfo", {{"beforeplatform", "GOOGLE"}, {"beforetoken", "fresh"}}), UserDataNotFound);
  // A token counts only together with its platform, so "taken" is unknown under GUEST.
  EXPECT_EQ(client.Try("getuserinfo", {{"beforeplatform", "GUEST"}, {"beforetoken", "taken"}}), UserDataNotFound);
  EXPECT_EQ(client.Send("getuserinfo", {{"beforeplatform", "GOOGLE"}, {"beforetoken", "taken"}}).userdata->UserID,
            otherID);
  EXPECT_EQ(other.Try("accountlink", Link("fresh", true)), UserDataNotFound) << "not the sender's own identity";

  // Switching answers with the other account's uid and leaves both accounts' identities as they
  // were, hence the single linked platform two lines down.
  EXPECT_EQ(client.Send("accountlink", Link("taken", true)).uid, otherID);
  EXPECT_EQ(other.Login("taken", 2).uid, otherID);
  EXPECT_THAT(*State().linkedplatform, ElementsAre(1));

  client.Send("accountlink", Link("fresh", true));
  // Without keepTarget the token moves to the sender. Both GOOGLE tokens now lead to the client's
  // account, yet platform 2 is listed once.
  client.Send("accountlink", Link("taken", false));
  EXPECT_THAT(*State().linkedplatform, ElementsAre(1, 2));
  EXPECT_EQ(other.Login("fresh", 2).uid, client.uid);
  EXPECT_EQ(other.Login("taken", 2).uid, client.uid);
}

TEST_F(Accounts, NamesAndCommentsAreCheckedAndCostGemsOnlyToChange) {
  Start(Profile::New);
  std::string longest;
  // Each of these syllables takes three bytes in UTF-8, so the name passes only if the limit
  // counts characters and not bytes.
  for (int i = 0; i < Config(ConfigType::MAX_NICKNAME); ++i) longest += "가";
  for (const std::string& name : {std::string(), longest + "a", std::string("two words"), std::string("<b>"),
                                  std::string("ㄱㄴ"), std::string("a\nb"), std::string("ab\u2028c")}) {
    ExpectRefused(WrongNickName, "changename", {{"name", name}});
  }
  ExpectRefused(WrongNickName, "changecomment", {{"comment", std::string(Config(ConfigType::MAX_COMMENT) + 1, 'a')}});

  // With no gems left, any change that costs something must fail, which shows that the first name,
  // the same name again and the first comment are free.
  Edit([](Player& player) { player.user().Gem = 0; });
  EXPECT_EQ(client.Send("changename", {{"name", longest}}).userdata->Name, longest);
  EXPECT_EQ(client.Try("changename", {{"name", longest}}), Success);
  EXPECT_EQ(client.Try("changecomment", {{"comment", "I <3 <size=99>totems"}}), Success);
  ExpectRefused(NeedGem, "changename", {{"name", "Other"}});
  ExpectRefused(NeedGem, "changecomment", {{"comment", "Other"}});
}

TEST_F(Accounts, StoryProgressNeverGoesBackAndTheTutorialPaysOnce) {
  Start(Profile::New);
  const int gems = User().Gem;
  // The highest step stays: 36 is kept when 9 and 35 follow. Sub-scenario flags are combined
  // instead, so 5 and 3 (binary 101 and 011) give 7.
  for (const int step : {36, 9, 35}) client.Send("savemainscenario", {{"mainscenario", step}});
  for (const int flags : {5, 3}) client.Send("savesubscenario", {{"subscenario", flags}});
  const UserInfoRecord user = User();
  EXPECT_EQ(user.MainScenario, 36);
  EXPECT_EQ(user.SubScenario, 7);
  EXPECT_EQ(user.Gem, gems + Config(ConfigType::TUTORIAL_COMPLETE_REWARD));
}

TEST(TableSync, SendsOnlyTheTablesThatChanged) {
  TableTexts texts = ReadTableFolder("assets/tables");
  const ResSyncData first = TableSync(texts).ChangesSince("[]");
  EXPECT_THAT(first.tables, testing::Each(testing::EndsWith("\n")));

  // One extra line break changes the content of a single table. Given the first reply's timestamp,
  // the second reply must fill that table's key and leave the others empty.
  texts[TableType::TribeFavorability] += "\n";
  nlohmann::json second = ToJson(TableSync(texts).ChangesSince(first.timestamp));
  EXPECT_NE(second["timestamp"], first.timestamp);
  for (const TableInfo& table : kTableInfos) {
    EXPECT_EQ(second[table.replyKey] != "", table.type == TableType::TribeFavorability) << table.replyKey;
  }
}

TEST_F(Accounts, MalformedValuesAreRefused) {
  Start(Profile::Veteran);
  const auto totem = std::to_string(GiveTotem(1, TotemType::Body));
  // 4294967297 is 2^32 + 1 and would turn into the valid item 1 if cut to 32 bits. The last number
  // does not even fit 64 bits.
  for (const char* number : {"", "-1", "1.5", "1x", " 1", "x", "4294967297", "99999999999999999999"}) {
    ExpectRefused(WrongRequest, "upgradeitem", {{"itemid", number}});
  }
  // In turn: the same totem twice, a trailing comma, a negative id, an id the player lacks, and an
  // empty list.
  for (const std::string& list : {totem + "," + totem, totem + ",", totem + ",-1", totem + ",999999", std::string()}) {
    ExpectRefused(WrongRequest, "selltotem", {{"totemlist", list}});
  }
  // Opens a stage so that endplay has something to end and the coins are what is wrong with it.
  client.Send("startplay", StartParams(1, 1));
  // "1" and "01" are different JSON keys for the same number, so they count as a duplicate.
  for (const char* coins : {R"({"1":-5})", R"({"1":1e30})", R"({"1":"5"})", R"({"1":5,"01":5})", "[]", ""}) {
    Params params = EndParams(1, 1);
    params.at("getitem") = coins;
    ExpectRefused(WrongRequest, "endplay", params);
  }
  ExpectRefused(WrongRequest, "nosuchaction");
  ExpectRefused(WrongRequest, "login", {{"platform", 1}, {"token", ""}});
}

}  // namespace
}  // namespace pomble::server
