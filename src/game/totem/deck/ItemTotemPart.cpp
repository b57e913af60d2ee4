/*
 * Turns a press on one part of the pole into a tap or a drag. While the finger is down, Update
 * squeezes the drawn part according to the distance pulled. Beyond the limit it hands the totem to
 * the cursor, and a release before that selects the totem instead.
 */
#include "game/totem/deck/ItemTotemPart.h"

#include "game/data/Data_Totem.h"
#include "game/state/UserTotemData.h"
#include "game/totem/deck/DialogManageTotem.h"
#include "game/totem/deck/ItemTotemCursor.h"
#include "game/totem/deck/LobbyTotemGroup.h"

namespace pomble {
namespace {

constexpr float kMaxDistance = 60;
constexpr Vec2 kStrainedScale{0.925f, 0.975f};

bool IsBody(const UserTotemData& totem) { return totem.totemData()->totemType() == TotemType::Body; }

}  // namespace

POMBLE_COMPONENT(ItemTotemPart);

void ItemTotemPart::SetTotem(const Shared<UserTotemData>& totem, int floor) {
  userTotemData = totem;
  mSlotIndex = floor;
  // Deactivating an empty handle also ends a press in progress through OnDisable, so Update does
  // not go on to read a null totem.
  SetActive(static_cast<bool>(totem));
}

Node& ItemTotemPart::squashed() const {
  const TotemType type = IsBody(*userTotemData) ? TotemType::None : userTotemData->totemData()->totemType();
  return *node().GetInParent<DialogManageTotem>()->poles->totemList.at(mSlotIndex)->GetPartTransform(type);
}

void ItemTotemPart::OnPointerDown(const PointerEvent& event) {
  touchPos = event.position;
  buttonDown = true;
  buttonExit = false;
}

void ItemTotemPart::Update() {
  if (!buttonDown || buttonExit) return;
  const float pull = Distance(touchPos, Input::pointer()) / kMaxDistance;
  // Squaring makes the strain start gently. A pull of 30 is half the limit, so a quarter of the
  // squeeze applies and the scale is about 0.981 by 0.994.
  if (pull <= 1) return squashed().SetScale(Lerp(Vec2{1, 1}, kStrainedScale, pull * pull));

  buttonExit = true;
  squashed().SetScale(1);
  const auto cursor = node().GetInParent<DialogManageTotem>()->itemTotemCursor;
  const auto start = static_cast<TotemManageArea>(mSlotIndex);
  if (IsBody(*userTotemData)) return cursor->ShowSlot(userTotemData, start);
  cursor->ShowPart(userTotemData, start);
}

void ItemTotemPart::OnPointerUp(const PointerEvent&) {
  // A release whose press was cancelled by OnDisable is ignored.
  if (!std::exchange(buttonDown, false)) return;
  const auto dialog = node().GetInParent<DialogManageTotem>();
  if (std::exchange(buttonExit, false)) return dialog->itemTotemCursor->Hide();
  squashed().SetScale(1);
  dialog->OnClickSlotTotem(userTotemData->ID, mSlotIndex);
}

}  // namespace pomble
