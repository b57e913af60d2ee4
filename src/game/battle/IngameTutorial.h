#pragma once

#include "engine/Prelude.h"
#include "game/battle/FighterFreeze.h"
#include "game/core/ScenarioTypes.h"

namespace pomble {

class UnitFighter;
class UnitItem;

/// Whether that is the next step of the story.
bool IsCurrentStep(MainScenarioType type);

/// The lessons and talks that take place inside a battle. One script runs at a time.
class IngameTutorial : public Component {
 public:
  static inline Ref<IngameTutorial> instance;

  /// Starts the script of that step (NONE is the current one), unless the step is complete.
  bool Check(MainScenarioType type);

  /// While a lesson holds the fight, these judge the player's drop.
  void OnItemLanded(const UnitItem& item);
  /// Answers whether the item may take effect.
  bool OnItemTaken(const UnitItem& item, const UnitFighter& taker);

  /// Makes every miracle usable at once.
  static void ResetCooltimes();

 private:
  void OnCreate() override;

  Routine CoScenarioProcess(MainScenarioType type);
  Routine CoTeachHealing();
  Routine CoTeachStone();
  Routine CoPraiseThrow();
  Routine CoTalkAfterPause(MainScenarioType type, Action<> afterTalk);

  void FreezeWorld(bool withBlur);
  void ReleaseWorld();
  /// Says what went wrong with a drop, and then lets the player try again.
  void Retry(OtherScenarioType hint);

  RoutineHandle mScenarioProcess;
  FighterFreeze mFreeze;
  bool mIsBlurred = false;
};

}  // namespace pomble
