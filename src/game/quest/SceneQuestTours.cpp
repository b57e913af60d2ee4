#include <numbers>

#include "game/core/DialogScenario.h"
#include "game/core/ScenarioManager.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/quest/CellFaith.h"
#include "game/quest/FaithGroupUi.h"
#include "game/quest/FaithPartUi.h"
#include "game/quest/PanelAchievement.h"
#include "game/quest/PanelFaith.h"
#include "game/quest/PanelFaithDetail.h"
#include "game/quest/PanelQuest.h"
#include "game/quest/QuestCanvasSwitcher.h"
#include "game/quest/QuestCell.h"
#include "game/quest/QuestFaithBuyDialog.h"
#include "game/quest/QuestTapButtonPanel.h"
#include "game/quest/QuestWidgets.h"
#include "game/quest/SceneQuest.h"
#include "game/state/UserInfoData.h"
#include "game/ui/SUILoopScroll.h"
#include "game/ui/SUIPanel.h"

namespace pomble {
namespace {

using enum OtherScenarioType;

constexpr float kFadeTime = 0.3f;
/// How long a highlight stands before someone speaks of it.
constexpr float kLookTime = 1.5f;
constexpr Vec2 kButtonHole{123, 65};
constexpr Vec2 kRewardHole{70, 70};
constexpr float kPartHoleScale = 0.75f;
constexpr float kFingerLength = 0.8f;
/// The reward slot in which achievements pay their faith tokens.
constexpr size_t kTokenSlot = 1;

ScenarioManager& Overlay() { return *ScenarioManager::instance(); }

Vec2 CenterOf(NodeArg target) { return target->ToWorld(target->rect().center()); }

ScenarioManager& DimAround(NodeArg target, Vec2 hole) {
  return Overlay().SetDimWorld(CenterOf(target), hole.x, hole.y);
}

ScenarioManager& DimAround(NodeArg target) { return DimAround(target, target->size()); }

/// Leaves only `target` to be touched, with the palm of the hand `offset` world units from it.
void PointAt(NodeArg target, Vec2 offset, float rotation, float mirror = 1, float holeScale = 1) {
  const float angle = rotation * std::numbers::pi_v<float> / 180;
  const Vec2 fingertip = CenterOf(target) + offset + Vec2{-std::sin(angle), std::cos(angle)} * kFingerLength;
  DimAround(target, target->size() * holeScale).SetBlock(false).SetCursorWorld(fingertip, rotation, mirror);
}

/// Ends the highlight and takes no input for a while.
Wait Pause(float seconds) {
  Overlay().SetEnd(kFadeTime).SetBlock(true);
  return Seconds(seconds);
}

/// Plays a talk, which ends at step `next` with input blocked.
Routine Talk(OtherScenarioType talk, int next) {
  Overlay().SetBlock(false).scenarioIndex = next - 1;
  DialogScenario::instance()->StartScenario(talk, Unowned([next] { Overlay().SetBlock(true).scenarioIndex = next; }));
  co_await Until([next] { return Overlay().scenarioIndex == next; });
}

/// Only this marks a tour as seen, so one that was left early comes again.
void CloseWith(OtherScenarioType talk, SubScenarioType tour) {
  DialogScenario::instance()->StartScenario(talk, Unowned([tour] {
                                              ScenarioManager::SetComplete(tour);
                                              Overlay().SetEnd(kFadeTime).SetBlock(false);
                                              SUIPanel::ignoreBackPress = false;
                                            }));
}

QuestCell& FirstCellOf(const SUILoopScroll& list) { return *list.GetCellRect(0)->Get<QuestCell>(); }

}  // namespace

bool SceneQuest::CheckSubScenario(SubScenarioType type) {
  if (ScenarioManager::IsComplete(type)) return false;
  const bool isFaith = type == SubScenarioType::FAITH;
  if (isFaith ? UserInfoData::me()->FaithToken == 0 : FirstAreaGrade() < kQuestGrade) return false;
  SUIPanel::ignoreBackPress = true;
  mTour.Stop();
  mTour = StartRoutine(isFaith ? CoFaithTour() : CoQuestTour());
  return true;
}

Routine SceneQuest::CoQuestTour() {
  co_await Pause(2);
  const QuestCell& quest = FirstCellOf(*questPanel->questScroll);
  DimAround(quest);
  co_await Seconds(kLookTime);
  co_await Talk(QUEST_2, 1);

  co_await Pause(kFadeTime);
  DimAround(quest.shortcutButton, kButtonHole);
  co_await Seconds(kLookTime);
  co_await Talk(QUEST_3, 2);

  co_await CoAskForTab(QuestCanvasSwitcher::kAchievement);
  co_await Pause(kLookTime);
  co_await Talk(QUEST_4, 3);

  DimAround(FirstCellOf(*achievementPanel->achievementScroll).rewardItemUis.at(kTokenSlot), kRewardHole);
  co_await Seconds(kLookTime);
  CloseWith(QUEST_5, SubScenarioType::QUEST);
}

Routine SceneQuest::CoFaithTour() {
  co_await Pause(0.5f);
  co_await Talk(FAITH_0, 1);

  co_await CoAskForTab(QuestCanvasSwitcher::kFaith);
  co_await Pause(2);
  co_await Talk(FAITH_1, 2);

  co_await Pause(kFadeTime);
  PointAt(faithPanel->cells.front(), {1.5f, -2.5f}, 45);
  co_await Until([this] { return faithDetailPanel->node().isActive(); });
  co_await Pause(2);
  co_await Talk(FAITH_2, 3);

  co_await Pause(kFadeTime);
  co_await CoAskForMissingPart();
  co_await Talk(FAITH_3, 4);

  co_await Pause(kFadeTime);
  PointAt(faithAmountGroup, {-2, -1}, -45, -1);
  co_await Seconds(3);
  Overlay().SetEnd(kFadeTime).SetBlock(false);
  CloseWith(FAITH_4, SubScenarioType::FAITH);
}

Routine SceneQuest::CoAskForTab(int index) {
  co_await Pause(kFadeTime);
  PointAt(bottomButtonPanel->GetButtonRectTransform(index), {0, 1.5f}, 180);
  co_await Until([this, index] { return mCurrentShowIndex == index; });
}

/// Only a missing part opens the buy panel, and the player may have bought some before the tour.
Routine SceneQuest::CoAskForMissingPart() {
  const auto missing = faithDetailPanel->data().FirstMissingPart();
  if (!missing) co_return;
  Node& part = faithDetailPanel->faithGroupUi->GetPart(*missing).node();
  const QuestFaithBuyDialog& buyDialog = *faithDetailPanel->buyDialog;

  // A tap on an owned neighbour moves the statue aside, and the hole must go with it.
  while (!buyDialog.isOpen()) {
    const Vec2 place = part.position();
    PointAt(part, {1.25f, -1.25f}, 45, 1, kPartHoleScale);
    co_await Until([&] { return buyDialog.isOpen() || part.position() != place; });
  }
  co_await Pause(kFadeTime);
  DimAround(buyDialog);
  co_await Seconds(2);
}

}  // namespace pomble
