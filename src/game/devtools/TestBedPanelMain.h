#pragma once

#include "engine/Prelude.h"
#include "game/devtools/SceneTestBed.h"

namespace pomble {

class InputField;
class SUILoopScroll;
class TestBedPanelItemSlot;
class TestBedPanelResult;
class TestBedSelectFighter;
class TestBedUserSlot;

/// Chooses the fighters, the deck, the arena and the number of repetitions. The choices of filter and arena are stored.
class TestBedPanelMain : public Component {
 public:
  void Show();
  void ShowResult(const std::vector<TestBedBattleData>& results, int repetitions);

 private:
  void Bind(Binder& bind) override;
  void Init();
  /// Makes a button step `choice` through `first` to `last`.
  void BindChoice(Binder& bind, std::string_view button, int& choice, int first, std::function<int()> last);
  void UpdateList();
  void UpdateButtonText();
  void UpdateSelectFighter();
  void UpdateItemSlot();
  void StartFight();

  Ref<TestBedPanelResult> panelResult;
  Ref<TestBedPanelItemSlot> panelItemSlot;
  Ref<SUILoopScroll> loopScrollFighter;
  std::vector<Ref<TestBedSelectFighter>> selectFighterSlots;
  std::vector<Ref<TestBedUserSlot>> slotList;
  Ref<InputField> inputRound;
  Ref<Text> txtArea, txtLeague, txtTargetArea, txtTargetStage;

  bool mIsInit = false;
  int mRound = 0;
  int mAreaIndex = 0;
  /// 0 lists all leagues.
  int mLeagueIndex = 0;
  int mTargetArea = 1;
  int mTargetStage = 1;
};

}  // namespace pomble
