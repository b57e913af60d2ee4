#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "game/core/ScenarioTypes.h"

namespace pomble {

class UIMessageBox;

/// The player's progress through tutorial and story, and the overlay with which the tutorials point at things. The
/// overlay's calls chain: `ScenarioManager::instance()->SetEnd(0.3f).SetBlock(false)`.
class ScenarioManager : public Component {
 public:
  /// The next main step to play. It moves at once with SetComplete, while IsComplete waits for the server.
  static int curMainScenario();
  /// With no player, everything is complete.
  static bool IsComplete(MainScenarioType type);
  static bool IsComplete(SubScenarioType type);
  static void SetComplete(MainScenarioType type, bool isSave = true);
  static void SetComplete(SubScenarioType type);
  /// Whether the lesson is still to be given and the player is ready for it.
  static bool CheckEventCondition(SubScenarioType type);
  /// If so, plays its talk, saves the flag and then runs `callback`.
  static bool CheckEvent(SubScenarioType type, Action<> callback = nullptr);
  /// Forgets the step, since the next player may be someone else.
  static void ResetProgressCache() { mCurMainScenario = -1; }

  /// Made on first use on the persistent canvas.
  static Ref<ScenarioManager> instance();

  /// Shows a hint page and its message; with no argument, the last one again.
  ScenarioManager& SetEvent() { return SetEvent(mCurEventIndex); }
  ScenarioManager& SetEvent(ScenarioEventType type) { return SetEvent(static_cast<int>(type)); }
  ScenarioManager& SetEvent(int eventID);
  static std::string GetEventText(int eventID);
  /// Whether the overlay swallows every touch.
  ScenarioManager& SetBlock(bool isActive);
  /// Fades out the dim, the hand and the page.
  ScenarioManager& SetEnd(float duration = 0.3f);

  // These take canvas units from the screen's centre; those that end in World take a position(), of a widget too.
  /// Dims the screen but for the last hole, if there was one.
  ScenarioManager& SetDim();
  /// Only an area of the size given lets touches through; the hole is 64 larger, for its soft rim.
  ScenarioManager& SetDim(Vec2 pos, float sizeX, float sizeY);
  ScenarioManager& SetDimWorld(Vec2 pos, float sizeX, float sizeY) { return SetDimWorld(pos, {}, sizeX, sizeY); }
  ScenarioManager& SetDimWorld(Vec2 pos, Vec2 canvasOffset, float sizeX, float sizeY);
  /// Unturned, the hand points up at `pos` from below. A `sizeX` of -1 mirrors it.
  ScenarioManager& SetCursor(Vec2 pos, float rot, float sizeX = 1);
  ScenarioManager& SetCursorWorld(Vec2 pos, float rot, float sizeX = 1);
  /// A hand that drags a ring of that size from one point to the other, again and again.
  ScenarioManager& SetDragEvent(Vec2 startPos, Vec2 endPos, float size);
  ScenarioManager& SetDragEventWorld(Vec2 startPos, Vec2 endPos, float size);

  /// Whether a highlight is on screen.
  bool isPlayEvent() const { return mIsPlayEvent; }
  bool isDragShown() const { return goDragGroup->activeSelf(); }

  /// Where the running tutorial script stands. Only the scripts move it.
  int scenarioIndex = 0;
  /// One page for each ScenarioEventType.
  std::vector<Ref<Node>> goEventList;
  Ref<UIMessageBox> messageBox;

 private:
  void Bind(Binder& bind) override;
  Routine CoDragHint(Vec2 startPos, Vec2 endPos);

  static inline Ref<ScenarioManager> mInstance;
  static inline int mCurMainScenario = -1;

  Ref<CanvasGroup> eventGroup;
  Ref<Image> blockImage;
  Ref<Node> goDragGroup;
  Ref<Node> imgDragCursorSize;
  Ref<Node> rtDragCursor;
  Ref<Animator> animDrag;
  Ref<CanvasGroup> dimGroup;
  Ref<Node> rtDimRight, rtDimLeft, rtDimUp, rtDimDown, rtDimCenter;
  std::vector<Ref<Node>> rtHoleHands;
  Ref<CanvasGroup> cursorGroup;
  Ref<Node> rtCursorMain, rtCursorShadow;

  int mCurEventIndex = 0;
  bool mIsPlayEvent = false;
  RoutineHandle mDragEvent;
};

}  // namespace pomble
