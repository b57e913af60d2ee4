/*
 * Turns a command line into one subcommand run and prints its outcome as JSON. The parser is built
 * from the same subcommand table that later supplies the function to call, and parsing fills the
 * session options and argument map in place. The exit code follows from the report.
 */
#include <CLI/CLI.hpp>

#include "drive/Subcommand.h"

namespace pomble::drive {
namespace {

void Describe(CLI::App& app, SessionOptions& options, std::map<std::string, Arguments>& arguments) {
  // Subcommands inherit fallthrough when they are added, so this precedes the loop; it lets
  // session options also follow the subcommand's name.
  app.fallthrough()->require_subcommand(1);
  app.add_option("--seed", options.seed, "Seeds the game and its server");
  app.add_option("--lang", options.language)->check(CLI::IsMember({"KR", "US", "JP", "CHS", "CHT"}));
  // 640x480 splits into 640 and 480, and the range applies to each.
  app.add_option("--size", options.size)->delimiter('x')->check(CLI::Range(240, 8192))->option_text("WxH");
  app.add_option("--data-dir", options.dataFolder, "Default: an empty temporary folder");
  app.add_option(
         "--profile", options.profile,
         "A new account, one just past the tutorial, one with everything open, or such a one that is new to PvP")
      ->check(CLI::IsMember({"new", "trained", "veteran", "challenger"}));
  app.add_option("--server", options.serverUrl, "A running pomble-server (default: one inside this process)");
  app.add_option("--elapsed", options.elapsed, "Starts the virtual clock that many seconds later");
  app.add_option("--ledger", options.ledger, "A file in which the server notes the accounts' rows at each commit");
  app.add_flag("--window", options.isWindowed, "Draws in a window on the display rather than offscreen");

  for (const Subcommand& subcommand : Subcommands()) {
    CLI::App* parser = app.add_subcommand(subcommand.name, subcommand.help);
    for (const auto& [name, help, fallback] : subcommand.parameters) {
      // The parser keeps a reference to this value, so the map must outlive parsing. Names without
      // leading dashes are positional and required.
      parser->add_option(name, arguments[subcommand.name][name] = fallback, help)
          ->capture_default_str()
          ->required(!name.starts_with("--"));
    }
  }
}

int Run(const Subcommand& subcommand, const SessionOptions& options, const Arguments& arguments) {
  Report report = Report::object();
  try {
    subcommand.run(options, arguments, report);
  } catch (const std::exception& failure) {
    // Whatever the subcommand reported before throwing is kept.
    report["failure"] = failure.what();
  }
  // Two reported errors plus one logged give 3, hence exit code 1.
  const int errors = report.value("errors", 0) + Log::errorCount();
  report["errors"] = errors;
  if (errors > 0 && !report.contains("failure")) report["failure"] = "errors were logged";
  // Invalid UTF-8 is replaced, since dump would otherwise throw outside the try block.
  fmt::print("{}\n", report.dump(-1, ' ', false, Report::error_handler_t::replace));
  return report.contains("failure") ? 1 : 0;
}

}  // namespace
}  // namespace pomble::drive

int main(int argc, char** argv) {
  using namespace pomble::drive;
  CLI::App app("Plays Pomble League against its real server, with no window, on a virtual clock.", "pomble-drive");
  SessionOptions options;
  std::map<std::string, Arguments> arguments;
  Describe(app, options, arguments);
  // Returns from main on bad arguments or --help, before any report.
  CLI11_PARSE(app, argc, argv);

  const std::string name = app.get_subcommands().front()->get_name();
  // Exactly one subcommand is required, and its name came from this table, so the search finds it.
  return Run(*std::ranges::find(Subcommands(), name, &Subcommand::name), options, arguments[name]);
}
