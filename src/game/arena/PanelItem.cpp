/*
 * Turns presses on the arena into calls on the selected item slot, and draws the aim under the
 * pointer. A press readies the slot's item and the release uses it; without a selected slot both
 * are ignored. ItemIcon switches the aim and its looping sound on and off.
 */
#include "game/arena/PanelItem.h"

#include "game/arena/HudMotion.h"
#include "game/arena/ItemIngameSlot.h"
#include "game/arena/MiracleAim.h"
#include "game/core/SoundManager.h"
#include "game/data/Data_Item.h"

namespace pomble {
namespace {

/// Keeps the picture clear of the finger.
constexpr Vec2 kPictureOffset{0, 1.5f};

}  // namespace

POMBLE_COMPONENT(PanelItem);

void PanelItem::Bind(Binder& bind) { BIND(aim); }

void PanelItem::OnPointerDown(const PointerEvent&) {
  if (const auto slot = ItemIngameSlot::selectSlot) slot->ReadyItem();
}

void PanelItem::OnPointerUp(const PointerEvent&) {
  if (const auto slot = ItemIngameSlot::selectSlot) slot->UseItem();
}

void PanelItem::ItemIcon(bool isShow) {
  // ShowItemIcon loops without end, so this is what stops it, also when the aim is shown twice
  // running.
  StopAllRoutines();
  if (isShow) {
    StartRoutine(ShowItemIcon());
    return;
  }
  aim->Hide();
  SoundManager::instance()->EndLoop(SFXType::MiracleCasting, 0.1f);
}

Routine PanelItem::ShowItemIcon() {
  SoundManager::instance()->PlayLoop(SFXType::MiracleCasting, 0.3f);
  // A slot has to be selected by now, as the pointer is not tested here.
  const auto item = ItemIngameSlot::selectSlot->itemData;
  aim->Show(item, item->ItemImageIndex());
  while (true) {
    aim->PointAt(PointerInWorld() + kPictureOffset);
    co_await NextFrame();
  }
}

}  // namespace pomble
