// Usage: showcase LAYOUT [PICTURE SEED]
// Shows the layout in a window until a button is clicked, and prints that button's name. Given a picture's file name
// and a seed, it instead plays two seconds of the layout with that seed in the window and saves the last frame.

#include "engine/Prelude.h"
#include "engine/app/Engine.h"
#include "engine/app/Window.h"
#include "engine/io/File.h"
#include "engine/render/RawImage.h"

namespace {

constexpr int kPictureFrames = 120;

}  // namespace

int main(int argc, char** argv) {
  using namespace pomble;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const bool takesPicture = arguments.size() > 2;
  Window window({.title = "Showcase"});
  Engine engine(takesPicture ? static_cast<uint32_t>(std::stoul(arguments[2])) : 1);

  for (const auto& button : InstantiateText(ReadFile(arguments.at(0)).value())->GetAllInChildren<Button>()) {
    button->onClick = Unowned([name = button->node().name()] {
      fmt::print("{}\n", name);
      Engine::Quit();
    });
  }
  if (takesPicture) {
    for (int frame = 0; frame < kPictureFrames; ++frame) engine.Frame([&window] { window.Draw(); });
    if (!CaptureScreen().value().SavePng(arguments[1])) return 1;
  } else {
    engine.Run(window);
  }
  return Log::errorCount() > 0;
}
