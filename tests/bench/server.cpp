// Actions over loopback HTTP against a server with 10,000 ranked veterans. Run it from the repository's root.

#include <benchmark/benchmark.h>

#include <random>

#include "server/LocalServer.h"
#include "server/Player.h"
#include "server/TestClient.h"

namespace pomble::server {
namespace {

constexpr int kAccounts = 10'000;
// An exclusive bound: the draw below gives 0 to 2999.
constexpr int kMostTrophies = 3000;

// The filling and the benchmark threads build tokens alike, so thread 5 logs in as the account
// filled for index 5.
std::string Token(int account) { return fmt::format("player-{}", account); }

struct CrowdedServer {
  CrowdedServer() {
    {
      // The inner scope ends this server before the measured one starts on the same folder.
      GameServer filling(TestOptions(folder, Profile::Veteran));
      // Left at its default seed, so every run draws the same sequence of trophies.
      std::mt19937 random;
      for (int account = 0; account < kAccounts; ++account) {
        const std::int64_t uid = TestClient(TestClient::Direct(filling)).LoginRaw(Token(account))["uid"];
        filling.Edit(uid, [&](Player& player) {
          player.pvp().Trophy =
              account == 0 ? 0 : static_cast<int>(random() % kMostTrophies);  // Last place ranks slowest.
          player.pvp().Token = std::numeric_limits<int>::max();
        });
      }
    }
    server.emplace(TestOptions(folder));
  }

  // Declared before the server, so the folder is destroyed after it.
  ScratchFolder folder;
  std::optional<LocalServer> server;
};

// Sent in this order, so that each endplay follows its startplay and each endplaypvp its
// startplaypvp.
const std::vector<std::pair<std::string, Params>> kRound = {
    {"getsummary", {}},
    {"startplay", StartParams(5, 3)},
    {"endplay", EndParams(5, 3, 1, 30)},
    {"getcoinbox", {}},
    {"getranklist", {{"country", 0}}},
    {"getarounduserlist", {{"country", 2}}},
    {"getmatchuser", {}},
    {"refreshmatchuser", {}},
    {"startplaypvp", {}},
    {"endplaypvp", EndPvPParams(false)},
};

/// Each thread is one player going round the actions above. The times include the client's cipher and parsing.
void Actions(benchmark::State& state) {
  // Built once, by the first thread to arrive while the others wait, and shared by both
  // registrations below. This happens before the timed loop.
  static CrowdedServer crowded;
  TestClient client(TestClient::OverHttp(crowded.server->port()));
  client.Login(Token(state.thread_index()));

  std::vector<double> milliseconds;
  for ([[maybe_unused]] auto iteration : state) {
    // The count of times taken so far picks the action: after 13 of them the index is 3,
    // getcoinbox.
    const auto& [action, params] = kRound[milliseconds.size() % kRound.size()];
    const auto start = std::chrono::steady_clock::now();
    if (client.SendRaw(action, params)["resultCode"] != ServerState::Success) state.SkipWithError(action.c_str());
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetItemsProcessed(state.iterations());
  std::ranges::sort(milliseconds);
  // With 200 times the sorted indexes are 100 here and 198 below. Each thread reports its own
  // value, and kAvgThreads averages them.
  state.counters["p50_ms"] = {milliseconds[milliseconds.size() / 2], benchmark::Counter::kAvgThreads};
  state.counters["p99_ms"] = {milliseconds[milliseconds.size() * 99 / 100], benchmark::Counter::kAvgThreads};
}

// Threads mostly wait for replies, so real time is measured, not their CPU time. One player goes
// round 300 times.
BENCHMARK(Actions)->Threads(1)->Iterations(3000)->UseRealTime()->Unit(benchmark::kMillisecond);
// Iterations count for each thread: 32 players with 200 requests each make 6400.
BENCHMARK(Actions)->Threads(32)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pomble::server
