#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "game/core/ScenarioTypes.h"

namespace pomble {

struct DialogRow;

/// Plays a talk of the dialog table, a line for each tap or press of the back key.
class DialogScenario : public Component {
 public:
  static inline bool isShow = false;

  /// Made on first use on the persistent canvas; each use brings it in front of the other overlays.
  static Ref<DialogScenario> instance();
  /// The talk that goes with a flag, or 0. The PvP lessons have one for each step of their script.
  static int DialogOf(SubScenarioType type, int scenarioIndex);

  /// Replaces any running talk, whose callback then never runs. `callback` runs when the last speaker has left, or at
  /// once if the talk has no lines.
  void StartScenario(int scenarioID, Action<> callback = nullptr);
  void StartScenario(MainScenarioType type, Action<> callback = nullptr);
  void StartScenario(OtherScenarioType type, Action<> callback = nullptr);
  void StartScenario(SubScenarioType type, Action<> callback = nullptr);
  void OnClickScreen() { mIsTouchable = false; }

 private:
  void Bind(Binder& bind) override;
  void Update() override;
  Routine ProcessTutorial(std::vector<DialogRow> lines, Action<> callback);
  void ShowLine(const DialogRow& line);
  void ShowSpeaker(const DialogRow& line);
  Routine Leave();
  void FadeBackdrop(float alpha);

  static inline Ref<DialogScenario> mInstance;

  Ref<Node> goTalk;
  Ref<Image> blackScreen;
  /// The speakers, by NpcType.
  std::vector<Ref<Animator>> animNpcList;
  Ref<Node> rtCharacter;
  Ref<Text> txtName;
  Ref<Text> txtComment;
  Ref<Image> imgPombleFace;
  std::vector<Sprite> pombleFaces;
  Ref<Animator> animTalkbox;

  Ref<Animator> mSpeaker;
  bool mIsTouchable = false;
  RoutineHandle mProcess;
  /// Talks begun so far, by which a talk knows whether it has been replaced.
  int mTalkCount = 0;
};

}  // namespace pomble
