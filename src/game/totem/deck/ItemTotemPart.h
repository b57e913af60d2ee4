#pragma once

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

struct UserTotemData;

/// The invisible handle over one part of the pole: a tap selects the totem, and a pull takes it off.
class ItemTotemPart : public Component, public PressHandler {
 public:
  /// With no totem it catches no touches.
  void SetTotem(const Shared<UserTotemData>& totem, int floor);

 private:
  void OnDisable() override { buttonDown = buttonExit = false; }
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override;
  /// The part on the pole, or for a body its whole floor.
  Node& squashed() const;

  Shared<UserTotemData> userTotemData;
  int mSlotIndex = 0;
  Vec2 touchPos;
  bool buttonDown = false;
  /// The press has become a drag.
  bool buttonExit = false;
};

}  // namespace pomble
