/*
 * Declares the screen that leads to the two collections. Its owner sets the progress of the doors,
 * subscribes to their events, and calls the effect that suits the way the screen is entered.
 */
#pragma once

#include <string>

#include "engine/Prelude.h"

namespace pomble {

class CameraShaker;
class CollectionSelectStatue;

/// The two doors to the collections, each with its progress. The layout is Collection/Doors.
class PanelCollectionSelect : public Component {
 public:
  static std::string GetProgressText(float progress);

  void SetFighterProgress(float progress) { mFighter.SetProgress(progress); }
  void SetTotemProgress(float progress) { mTotem.SetProgress(progress); }
  void ShowAppearEffect();
  void ShowFighterCloseEffect();
  void ShowTotemCloseEffect();

  /// Raised when that door has opened.
  Action<> OnSelectFighter, OnSelectTotem;

 private:
  // The parts of one door, bound by a shared prefix, so that both doors run on the same code.
  struct Door {
    void Bind(Binder& bind, std::string_view name, Action<> onClick);
    void SetProgress(float progress) const;

    Ref<CanvasGroup> frame;
    Ref<CollectionSelectStatue> statue;
    Ref<Image> gauge;
    Ref<Text> progressText;
  };

  void Bind(Binder& bind) override;
  // Frees the doors if the screen is disabled during an opening; otherwise a flag left set would
  // block later taps.
  void OnDisable() override { mMovingNow = false; }
  void Open(const Door& door, Action<> onOpened);
  Routine CoAppear();

  Door mFighter, mTotem;
  Ref<Node> rtTitle;
  Ref<CameraShaker> shaker;
  // Where the layout puts the title, and where the entrance takes it back to.
  Vec2 mTitleRest;
  bool mMovingNow = false;
  RoutineHandle mAppear;
};

}  // namespace pomble
