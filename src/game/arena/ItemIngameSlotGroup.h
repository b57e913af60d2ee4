#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// The miracle bar, which tells the slot pressed last when the finger leaves it or comes back.
class ItemIngameSlotGroup : public Component, public HoverHandler {
 public:
  static inline Action<> OnPointerEnterCallback;
  static inline Action<> OnPointerExitCallback;

 private:
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
};

}  // namespace pomble
