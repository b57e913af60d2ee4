#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "server/ServerOptions.h"

namespace pomble::drive {

/// What the store may hold after the process was killed: the rows of the last committed change, or those of the change
/// that was being committed when the kill came.
struct Settled {
  std::optional<std::string> committed;
  std::optional<std::string> pending;

  bool IsEmpty() const { return !committed && !pending; }
  /// Before the first commit, only a store with no accounts is allowed besides the pending change.
  bool Allows(const std::string& rows) const;
};

/// Names the first table and row in which two texts of `Database::AccountRows` differ.
std::string FirstDifference(const std::string& expected, const std::string& found);

/// A file in which a server notes the rows of its accounts on either side of each commit, so that a run after a kill
/// can tell whether the store kept every change that was answered. Each line is one write, and a torn last line, which
/// the kill cut short, counts as unwritten.
class Ledger {
 public:
  explicit Ledger(std::filesystem::path file);
  Ledger(const Ledger&) = delete;
  ~Ledger();

  /// For `ServerOptions::onCommit`.
  void Note(server::Database& database, server::CommitStage stage);
  /// The rows as of the last commit, of this run or an earlier one; empty before the first.
  std::string lastCommitted() const;
  /// The file as this run found it.
  const Settled& atStart() const { return mAtStart; }

  static Settled Read(const std::filesystem::path& file);
  /// Starts the file anew with `rows` as its only, committed change.
  static void Restart(const std::filesystem::path& file, const std::string& rows);

 private:
  void Append(const std::string& line);

  std::filesystem::path mFile;
  Settled mAtStart;
  int mDescriptor = -1;
  mutable std::mutex mMutex;
  std::string mPending, mCommitted;
};

}  // namespace pomble::drive
