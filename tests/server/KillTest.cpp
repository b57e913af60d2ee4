// Kills the real program while it is busy. POMBLE_KILLS=200 makes the long run.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <random>
#include <thread>

#include "model/Numbers.h"
#include "server/Player.h"
#include "server/TestClient.h"

namespace pomble::server {
namespace {

constexpr int kTicket = 2;
constexpr int kGems = 1'000'000'000;

/// pomble-server, from its first answer until this object's end kills it.
class ServerProcess {
 public:
  explicit ServerProcess(const std::string& folder) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("pomble-server");
    const char* arguments[] = {program.c_str(), "--listen", "127.0.0.1:0", "--data-dir", folder.c_str(), nullptr};
    const int error = posix_spawn(&pid_, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);

    FILE* lines = fdopen(output[0], "r");
    const bool started = error == 0 && std::fscanf(lines, "Listening on http://127.0.0.1:%d", &port) == 1;
    std::fclose(lines);
    if (!started) throw std::runtime_error("pomble-server did not start");
  }

  ~ServerProcess() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }

  int port = 0;

 private:
  pid_t pid_ = 0;
};

/// Buys totem tickets. One purchase writes the purse, the purchase count and a totem: three rows in two tables.
struct Buyer {
  std::string token;
  int answered = 0;

  /// The one purchase whose answer never came may or may not have happened, but not in part.
  TestClient SignInAndAudit(int port, int price) {
    TestClient client(TestClient::OverHttp(port));
    const ResLoginData login = client.Login(token);
    const int bought = login.goodsdata->empty() ? 0 : login.goodsdata->front().BuyCount;
    EXPECT_TRUE(bought == answered || bought == answered + 1) << bought << " kept of " << answered;
    EXPECT_EQ(std::ssize(*login.totemdata), bought);
    EXPECT_EQ(login.userdata->Gem, kGems - bought * price);
    answered = bought;
    return client;
  }

  void BuyUntilCutOff(TestClient client) try {
    for (;; ++answered) ASSERT_EQ(client.Try("buygoods", {{"goodsid", kTicket}}), ServerState::Success);
  } catch (const TestClient::NoAnswer&) {
  }
};

TEST(Kill, LosesNoAnsweredActionAndHalfAppliesNone) {
  const char* setting = std::getenv("POMBLE_KILLS");
  const int kills = ParseNumber<int>(setting ? setting : "5").value();
  std::signal(SIGPIPE, SIG_IGN);

  const ScratchFolder folder;
  std::vector<Buyer> buyers = {{"a"}, {"b"}, {"c"}, {"d"}};
  int price = 0;
  {
    GameServer server(TestOptions(folder));
    price = server.tables().goods.Find(kTicket)->Price;
    for (const Buyer& buyer : buyers) {
      server.Edit(TestClient(TestClient::Direct(server)).Login(buyer.token).uid,
                  [](Player& player) { player.user().Gem = player.user().Inven = kGems; });
    }
  }

  std::mt19937 random;
  for (int round = 0; round <= kills && !HasFailure(); ++round) {
    std::vector<std::jthread> load;  // Joined after the server's death has ended them.
    const ServerProcess server(folder.path);
    std::vector<TestClient> clients;
    for (Buyer& buyer : buyers) clients.push_back(buyer.SignInAndAudit(server.port, price));
    for (std::size_t i = 0; i < buyers.size(); ++i) {
      ASSERT_EQ(clients[i].Try("buygoods", {{"goodsid", kTicket}}), ServerState::Success);
      ++buyers[i].answered;
      load.emplace_back(&Buyer::BuyUntilCutOff, &buyers[i], clients[i]);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 30'000));
  }
}

}  // namespace
}  // namespace pomble::server
