/*
 * Carries out the drag part of the totem dialog, and the tutorial's reactions to it. The cursor's
 * callbacks arrive in the order start, enter, drop: the start selects the totem, entering an area
 * previews it on the pole, and the drop changes the Current deck through TotemDrop. The result of
 * the drop then picks the follow-up, which is an effect, a refusal, or in the tutorial a new hint.
 */
#include "game/core/CameraController.h"
#include "game/core/DialogScenario.h"
#include "game/core/ScenarioManager.h"
#include "game/data/Data_Totem.h"
#include "game/data/Data_UserLevel.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/lobby/SceneLobby.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserTotemDeckData.h"
#include "game/totem/Feedback.h"
#include "game/totem/deck/DialogManageTotem.h"
#include "game/totem/deck/ItemTotemCursor.h"
#include "game/totem/deck/ItemTotemInven.h"
#include "game/totem/deck/ItemTotemSlot.h"
#include "game/totem/deck/LobbyTotemGroup.h"
#include "game/ui/ModuleToast.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble {
namespace {

using Result = TotemDrop::Result;

constexpr int kTextNeedsBody = 557;
constexpr int kTextNeedsFloorBelow = 558;
constexpr int kNoFloor = -1;
constexpr float kDragHintSize = 110;

/// Whether the tutorial has what it was waiting for on that floor.
bool EndsLesson(const TotemDrop& drop) {
  const auto deck = UserTotemDeckData::GetData(DeckType::Current);
  // For a drop on a floor, the area's number is also the floor's index.
  const auto isFilled = [&](TotemType type) { return deck->GetTotem(static_cast<int>(drop.end), type) != 0; };
  const bool awaitsBody = ScenarioManager::curMainScenario() == static_cast<int>(MainScenarioType::TUTO_TOTEM_EQUIP_2);
  // The lesson ends when the floor has all its parts. While TUTO_TOTEM_EQUIP_2 is the current
  // scenario, a body alone is enough.
  return std::ranges::all_of(kTotemParts, isFilled) || (drop.type == TotemType::Body && awaitsBody);
}

}  // namespace

void DialogManageTotem::OnDragCursor(Shared<UserTotemData> totem, TotemManageArea start) {
  // Must come first in a drag, because OnEnterCursor takes the totem to preview from the
  // selection.
  Select(totem);
  poles->EquipModeStart(static_cast<int>(start), totem->totemData());
  if (totem->totemData()->totemType() == TotemType::Body) ShowLockedFloors(true);
  if (!IsPastTutorial()) ScenarioManager::instance()->SetEnd();
}

void DialogManageTotem::OnEnterCursor(TotemManageArea area) {
  const auto deck = UserTotemDeckData::GetData(DeckType::Current);
  // A floor without a body gets no preview, even for a body. The pole and the cursor stay as they
  // were.
  if (IsFloor(area) && deck->GetTotem(static_cast<int>(area), TotemType::Body) == 0) return;
  // Redraws the real deck first, which wipes the preview left by the area entered before.
  poles->SetAllTotem(deck);
  poles->EquipMode(static_cast<int>(area), selectedTotemData->totemData());
  // Over a floor, the pole itself shows the totem.
  itemTotemCursor->SetVisible(!IsFloor(area));
}

void DialogManageTotem::OnDropCursor(Shared<UserTotemData> totem, TotemManageArea start, TotemManageArea end) {
  // Runs for masks and wings too, whose floors were not lit; it then just sets the same resting
  // state again.
  ShowLockedFloors(false);
  const TotemDrop drop{totem->ID, totem->totemData()->totemType(), start, end};
  const auto deck = UserTotemDeckData::GetData(DeckType::Current);
  // Changes the deck itself if the drop is allowed. The level's TotemStep goes in as the limit for
  // locked floors.
  const Result result = drop.ApplyTo(*deck, UserInfoData::me()->levelData()->TotemStep);

  // Needed after a refusal as well, since the pole may still show the preview of a totem that was
  // not placed.
  UpdateTotemImage();
  // The floor is looked up after ApplyTo, so the highlight follows where the totem ended up and
  // not where it was dropped.
  poles->SelectMode(result == Result::Locked ? kNoFloor : deck->GetTotemSlot(totem->ID), drop.type);
  itemTotemInven->UpdateInven();
  Select(totem);
  if (result == Result::Placed) {
    OnPlaced(drop);
  } else if (result != Result::Stored && result != Result::Missed) {
    ExplainRefusal(result);
  }
  // The drag took the tutorial's hand away. Unless somebody is about to speak, it shows what is left to do.
  if (!IsPastTutorial() && !DialogScenario::isShow && !SceneLobby::instance->IsPlayScenario()) ShowDragHint();
}

void DialogManageTotem::OnPlaced(const TotemDrop& drop) {
  Feedback::Sound(SFXType::TotemEquip1);
  CameraController::instance->Shake(0.5f, 1, {0, 1}, 1.1f);
  const int floor = UserTotemDeckData::GetData(DeckType::Current)->GetTotemSlot(drop.totemID);
  poles->totemList.at(floor)->SelectEffect(TotemType::None, false);
  // Moving a totem from one floor to another does not advance the tutorial; it must come from
  // outside the pole.
  if (!IsPastTutorial() && !IsFloor(drop.start) && EndsLesson(drop)) SceneLobby::instance->CheckMainScenario();
}

void DialogManageTotem::ExplainRefusal(Result result) {
  Feedback::Sound(SFXType::UIBtnDisable1);
  // A locked floor gets the sound and no text, in the tutorial too.
  if (result == Result::Locked) return;
  if (IsPastTutorial()) return ModuleToast::Show(result == Result::NoBody ? kTextNeedsBody : kTextNeedsFloorBelow);

  ScenarioManager::instance()->SetEnd();
  // Both tutorial branches lead back to the lesson once the talk is over: this one through
  // SetEvent, the other by showing the drag hint again.
  if (result == Result::NoFloorBelow) {
    return DialogScenario::instance()->StartScenario(OtherScenarioType::TOTEM_EQUIP_FAIL_0,
                                                     [] { ScenarioManager::instance()->SetEvent(); });
  }
  DialogScenario::instance()->StartScenario(OtherScenarioType::TOTEM_EQUIP_FAIL_1,
                                            {this, &DialogManageTotem::ShowDragHint});
}

void DialogManageTotem::ShowDragHint() {
  const auto deck = UserTotemDeckData::GetData(DeckType::Current);
  // Each part is turned into the id in its place on floor 0, and the search for 0 gives the first
  // empty place.
  const auto lacking = std::ranges::find(kTotemParts, 0, [&deck](TotemType part) { return deck->GetTotem(0, part); });
  if (lacking == std::end(kTotemParts)) return;
  const auto& listed = UserTotemData::GetTotemList(TotemType::None);
  const auto next =
      std::ranges::find(listed, *lacking, [](const auto& totem) { return totem->totemData()->totemType(); });
  // If the fifth totem in the list is the first of the lacking part, the cell is 4. If there is
  // none, the hand points at cell 0. The index counts through the unfiltered list, so it fits the
  // grid while no filter is set.
  const int cell = next == listed.end() ? 0 : static_cast<int>(next - listed.begin());
  // Must come before the cell's position is read, or a move of the grid would leave the hand
  // pointing at the old place.
  itemTotemInven->MoveTotem(nullptr);
  ScenarioManager::instance()->SetDragEventWorld(itemTotemInven->scrollInven->GetCellCenterPos(cell),
                                                 totemSlotList.front()->node().position(), kDragHintSize);
}

}  // namespace pomble
