/*
 * Keeps a file of what a store was about to commit and what it did commit, so that the store can
 * be checked after a kill. Note writes the account rows before a commit and a done line after it.
 * Read turns the file back into a Settled, whose Allows judges the rows found, and FirstDifference
 * names the place where two sets of rows part. Restart begins the file anew from given rows.
 */
#include "drive/Ledger.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

#include "drive/Subcommand.h"
#include "engine/io/File.h"
#include "server/store/Database.h"

namespace pomble::drive {
namespace {

constexpr std::string_view kDue = "due ";
constexpr std::string_view kDone = "done";

constexpr std::size_t kShownLength = 400;

// Read goes line by line, so the rows must hold no line break.
std::string DueLine(const std::string& rows) { return fmt::format("{}{}\n", kDue, rows); }

std::string Shown(const nlohmann::json& value) { return value.dump().substr(0, kShownLength); }

/// What a column of JSON text holds; anything but an object for another column.
nlohmann::json Inside(const nlohmann::json& column) {
  if (!column.is_string()) return nullptr;
  // With exceptions off, text that is not JSON gives a discarded value, which is no object either,
  // so Parting falls back to the whole column.
  return nlohmann::json::parse(column.get<std::string>(), nullptr, false);
}

/// Where two rows part: for a column of JSON text, the first member in which they differ.
std::string Parting(const nlohmann::json& expected, const nlohmann::json& found) {
  if (!expected.is_array() || !found.is_array() || expected.size() != found.size())
    return fmt::format("expected {}, found {}", Shown(expected), Shown(found));
  for (std::size_t column = 0; column < expected.size(); ++column) {
    if (expected[column] == found[column]) continue;
    const nlohmann::json before = Inside(expected[column]), after = Inside(found[column]);
    if (before.is_object() && after.is_object()) {
      for (const auto& [member, value] : before.items()) {
        const nlohmann::json other = after.value(member, nlohmann::json());
        if (other != value) return fmt::format("{}: expected {}, found {}", member, Shown(value), Shown(other));
      }
    }
    // Also reached when only the found object has an extra member, since the loop above walks the
    // expected ones.
    return fmt::format("column {}: expected {}, found {}", column, Shown(expected[column]), Shown(found[column]));
  }
  return "no difference";
}

}  // namespace

bool Settled::Allows(const std::string& rows) const {
  // A kill can fall between the commit and its done line, so the pending rows are as good as the
  // committed ones. With neither on record the store must still be empty in every table.
  if (rows == pending) return true;
  if (committed) return rows == *committed;
  const auto tables = nlohmann::json::parse(rows);
  return std::ranges::all_of(tables.items(), [](const auto& table) { return table.value().empty(); });
}

std::string FirstDifference(const std::string& expected, const std::string& found) {
  const auto before = nlohmann::json::parse(expected), after = nlohmann::json::parse(found);
  for (const auto& [table, rows] : before.items()) {
    const nlohmann::json& others = after.at(table);
    for (std::size_t index = 0; index < std::max(rows.size(), others.size()); ++index) {
      const nlohmann::json expectedRow = index < rows.size() ? rows[index] : nullptr;
      const nlohmann::json foundRow = index < others.size() ? others[index] : nullptr;
      if (expectedRow != foundRow) return fmt::format("{} row {}, {}", table, index, Parting(expectedRow, foundRow));
    }
  }
  return "no difference";
}

Ledger::Ledger(std::filesystem::path file) : mFile(std::move(file)), mAtStart(Read(mFile)) {
  mCommitted = mAtStart.committed.value_or("");
  mDescriptor = ::open(mFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (mDescriptor < 0) throw Failure("cannot open " + mFile.string());
}

Ledger::~Ledger() { ::close(mDescriptor); }

void Ledger::Note(server::Database& database, server::CommitStage stage) {
  // Held across both the reading of the rows and the write, so that the lines of two threads do
  // not mix.
  const std::scoped_lock lock(mMutex);
  if (stage == server::CommitStage::Due) {
    mPending = database.AccountRows();
    Append(DueLine(mPending));
  } else {
    Append(fmt::format("{}\n", kDone));
    mCommitted = mPending;
  }
}

std::string Ledger::lastCommitted() const {
  const std::scoped_lock lock(mMutex);
  return mCommitted;
}

void Ledger::Append(const std::string& line) {
  for (std::string_view left = line; !left.empty();) {
    // write may take only part of the line, so the rest goes round again; an interrupted call is
    // simply repeated.
    const ssize_t written = ::write(mDescriptor, left.data(), left.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw Failure("cannot write " + mFile.string());
    left.remove_prefix(static_cast<std::size_t>(written));
  }
}

Settled Ledger::Read(const std::filesystem::path& file) {
  Settled settled;
  std::istringstream text(ReadFile(file).value_or(""));
  std::string line;
  // getline also yields a last line without its end, which is the torn one.
  while (std::getline(text, line) && !text.eof()) {
    // After due A, done, due B this leaves A committed and B pending. A done with nothing pending
    // is passed over.
    if (line == kDone && settled.pending) {
      settled.committed = std::exchange(settled.pending, std::nullopt);
    } else if (line.starts_with(kDue)) {
      // A change that is due again before it was done failed to commit, and the store never held it.
      settled.pending = line.substr(kDue.size());
    }
  }
  return settled;
}

// The new file reads as one finished commit, so the next check starts from these rows with nothing
// pending.
void Ledger::Restart(const std::filesystem::path& file, const std::string& rows) {
  if (!WriteFileAtomically(file, DueLine(rows) + std::string(kDone) + "\n"))
    throw Failure("cannot write " + file.string());
}

}  // namespace pomble::drive
