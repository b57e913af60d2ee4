#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Prelude.h"
#include "engine/app/Engine.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"

namespace pomble {

/// A fresh world with no window, its own data folder and settings in memory. A logged error fails the test.
class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    std::filesystem::create_directories(mDataFolder);
    DataFolder::SetRoot(mDataFolder);
    Settings().OpenInMemory();
    Screen::SetWindowSize({1280, 720});
    Screen::SetWidth(1280);
    Log::ResetErrorCount();
  }

  ~EngineTest() override {
    engine.reset();
    EXPECT_EQ(Log::errorCount(), 0) << "errors were logged";
    std::filesystem::remove_all(mDataFolder);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame();
  }
  void Simulate(float seconds) { engine->Simulate(seconds); }

  /// Runs frames until `isDone`, and answers whether that came within the time.
  template <class F>
  bool SimulateUntil(F isDone, float seconds = 10) {
    for (int left = RoundToInt(seconds * Time::kFramesPerSecond); left > 0 && !isDone(); --left) engine->Frame();
    return isDone();
  }

  Ref<Node> canvas() {
    if (!mCanvas) mCanvas = InstantiateText("<Canvas/>");
    return mCanvas;
  }

  static Vec2 CenterOf(NodeArg node) { return LocalToScreen(*node, node->rect().center()); }

  /// Sends one pointer event at a screen point and runs a frame.
  void Point(InputEvent::Kind kind, Vec2 point) {
    Input::Push({kind, {point.x / Screen::size().x, point.y / Screen::size().y}});
    Frames(1);
  }

  void Tap(NodeArg node) {
    const Vec2 point = CenterOf(node);
    Point(InputEvent::Kind::PointerDown, point);
    Point(InputEvent::Kind::PointerUp, point);
  }

  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Point(InputEvent::Kind::PointerDown, from);
    for (int i = 1; i <= frames; ++i)
      Point(InputEvent::Kind::PointerMove, Lerp(from, to, static_cast<float>(i) / frames));
    Point(InputEvent::Kind::PointerUp, to);
  }

  void PressKey(Key key) {
    Input::Push({.kind = InputEvent::Kind::KeyDown, .key = key});
    Input::Push({.kind = InputEvent::Kind::KeyUp, .key = key});
    Frames(1);
  }

  /// For a test that provokes errors: checks their number and forgives them.
  static void ExpectErrors(int count) {
    EXPECT_EQ(Log::errorCount(), count);
    Log::ResetErrorCount();
  }

  std::optional<Engine> engine{std::in_place};

 private:
  std::filesystem::path mDataFolder =
      std::filesystem::temp_directory_path() / ("pomble-test-" + std::to_string(getpid()));
  Ref<Node> mCanvas;
};

}  // namespace pomble
