#pragma once

#include "engine/Prelude.h"
#include "game/battle/IngameStatistics.h"
#include "game/battle/Stopwatch.h"
#include "game/core/ScenarioTypes.h"

namespace pomble {

class EndPlayReport;
class ModuleBlurPanel;
class PanelAbandon;
class PanelBattleInterface;
class PanelGhostItem;
class PanelIngameRule;
class PanelItem;
class PanelPause;
class PanelReadyGo;
class PanelReadyGoPvP;
class PanelResult;
class PanelStageInterface;
class UnitFighter;

/// Runs one battle, from the ready-go screen through its rounds to the result and back to the lobby.
class SceneIngame : public Component {
 public:
  static inline Ref<SceneIngame> instance;

  void Init();
  /// Loads the current stage, and sets up its first round.
  void Prepare();
  /// Shows the ready-go screen, or lets the first tutorial do so.
  void EnterLeague();
  void ShowReadyGo();
  void StartBattle();

  // Dragging the miracle in `ItemIngameSlot::selectSlot`.
  void ReadyItem();
  void UseItem();
  void CancelItem();

  void Pause();
  void Resume();
  void OnClickBack();
  void ShowRulePanel();
  void HideRulePanel();
  void ShowAbandonPanel();
  void HideAbandonPanel();
  void AbandonBattle();

  /// The end of a round; a draw has no winner.
  void EndBattleCallback(const Ref<UnitFighter>& winUnit);
  /// Leaves the result screen once the server knows the result. After a failure it may be called again.
  void EndPlay(int winnerSlot, bool isWin);
  void GoLobby();

  /// Starts the battle's script for that story step (NONE is the current one), unless the step is complete.
  bool CheckMainScenario(MainScenarioType type);

  IngameStatistics& IngameStats() { return mIngameStats; }
  /// Real seconds of fighting.
  float GetPlayTime() const { return mStopWatch.seconds(); }

  Ref<PanelBattleInterface> panelBattleInterface;
  Ref<PanelStageInterface> panelStageInterface;
  Ref<PanelReadyGo> panelReadyGo;
  Ref<PanelReadyGoPvP> panelReadyGoPvP;
  Ref<PanelItem> panelItem;
  Ref<PanelGhostItem> panelGhostItem;
  Ref<PanelPause> panelPause;
  Ref<PanelAbandon> panelAbandon;
  Ref<PanelIngameRule> panelRule;
  Ref<PanelResult> panelResult;
  Ref<ModuleBlurPanel> panelBlur;

  /// Set before the scene loads by whoever sets the fight up itself, such as the test bed. That one scene then waits to
  /// be told, and runs no story.
  static inline bool isHosted = false;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnStart() override;
  void OnAppPause(bool paused) override;

  void ShowBackdrop(float grey, float duration);
  void HideBackdrop();
  void OnBackKey();
  void EndDrag();
  void ReplayTutorialFight();
  Routine CoNextRound(Ref<UnitFighter> winUnit);
  Routine CoShowResult(Ref<UnitFighter> unit, bool isAbandon);
  Routine CoTellOfCoins();
  void AddStar(const Ref<UnitFighter>& winUnit);

  Ref<EndPlayReport> mReport;
  IngameStatistics mIngameStats;
  Stopwatch mStopWatch;
  /// The wins that take the match.
  int mRound = 1;
  bool mIsHosted = false;
  bool mIsDrag = false;
  bool mUseItem = false;
};

}  // namespace pomble
