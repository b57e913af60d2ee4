#pragma once

#include <span>

#include "drive/Script.h"
#include "drive/Subcommand.h"

namespace pomble::drive {

/// Carries out the steps of input scripts; docs/testing.md lists the commands.
class Player {
 public:
  using Words = std::span<const std::string>;
  /// Throws Failure when the game does not do what the step expects.
  using Command = void (*)(Player& player, Words arguments);

  /// Lets any file of this program add a command. `usage` names the arguments; optional ones stand in brackets, and
  /// "..." allows any more.
  static bool Teach(const std::string& name, std::string usage, Command command);

  explicit Player(Session& session) : session(session) {}
  void Play(const Step& step);
  void Play(Words words);

  /// The screen point of a target: "x,y" on the canvas, "@path" for a node's place whatever covers it, or a path, for
  /// which it waits until the node can be touched and has come to rest.
  Vec2 Locate(const std::string& target);
  Ref<Node> WaitFor(const std::string& path, float seconds = kPatience);

  /// How many seconds a step waits for what it needs.
  static constexpr float kPatience = 20;

  Session& session;
  /// Where `screen` saves its pictures; none are taken if it is empty.
  std::filesystem::path galleryFolder;
  std::map<std::string, std::string> remembered;
  int screens = 0;
  int overflows = 0;
};

}  // namespace pomble::drive
