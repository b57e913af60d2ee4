// Usage: showcase LAYOUT [PICTURE]
// Shows the layout in a window until a button is clicked, and prints that button's name. Given a picture's file name it
// instead runs two seconds with no display and saves the last frame.

#include "engine/Prelude.h"
#include "engine/app/Engine.h"
#include "engine/app/Window.h"
#include "engine/io/File.h"
#include "engine/render/RawImage.h"

int main(int argc, char** argv) {
  using namespace pomble;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const bool takesPicture = arguments.size() > 1;
  Window window({.title = "Showcase", .offscreen = takesPicture});
  Engine engine;

  for (const auto& button : InstantiateText(ReadFile(arguments.at(0)).value())->GetAllInChildren<Button>()) {
    button->onClick = Unowned([name = button->node().name()] {
      fmt::print("{}\n", name);
      Engine::Quit();
    });
  }
  if (takesPicture) {
    engine.Simulate(2);
    if (!CaptureScreen().value().SavePng(arguments[1])) return 1;
  } else {
    engine.Run(window);
  }
  return Log::errorCount() > 0;
}
