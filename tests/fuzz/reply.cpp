// Feeds the client raw replies, and well-formed ones with hostile values. One that it rejects must change nothing.

#include <fuzzer/FuzzedDataProvider.h>

#include "engine/app/Engine.h"
#include "engine/io/KeyValueStore.h"
#include "game/data/DataManager.h"
#include "game/net/APIConnecter.h"
#include "game/net/NetworkUtil.h"
#include "game/net/ResultHandlers.h"
#include "game/state/PlayerState.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserQuestData.h"
#include "game/state/UserTotemData.h"
#include "model/Json.h"
#include "model/protocol/Responses.h"

namespace pomble {
namespace {

constexpr const char* kDates[] = {"0001-01-01T00:00:00Z", "2027-03-01T09:00:00Z", "9999-12-31T23:59:59Z"};

// Chooses by type at compile time and walks down through structs and lists, so a new response
// field is covered as soon as ForEachField visits it. A list gets at most three entries, which
// keeps replies small.
template <class T>
void Fill(FuzzedDataProvider& input, T& value) {
  if constexpr (HasFields<T>) {
    ForEachField(value, [&](std::string_view, auto& member) { Fill(input, member); });
  } else if constexpr (detail::kIsA<T, std::optional>) {
    if (input.ConsumeBool()) Fill(input, value = typename T::value_type{});
  } else if constexpr (detail::kIsA<T, std::vector>) {
    for (int left = input.ConsumeIntegralInRange(0, 3); left > 0; --left) Fill(input, value.emplace_back());
  } else if constexpr (std::is_same_v<T, DateTime>) {
    value = ParseDateTime(input.PickValueInArray(kDates)).value_or(DateTime{});
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = input.ConsumeRandomLengthString(4);
  } else {
    // Numbers and enums alike come through this cast, so an enum can hold a value that none of its
    // names has.
    value = static_cast<T>(input.PickValueInArray({0, 1, 2, 3, 7, 113, -1, INT_MAX, INT_MIN}));
  }
}

template <class Res>
std::string Success(FuzzedDataProvider& input) {
  Res res;
  Fill(input, res);
  // Set after Fill, which would otherwise leave a random code here and turn most replies into
  // failures.
  res.resultCode = ServerState::Success;
  return WriteJson(res);
}

// Feed picks from this table without regard to the action, so a handler also meets a well-formed
// reply meant for another one.
constexpr std::string (*kReplies[])(FuzzedDataProvider&) = {
    Success<ResLoginData>,        Success<ResSummaryData>,
    Success<ResUserInfoData>,     Success<ResStartPlayData>,
    Success<ResEndPlayData>,      Success<ResTotemData>,
    Success<ResRewardData>,       Success<ResRankData>,
    Success<ResUserInfoSetData>,  Success<ResEndPlayPvP>,
    Success<ResPvPRewardData>,    Success<ResUpgradeItemData>,
    Success<ResBuyFaithPartData>, Success<ResRewardQuestData>,
    Success<ResUserGoodsData>,    Success<ResRewardFighterCollectionData>};

// The engine member is built before the constructor body runs, so the settings and tables are
// loaded with an engine already in place.
struct World {
  World() {
    Log::SetLevel(Log::Level::Error);
    Settings().OpenInMemory();
    DataManager::LoadPackaged();
  }
  Engine engine;
};

// The tuple deduces value types, so state returned by reference is copied and a later change
// cannot alter the snapshot.
auto Caches() {
  return std::tuple(APIConnecter::uid, UserInfoData::me(), UserQuestData::list(), UserTotemData::list());
}

void Feed(FuzzedDataProvider& input) {
  const RequestType action = AllActions()[input.ConsumeIntegralInRange<size_t>(0, AllActions().size() - 1)].type;
  // A sync reply writes files, and its tables have a fuzz target of their own.
  if (action == RequestType::SyncData) return;

  std::string reply;
  // Five of the eight draws leave a well-formed reply whole, one damages a single byte of it, and
  // two start from raw bytes.
  switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0:
      reply = NetworkUtil::DecryptString(input.ConsumeRandomLengthString()).value_or("");
      break;
    case 1:
      reply = input.ConsumeRandomLengthString();
      break;
    case 2:
      reply = input.PickValueInArray(kReplies)(input);
      reply[input.ConsumeIntegralInRange<size_t>(0, reply.size() - 1)] = input.ConsumeIntegral<char>();
      break;
    default:
      reply = input.PickValueInArray(kReplies)(input);
  }
  const auto before = Caches();
  // An accepted reply may change anything, so the second snapshot is taken only after a rejection.
  if (!ApplyReply(action, reply) && Caches() != before) std::abort();
}

}  // namespace
}  // namespace pomble

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Never destroyed, since the engine's statics may go first at exit.
  static auto* const world = new pomble::World;
  // State is cleared once for each input and not between its replies, so a later reply meets what
  // earlier ones left behind.
  pomble::ClearPlayerState();
  pomble::APIConnecter::cacheMailData = {};
  for (FuzzedDataProvider input(data, size); input.remaining_bytes() > 0;) pomble::Feed(input);
  world->engine.Frame();
  return 0;
}
