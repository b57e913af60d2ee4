/*
 * Tests the server as a network service: real HTTP requests, broken or endless ones, and starts
 * that must fail. Each test gets its own scratch folder, and clients ask the server for its port.
 * TestClient speaks the proper protocol, httplib sends hand-made requests with encrypted or
 * spoiled data, and RawConnection writes plain bytes to a socket. The failing starts go through
 * ExpectStartError, which looks for telling words in the message.
 */
#include <gmock/gmock.h>

#include <deque>
#include <fstream>
#include <thread>

#include "model/protocol/RequestType.h"
#include "server/LocalServer.h"
#include "server/TestClient.h"

namespace pomble::server {
namespace {

using nlohmann::json;

// Reads the file byte for byte. A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

void ExpectStartError(const ServerOptions& options, const char* words) {
  EXPECT_THAT([&] { LocalServer server(options); }, testing::ThrowsMessage<StartError>(testing::HasSubstr(words)));
}

/// A client that speaks no proper HTTP.
class RawConnection {
 public:
  // The socket already exists here, because its member initializer runs before this body. A failed
  // connection is recorded with EXPECT_EQ, since ASSERT_EQ cannot be used in a constructor.
  explicit RawConnection(int port) {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  // The object owns its socket, and a copy would close the same descriptor a second time.
  RawConnection(const RawConnection&) = delete;
  ~RawConnection() { close(socket_); }

  /// False once the server has hung up.
  bool Send(std::string_view bytes) { return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

TEST(LocalServer, AnswersEveryActionOverHttp) {
  const ScratchFolder folder;
  LocalServer server(TestOptions(folder));
  TestClient client(TestClient::OverHttp(server.port()));
  client.Login("me");
  // Changes the stored account, so the data from the first login is out of date and a second login
  // fetches the veteran's totems and quests.
  server.MakeVeteran(client.uid);
  const ResLoginData login = client.Login("me");
  // Counts from the end of the list, so 0 is the last totem. Totems 0 to 3 go into the merge below
  // and 4 is sold, because the sale needs one that the merge has not touched.
  const auto totem = [&](int fromEnd) { return login.totemdata->rbegin()[fromEnd].ID; };
  const auto tables = GameTables::FromFolder("assets/tables");
  const int boxMats = tables.totembox.first()->MinMat;

  // Login does not pass through play, so it is entered by hand.
  std::set<std::string> answered = {"login"};
  // Sends one action, expects success and a time ending in Z, and notes the action's name for the
  // complete check at the end.
  const auto play = [&](const std::string& action, const Params& params = {}) {
    const json reply = client.SendRaw(action, params);
    EXPECT_EQ(reply["resultCode"], static_cast<int>(ServerState::Success)) << action;
    EXPECT_THAT(reply["time"].get<std::string>(), testing::EndsWith("Z"));
    answered.insert(action);
    return reply;
  };
  const Params stage = {{"areaid", 1}, {"stageid", 1}};

  play("syncdata", {{"syncdata", "[]"}});
  // The order matters: getmatchuser has to find an opponent before startplaypvp, and the fight
  // started here is ended by endplaypvp below.
  for (const char* action : {"getsummary", "noticelist", "getcoinbox", "upgradecoinbox", "upgradeinven",
                             "saveadsviewcount", "getAllQuest", "getmatchuser", "refreshmatchuser", "startplaypvp"})
    play(action);
  play("endplaypvp", EndPvPParams(true));
  for (const char* action : {"checkabandonpvp", "buypvptoken", "checkpvptierupreward", "checkpvpseasonreward"})
    play(action);
  for (const char* action : {"updatefighterinfo", "updatefighterinfotuto", "refreshfigterinfo"}) play(action, stage);
  play("startplay", StartParams(1, 1));
  play("endplay", EndParams(1, 1));
  play("resetstagetime", stage);
  // Two actions can collect an opened box, so the cycle of creating, opening and collecting runs
  // once for each.
  for (const char* open : {"gettotembox", "gettotemboxtuto"}) {
    play("createtotembox", {{"mat1", boxMats}, {"mat2", 0}, {"mat3", 0}, {"boxcount", 1}});
    play("fastopentotembox");
    play(open);
  }
  play("upgradetotem", {{"totemid", totem(0)}});
  play("refreshtotemability", {{"totemid", totem(0)}});
  play("mergetotem", {{"totemlist", fmt::format("{},{},{},{}", totem(0), totem(1), totem(2), totem(3))}});
  play("selltotem", {{"totemlist", totem(4)}});
  play("equiptotem", {{"totemlist", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"}});
  play("upgradeitem", {{"itemid", 1}});
  play("equipmiracle", {{"miracle", "7,1,0,0,0"}});
  play("changename", {{"name", "토템왕"}});
  // Plus and percent signs have a meaning of their own in form data, and the emoji takes four
  // bytes in UTF-8, so this text shows whether the encoding survives the trip.
  play("changecomment", {{"comment", "Hi + bye / 100% 🙂"}});
  play("savemainscenario", {{"mainscenario", 58}});
  play("savesubscenario", {{"subscenario", 1}});
  play("logcallback", {{"log", "hello"}});
  play("viewads", {{"itemid", 1}});
  play("reportShare", {{"shareType", 1}});
  play("updategoodsinfo", {{"goodslist", ""}});
  play("buygoods", {{"goodsid", 2}});
  play("invoice", InvoiceParams("gem_0", "order"));
  play("usecoupon", {{"couponcode", "POMBLE"}});
  play("buyfaith", {{"faithGroupID", 1}, {"faithPart", 0}});
  // Claims just the quests whose CompleteType is UseGem and passes over the others.
  for (const auto& quest : *login.userquest) {
    if (tables.quest.Find(quest.QuestID)->CompleteType != QuestCompleteType::UseGem) continue;
    play("getquestreward", {{"rewardquestid", quest.QuestID}});
  }
  play("getachievementreward", {{"rewardAchievementID", tables.achievement.first()->AchievementID}});
  play("rewardFighterCollection", {{"tribeID", 1}});
  play("rewardTotemCollection", {{"category", tables.totem.first()->Category}});
  play("equiptribe", {{"tribeId", 2}});
  play("getranklist", {{"country", 0}});
  play("getarounduserlist", {{"country", 2}});
  play("getuserinfosetdata", {{"otheruid", client.uid}});
  play("getuserinfo", {{"beforeplatform", "GUEST"}, {"beforetoken", "me"}});
  const json last = play("accountlink", {{"beforeplatform", "GUEST"},
                                         {"beforetoken", "me"},
                                         {"changeplatform", "FACEBOOK"},
                                         {"changetoken", "new"},
                                         {"setchange", 1}});

  // The identity linked last must lead to the same account: a login with it returns the same user
  // data as the link did.
  EXPECT_EQ(last["userdata"], client.LoginRaw("new", 4)["userdata"]);
  // Pins the number of actions. A new action needs this number raised and a play call above; the
  // loop then names any action that was left out.
  EXPECT_EQ(AllActions().size(), 56u);
  for (const ActionName& action : AllActions()) EXPECT_TRUE(answered.contains(std::string(action.name))) << action.name;
}

TEST(LocalServer, TurnsAwayWhatIsNoRequest) {
  const ScratchFolder folder;
  const LocalServer server(TestOptions(folder));
  httplib::Client http("127.0.0.1", server.port());
  const auto status = [&](const std::string& data) {
    return http.Post("/game/action", httplib::Params{{"data", data}})->status;
  };
  // Builds a properly encrypted request with a body of at least the given size; encryption and
  // encoding make it longer still.
  const auto padded = [](std::size_t size) {
    return Cipher().EncryptString(json{{"pad", std::string(size, 'a')}}.dump());
  };

  EXPECT_EQ(status(padded(16'000)), 200) << "above the HTTP library's own limit for forms";
  EXPECT_EQ(status(padded(32'000)), 413);
  EXPECT_EQ(status("not base64"), 400);
  // Encrypted in the right form but under another key, so the server cannot read it.
  EXPECT_EQ(status(Cipher("AnotherKey!").EncryptString("{}")), 400);
  // The padded object above has no uid and gets 200, so it is the uid in this one that is turned
  // away.
  EXPECT_EQ(status(Cipher().EncryptString(R"({"uid":5})")), 400);
  // Deep nesting could exhaust the stack of a recursive parser. The 18,000 characters stay below
  // the size that earned 413, so 400 is the answer to the content.
  EXPECT_EQ(status(Cipher().EncryptString(std::string(9'000, '[') + std::string(9'000, ']'))), 400);
  EXPECT_EQ(http.Post("/game/action", httplib::MultipartFormDataItems{{"data", "x"}})->status, 400);
  EXPECT_EQ(http.Get("/game/action")->status, 404);
}

TEST(LocalServer, HangsUpOnARequestWithoutEndAndServesOthersMeanwhile) {
  const ScratchFolder folder;
  const LocalServer server(TestOptions(folder));
  // Sends the piece up to 200 times and reports whether the server hung up. Several tries are
  // needed because a send can still succeed just after the other side has closed.
  const auto isCutOff = [](RawConnection& connection, const std::string& piece, std::chrono::milliseconds pause) {
    for (int i = 0; i < 200; ++i) {
      if (!connection.Send(piece)) return true;
      std::this_thread::sleep_for(pause);
    }
    return false;
  };
  RawConnection flood(server.port());
  // Without pauses this offers up to 200 times 262,144 bytes, which is 50 MiB, and the server has
  // to hang up before taking it all.
  EXPECT_TRUE(isCutOff(flood, std::string(1 << 18, 'a'), {}));

  RawConnection trickle(server.port());
  // A deque builds its elements in place and leaves them there, which suits a type that can be
  // neither copied nor moved.
  std::deque<RawConnection> idle;
  for (int i = 0; i < 8; ++i) idle.emplace_back(server.port());
  // The trickling and the eight idle connections are all open now, and a normal login must still
  // get its answer.
  EXPECT_TRUE(TestClient(TestClient::OverHttp(server.port())).Login("me").userdata);
  // One byte every 100 milliseconds keeps the connection active for up to 20 seconds, so a limit
  // on silence alone would not end it.
  EXPECT_TRUE(isCutOff(trickle, "a", std::chrono::milliseconds(100)));
}

TEST(LocalServer, SendsAReplyWholeAndOnceWhateverRangesAreAskedFor) {
  const ScratchFolder folder;
  const LocalServer server(TestOptions(folder));
  // The overlapping ranges would make a server that honours them send pieces or repeats, and such
  // a body would not decrypt.
  const auto reply = httplib::Client("127.0.0.1", server.port())
                         .Post("/game/action", httplib::Headers{{"Range", "bytes=0-,0-,9000-9999"}},
                               httplib::Params{{"data", Cipher().EncryptString("{}")}});
  ASSERT_TRUE(reply);
  EXPECT_TRUE(Cipher().DecryptString(reply->body));
}

TEST(LocalServer, SharesNeitherItsFolderNorItsPort) {
  const ScratchFolder folder, otherFolder;
  const LocalServer first(TestOptions(folder));
  ExpectStartError(TestOptions(folder), "already running");
  // Uses a folder of its own, so that the port is the one thing in conflict.
  ServerOptions samePort = TestOptions(otherFolder);
  samePort.port = first.port();
  ExpectStartError(samePort, "cannot listen");
}

TEST(LocalServer, LeavesADatabaseThatItCannotUseUntouched) {
  using Spoil = std::function<void(const std::string& file)>;
  // Pairs the words expected in the error with a way to spoil the file: a version number of 99, a
  // foreign application id, plain text, 4096 bytes overwritten from offset 12,288, and a cut to
  // 8192 bytes.
  const std::pair<const char*, Spoil> cases[] = {
      {"newer", [](auto& file) { SQLite::Database(file, SQLite::OPEN_READWRITE).exec("PRAGMA user_version = 99"); }},
      {"not this game's",
       [](auto& file) { SQLite::Database(file, SQLite::OPEN_READWRITE).exec("PRAGMA application_id = 0"); }},
      {"damaged", [](auto& file) { std::ofstream(file) << "These are my shopping notes, not a database."; }},
      {"damaged", [](auto& file) { std::fstream(file).seekp(3 * 4096) << std::string(4096, 'x'); }},
      {"damaged", [](auto& file) { std::filesystem::resize_file(file, 2 * 4096); }},
  };
  for (const auto& [words, spoil] : cases) {
    const ScratchFolder folder;
    const std::string file = folder.path / Database::kFileName;
    // Creates a fresh database and closes it at once, since the temporary object ends with the
    // statement. The file can then be spoiled with nothing holding it open.
    Database{folder.path};
    spoil(file);
    const std::string before = ReadFile(file);
    ExpectStartError(TestOptions(folder), words);
    // Compares with == inside EXPECT_TRUE so that a failure does not print two whole binary files.
    EXPECT_TRUE(ReadFile(file) == before) << words;
  }
}

}  // namespace
}  // namespace pomble::server
