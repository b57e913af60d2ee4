/*
 * Starts the game in a window, with a server of its own in the same process unless the command
 * line names another or asks for a developer scene. Describe ties the arguments to an Options,
 * which Play then takes through the data folder, the server, the window, the audio and the engine,
 * in that order. Whatever escapes Play as an exception is printed and makes the exit status 1.
 */
#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>
#include <random>

#include "engine/app/Engine.h"
#include "engine/app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/io/Assets.h"
#include "engine/io/DataFolder.h"
#include "game/Game.h"
#include "model/Cipher.h"
#include "platform/Handset.h"
#include "platform/LocalNotifications.h"
#include "server/LocalServer.h"

namespace pomble {
namespace {

struct Options {
  WindowOptions window{.title = "Pomble League"};
  std::string dataFolder;
  std::string serverUrl;
  std::string scene;
};

void Describe(CLI::App& app, Options& options) {
  app.set_version_flag("--version", "Pomble League " POMBLE_VERSION);
  app.add_option("--data-dir", options.dataFolder, "Where the game is saved (default: the XDG data folder)");
  app.add_option("--server", options.serverUrl, "A shared server, such as http://host:3316 (default: the game's own)");
  // Runs during the parse. Given 1280x720, the delimiter yields 1280 and 720, which become width
  // and height once both have passed the range check.
  const auto setSize = [&options](std::pair<int, int> size) {
    std::tie(options.window.width, options.window.height) = size;
  };
  app.add_option_function<std::pair<int, int>>("--size", setSize, "The window's size (default: 1280x720)")
      ->delimiter('x')
      ->check(CLI::Range(240, 8192))
      ->option_text("WxH");
  app.add_flag("--fullscreen", options.window.fullscreen, "Start in full screen; Alt+Enter switches");
  app.add_option("--scene", options.scene, "Open a developer scene")->check(CLI::IsMember(DeveloperScenes()));
}

void Play(Options options) {
  // The root must be set before DataFolder::Path is asked for the server's folder below.
  DataFolder::SetRoot(options.dataFolder);
  // Declared before the window and the engine, so it is destroyed after both and the game can
  // reach its server to the end.
  std::optional<server::LocalServer> ownServer;
  if (options.serverUrl.empty() && options.scene.empty()) {
    ownServer.emplace(server::ServerOptions{.dataFolder = DataFolder::Path("server"),
                                            .tablesFolder = Assets::Path("tables"),
                                            .cipherPassword = Cipher::ConfiguredPassword(),
                                            .testPurchases = true});
    // From here on the game treats its own server like a shared one, by address alone.
    options.serverUrl = ownServer->url();
  }

  Window window(options.window);
  Audio::Open();
  Handset::urlOpener = &Handset::OpenOnDesktop;
  LocalNotifications::presenter = &Handset::NotifyOnDesktop;
  {
    // The inner block ends the engine, and with it the scenes, before Audio::Close and before the
    // window goes.
    Engine engine(std::random_device{}());
    options.scene.empty() ? StartGame({options.serverUrl}) : StartDeveloperScene(options.scene);
    engine.Run(window);
  }
  Audio::Close();
}

}  // namespace
}  // namespace pomble

int main(int argc, char** argv) {
  CLI::App app("Masked fighters brawl; you back one with miracles and totems.", "pomble");
  pomble::Options options;
  pomble::Describe(app, options);
  CLI11_PARSE(app, argc, argv);
  try {
    pomble::Play(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
