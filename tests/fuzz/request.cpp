// Feeds the server raw bodies, raw JSON, and well-formed requests of a signed-in veteran with hostile values.

#include <fuzzer/FuzzedDataProvider.h>

#include "model/protocol/RequestType.h"
#include "server/TestClient.h"

namespace pomble::server {
namespace {

// DrawParams sends all of these with every request, starting at 1 where no earlier step has set
// the key. The two spellings of tribeId are separate keys.
constexpr const char* kNumberKeys[] = {"areaid",
                                       "stageid",
                                       "selectfighter",
                                       "tribeId",
                                       "tribeID",
                                       "tierup",
                                       "winfighter",
                                       "winplayer",
                                       "itemid",
                                       "totemid",
                                       "mat1",
                                       "mat2",
                                       "mat3",
                                       "boxcount",
                                       "goodsid",
                                       "rewardquestid",
                                       "rewardAchievementID",
                                       "mainscenario",
                                       "subscenario",
                                       "country",
                                       "faithGroupID",
                                       "faithPart",
                                       "category",
                                       "shareType",
                                       "setchange",
                                       "otheruid",
                                       "platform"};
constexpr const char* kListKeys[] = {"totemlist", "miracle", "goodslist"};
constexpr const char* kTextKeys[] = {"getitem", "ingamestats",    "name",        "comment",        "couponcode",
                                     "product", "orderid",        "receipt",     "token",          "syncdata",
                                     "lang",    "beforeplatform", "beforetoken", "changeplatform", "changetoken"};
// Includes the largest signed 32-bit number and the one after it, the largest signed 64-bit
// number, an exponent form, a list where one number may be expected, and JSON of several shapes.
constexpr const char* kNastyValues[] = {"",
                                        "-1",
                                        "2147483647",
                                        "2147483648",
                                        "9223372036854775807",
                                        "1e9",
                                        "0,0",
                                        "{}",
                                        "[]",
                                        "'",
                                        R"({"1":100000000})",
                                        R"({"itemUseCounts":{"7":10000}})",
                                        R"({"id_token":5})",
                                        "com.quorbit.pomble.gem_6",
                                        "POMBLE",
                                        "GOOGLE"};

// Prints the action and the whole reply before aborting, since the saved fuzz input alone does not
// show which rule failed.
void Check(bool holds, const std::string& action, const nlohmann::json& reply) {
  if (holds) return;
  fmt::print(stderr, "{} answered {}\n", action, reply.dump());
  std::abort();
}

struct Target {
  Target() { client.Login("me"); }

  ServerOptions Options() {
    ServerOptions options = TestOptions(folder, Profile::Veteran);
    // The clock reads the member through this, so a change to now in Act reaches the server at
    // once. The Target must therefore stay where it was built.
    options.clock = [this] { return now; };
    return options;
  }

  /// Starts from values that most actions accept, so that one changed value reaches deep into the rules.
  static Params DrawParams(FuzzedDataProvider& input) {
    // Neither insert nor emplace replaces a key that is present, so what the fight report and the
    // invoice set here survives the defaults below. Only insert_or_assign in the loop overrides
    // it.
    Params params = FightReport(InvoiceParams("gem_0", "order"), 5);
    params.insert(
        {{"beforeplatform", "GUEST"}, {"beforetoken", "me"}, {"changeplatform", "GOOGLE"}, {"changetoken", "x"}});
    for (const char* key : kNumberKeys) params.emplace(key, 1);

    // Half the draws stay within 0 to 5, and the rest range up to 60.
    const auto smallNumber = [&] {
      return std::to_string(input.ConsumeIntegralInRange(0, input.ConsumeBool() ? 5 : 60));
    };
    // Uses up the rest of the input, so each input makes one request, and anything else that Act
    // needs must be drawn before this call. When a key is drawn twice, the later value wins.
    while (input.remaining_bytes() > 0) {
      // Kinds 0 and 1 change a number key, 2 writes a list, and 3 and 4 change a text key.
      const int kind = input.ConsumeIntegralInRange(0, 4);
      if (kind <= 1) {
        const char* key = input.PickValueInArray(kNumberKeys);
        params.insert_or_assign(key, kind == 0 ? smallNumber() : input.PickValueInArray(kNastyValues));
      } else if (kind == 2) {
        std::string list = smallNumber();
        // One number is already in the list, so its length comes to 1, 4, 5 or 15.
        for (int more = input.PickValueInArray({0, 3, 4, 14}); more > 0; --more) list += "," + smallNumber();
        params.insert_or_assign(input.PickValueInArray(kListKeys), list);
      } else {
        const char* key = input.PickValueInArray(kTextKeys);
        params.insert_or_assign(key,
                                kind == 3 ? input.PickValueInArray(kNastyValues) : input.ConsumeRandomLengthString());
      }
    }
    return params;
  }

  void Act(FuzzedDataProvider& input) {
    const std::string action(AllActions()[input.ConsumeIntegralInRange<std::size_t>(0, AllActions().size() - 1)].name);
    if (action == "logcallback") return;  // It would flood the terminal.
    // Time may also step back by up to 20 minutes. The steps add up over the whole run, because
    // now is not reset between inputs.
    now += std::chrono::minutes(input.ConsumeIntegralInRange(-20, 200));
    const nlohmann::json reply = client.SendRaw(action, DrawParams(input));
    const auto code = reply["resultCode"].get<ServerState>();
    // Any other code counts as a proper answer, even a refusal. These two mean that a hostile
    // value got past the rules or left the reply without a result.
    Check(code != ServerState::ServerFail && code != ServerState::None, action, reply);
    // The target serves the inputs that follow too, so it logs in again before they arrive.
    if (code == ServerState::OtherLogin) client.Login("me");
    for (const char* record : {"userdata", "userpvpdata"}) {
      // A reply without the record yields an empty object and checks nothing. Only numbers
      // directly in the record are tested, not those nested deeper.
      for (const auto& value : reply.value(record, nlohmann::json::object()))
        Check(!value.is_number() || value >= 0, action, reply);
    }
  }

  // The order of these members matters: building the server calls Options, which uses the folder
  // and hands out a clock over now, and the client needs the finished server.
  ScratchFolder folder;
  DateTime now = *ParseDateTime("2030-05-08T12:00:00Z");
  GameServer server{Options()};
  TestClient client{TestClient::Direct(server)};
};

}  // namespace
}  // namespace pomble::server

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Lives across inputs, so a request meets the player data that earlier ones left.
  static pomble::server::Target target;
  FuzzedDataProvider input(data, size);
  // Six of the eight draws go to Act. The two raw paths ignore the answer, so there only a crash
  // or a sanitizer report counts.
  switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0:
      target.server.HandleForm("data=" + input.ConsumeRemainingBytesAsString());
      break;
    case 1:
      target.server.Handle(input.ConsumeRemainingBytesAsString());
      break;
    default:
      target.Act(input);
  }
  return 0;
}
