#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace pomble::server {

class Database;

/// Where an action's transaction stands when `ServerOptions::onCommit` is told of it.
enum class CommitStage {
  Due,   ///< Its changes are in the database, not yet committed.
  Done,  ///< Committed; its reply has not yet been returned.
};

/// How far along an account is at its first login.
enum class Profile {
  New,           ///< At the first step of the tutorial.
  PastTutorial,  ///< As the end of the main tutorial leaves it.
  Veteran,       ///< Past every tutorial, rich, with every area open and full decks.
  Challenger,    ///< A veteran who has yet to enter PvP, and to have its lessons.
};

struct ServerOptions {
  /// Holds the database. It is made when missing, and only one server may use it at a time.
  std::filesystem::path dataFolder;
  /// The game's tables: assets/tables.
  std::filesystem::path tablesFolder;
  /// Notices, mails, coupons and toggles. When empty, server/bulletin.json beside the tables folder.
  std::filesystem::path bulletinFile;

  std::string host = "127.0.0.1";
  /// 0 takes any free port.
  int port = 0;
  /// When empty, Cipher::ConfiguredPassword().
  std::string cipherPassword;

  /// Accepts invoices although their receipts cannot be verified.
  bool testPurchases = false;
  Profile newAccounts = Profile::New;

  /// Called on the server's threads, so it must be thread-safe.
  std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
  /// Makes the game's draws repeat. Session ids never come from it.
  std::optional<std::uint64_t> seed;
  /// Told of every committed change on either side of its commit, under the server's lock, so that a test which kills
  /// the process can tell afterwards what the store must hold.
  std::function<void(Database&, CommitStage)> onCommit;
};

/// Says why a server cannot start, in words meant for the player.
class StartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace pomble::server
