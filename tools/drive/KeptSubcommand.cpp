#include "drive/Ledger.h"
#include "drive/Subcommand.h"
#include "server/store/Database.h"

namespace pomble::drive {
namespace {

/// Run after the game was killed: the store must hold what the ledger says was committed, or the change that was being
/// committed, and nothing else.
void Run(SessionOptions options, const Arguments& /*arguments*/, Report& report) {
  if (options.ledger.empty() || options.dataFolder.empty()) throw Failure("kept needs --ledger and --data-dir");
  const Settled settled = Ledger::Read(options.ledger);
  report = {{"checked", 0}};
  if (settled.IsEmpty()) return;

  const std::string rows = server::Database(std::filesystem::path(options.dataFolder) / "server").AccountRows();
  if (!settled.Allows(rows))
    throw Failure("the store lost a commit: " + FirstDifference(settled.committed.value_or(*settled.pending), rows));
  report = {{"checked", 1}, {"cut", settled.committed == rows ? 0 : 1}};
  Ledger::Restart(options.ledger, rows);
}

[[maybe_unused]] const bool kIsRegistered = Register({
    "kept",
    "Checks that the store holds what the --ledger of a killed run says it committed",
    {},
    Run,
});

}  // namespace
}  // namespace pomble::drive
