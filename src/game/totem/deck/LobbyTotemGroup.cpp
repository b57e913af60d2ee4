/*
 * Directs the floors of the pole as a group and keeps their pulses in step. SelectMode dims
 * everything except the chosen part, and EquipMode shows what a drag would place on the hovered
 * floor and take from the starting one. A drag must begin with EquipModeStart, which stores the
 * starting floor that later EquipMode calls rely on.
 */
#include "game/totem/deck/LobbyTotemGroup.h"

#include "game/core/GameManager.h"
#include "game/data/Data_Totem.h"
#include "game/state/UserTotemData.h"
#include "game/state/UserTotemDeckData.h"
#include "game/totem/deck/TotemDrop.h"

namespace pomble {
namespace {

constexpr float kWideRatio = 2;
constexpr float kWideScale = 0.9f;
constexpr float kWideY = -0.15f;

/// A mask lets the body behind it be seen.
constexpr float kMaskAlpha = 0.3f;
/// What is left on the floor that a drag started from.
constexpr float kLiftedAlpha = 0.35f;

// Maps the sine from -1..1 to 0..1 before blending. Phase 0 gives the midpoint, so an outline
// between 0.7 and 0.15 starts at 0.425.
float Swing(float from, float to, float phase) { return Lerp(from, to, (std::sin(phase) + 1) / 2); }

}  // namespace

POMBLE_COMPONENT(LobbyTotemGroup);

void LobbyTotemGroup::OnCreate() {
  if (!GameManager::instance || GameManager::instance->screenRatio <= kWideRatio) return;
  node().SetScale(kWideScale);
  node().SetY(kWideY);
}

void LobbyTotemGroup::LateUpdate() {
  // Wrapping at a full turn leaves the sine unchanged and keeps the phase small. At 5 radians a
  // second a pulse lasts about 1.26 s.
  mOutlinePhase = std::fmod(mOutlinePhase + 5 * Time::delta(), 2 * kPi);
  mPreviewPhase = std::fmod(mPreviewPhase + 8 * Time::delta(), 2 * kPi);
  for (const auto& pole : totemList) {
    pole->SetPulse(Swing(0.7f, 0.15f, mOutlinePhase), Swing(0.3f, 0.05f, mPreviewPhase));
  }
}

void LobbyTotemGroup::SetAllTotem(const Shared<UserTotemDeckData>& deck) {
  for (int floor = 0; floor < std::ssize(totemList); ++floor) totemList[floor]->SetTotemSlot(floor, *deck);
}

void LobbyTotemGroup::SelectMode(int idx, TotemType type) {
  mOutlinePhase = 0;
  for (const auto& pole : totemList) pole->SetDimAll(true);
  if (!IsPole(idx) || type == TotemType::None) return;

  LobbyTotem& pole = *totemList[idx];
  if (type == TotemType::Body) pole.SetDim(TotemType::Mask, true, kMaskAlpha);
  // Comes before SelectEffect, since SetDim would wipe the outline.
  pole.SetDim(type, false);
  pole.SelectEffect(type, true);
}

void LobbyTotemGroup::EquipModeStart(int idx, const Shared<Data_Totem>& row) {
  mStartIdx = idx;
  EquipMode(idx, row);
}

void LobbyTotemGroup::EquipMode(int idx, const Shared<Data_Totem>& row) {
  mPreviewPhase = 0;
  for (int floor = 0; floor < std::ssize(totemList); ++floor) {
    // Dragging from floor 1 over floor 3 keeps both bright: 3 shows the totem in full with a
    // bounce, 1 shows it faintly. Back over floor 1, it counts as hovered and is shown in full.
    const bool isInvolved = floor == idx || floor == mStartIdx;
    totemList[floor]->SetDimAll(!isInvolved);
    if (isInvolved) PreviewCarried(*totemList[floor], row, floor == idx);
  }
}

void LobbyTotemGroup::PreviewCarried(LobbyTotem& pole, const Shared<Data_Totem>& row, bool isHovered) {
  const bool isBody = row->totemType() == TotemType::Body;
  SharedList<Data_Totem> carried{row};
  // A body taken from the pole brings its mask and wings along, while one from elsewhere comes
  // alone.
  if (isBody && IsPole(mStartIdx)) {
    const auto deck = UserTotemDeckData::GetData(DeckType::Current);
    for (const TotemType type : {TotemType::Mask, TotemType::Wing}) {
      if (const auto totem = UserTotemData::GetData(deck->GetTotem(mStartIdx, type))) {
        carried.push_back(totem->totemData());
      }
    }
  } else if (isBody) {
    // The floor keeps its own mask here, so it is thinned to reveal the new body.
    pole.SetDim(TotemType::Mask, false, kMaskAlpha);
  }
  for (const auto& part : carried) {
    pole.SetDim(part->totemType(), false, isHovered ? 1 : kLiftedAlpha);
    pole.PreviewEffect(part, isHovered);
  }
}

// Resets tints and looks only. Images drawn by a preview stay until SetAllTotem redraws the deck.
void LobbyTotemGroup::DefaultMode() {
  for (const auto& pole : totemList) pole->SetDimAll(false);
}

}  // namespace pomble
