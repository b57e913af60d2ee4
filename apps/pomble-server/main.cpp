// The game server by itself, for several players to share.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "model/Numbers.h"
#include "server/LocalServer.h"

namespace {

namespace fs = std::filesystem;
using pomble::server::ServerOptions;

// Runs one LocalServer until SIGINT or SIGTERM arrives. main fills a ServerOptions with defaults,
// lets the command line override them, and has ReadAddress split the listening address at the end
// of the parse. It then sleeps in sigwait while the server works, and leaving the try block
// destroys the server before the process exits.
constexpr int kMaxPort = 65535;

fs::path DefaultDataFolder() {
  // An XDG_DATA_HOME that is set but empty counts as unset. Without HOME as well, the folder lies
  // below the working directory.
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  const fs::path base = data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share";
  return base / "pomble-league/shared-server";
}

/// Reads HOST:PORT, where an IPv6 host stands in brackets.
void ReadAddress(const std::string& address, ServerOptions& options) {
  // The last colon divides host from port, because an IPv6 host has colons of its own.
  const auto colon = address.rfind(':');
  const auto port = colon == std::string::npos ? std::nullopt : pomble::ParseNumber<int>(address.substr(colon + 1));
  if (colon == 0 || !port || *port < 0 || *port > kMaxPort)
    throw CLI::ValidationError("--listen", "expected HOST:PORT");
  options.port = *port;
  options.host = address.substr(0, colon);
  // For [::1]:3316 the colon is at 5, so the host is first [::1] and then the 3 characters from
  // index 1, ::1.
  if (options.host.starts_with('[') && options.host.ends_with(']')) options.host = options.host.substr(1, colon - 2);
}

/// Blocks the signals that ask for a stop, in this thread and in those started from it, so that they can be awaited.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

}  // namespace

int main(int argc, char** argv) {
  ServerOptions options;
  options.dataFolder = DefaultDataFolder();
  options.tablesFolder = fs::read_symlink("/proc/self/exe").parent_path() / "assets/tables";
  std::string address = "127.0.0.1:3316";

  CLI::App app("The Pomble League game server. It reads the cipher password from POMBLE_CIPHER_PASSWORD.");
  app.set_version_flag("--version", "Pomble League server " POMBLE_VERSION);
  app.add_option("--listen", address, "Where to listen; port 0 takes any free one")
      ->type_name("HOST:PORT")
      ->capture_default_str();
  app.add_option("--data-dir", options.dataFolder, "The folder of the database")
      ->type_name("DIR")
      ->capture_default_str();
  app.add_flag("--test-purchases", options.testPurchases, "Accept invoices although receipts cannot be verified");
  // The callback runs inside the parse, so CLI11_PARSE also reports the error that ReadAddress
  // throws.
  app.callback([&] { ReadAddress(address, options); });
  CLI11_PARSE(app, argc, argv);

  try {
    // This must come before the server is built: threads inherit the signal mask, and one that
    // left these signals unblocked could be ended by them before sigwait saw them.
    const sigset_t stopSignals = BlockStopSignals();
    const pomble::server::LocalServer server(options);
    fmt::print("Listening on {}\n", server.url());
    // When stdout is a pipe it is buffered, and the line would otherwise stay unseen while sigwait
    // blocks.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
