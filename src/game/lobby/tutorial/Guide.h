#pragma once

#include "game/core/DialogScenario.h"
#include "game/core/ScenarioManager.h"
#include "game/lobby/SceneLobby.h"

/// The moves that the lobby's tutorial scripts are made of.
namespace pomble::tutorial {

inline SceneLobby& lobby() { return *SceneLobby::instance; }
inline ScenarioManager& overlay() { return *ScenarioManager::instance(); }

inline ScenarioManager& ClearAndBlock() { return overlay().SetEnd().SetBlock(true); }
inline ScenarioManager& ClearAndUnblock() { return overlay().SetEnd().SetBlock(false); }
/// Takes the last hint away and keeps the player's hands off the screen for a while.
Wait Pause(float seconds);

/// Takes away, or gives back, both ways out of a lesson: the back key and the drag to another field.
void HoldPlayer();
void ReleasePlayer();
void AllowFieldDrag();
/// Those of the shaman, the smith and the totem pole, until the lobby is next set up.
void HideAltarButtons();
/// Makes the lobby's buttons invisible; they still take touches.
void FadeButtons();
/// The status bar as well.
void FadeHud();

/// Starts a talk, leaving the blocker as it is. The script does not wait for it: `then` runs at its end, even if
/// another script has taken over meanwhile, unless the lobby is gone.
template <class Id, class Then>
void Speak(Id id, Then then) {
  DialogScenario::instance()->StartScenario(id, Action<>(SceneLobby::instance, std::move(then)));
}
/// Lifts the blocker and starts a talk.
template <class Id, class Then>
void Talk(Id id, Then then) {
  overlay().SetBlock(false);
  Speak(id, std::move(then));
}
template <class Id>
void Talk(Id id) {
  Talk(id, [] {});
}

Wait IndexReaches(int index);
/// Clears the screen for a talk and waits for its end, which sets the index and blocks again.
Wait Hear(int talk, int index);

/// The step counts until the game is closed; a later one records it.
inline void Pass(MainScenarioType step) { ScenarioManager::SetComplete(step, false); }
/// The next start resumes after this step.
inline void Save(MainScenarioType step) { ScenarioManager::SetComplete(step, true); }

/// In the world, whatever its pivot.
Vec2 MiddleOf(const Node& target);
/// Dims all but a hole over the target, of the given size or else of its own.
ScenarioManager& Spotlight(NodeArg target, Vec2 size);
ScenarioManager& Spotlight(NodeArg target);
/// A spotlight with a hand that points into it from the lower right.
void PointAt(NodeArg target, Vec2 size);
void PointAtBackButton(NodeArg button);
/// Slides a back button that a lesson had hidden into view, and points at it.
void RevealBackButton(const Ref<Node>& button, const Curve& curve);

}  // namespace pomble::tutorial
