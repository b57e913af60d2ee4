#pragma once

#include "engine/Prelude.h"
#include "game/battle/InDataStatus.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble {

/// A list cell with one of a deck's bonuses or sets. Its node has a Button and an Image too.
class CellTotemStatus : public Component, public ISUIScrollItem<InDataStatus> {
 public:
  static inline Action<InDataStatus> OnClickStatusEvent;

  void DisplayItem(const InDataStatus& line) override;
  void OnClickStatus();

 private:
  void Bind(Binder& bind) override;

  Ref<Image> imgBg;
  Ref<Text> txtName, txtStatus;
  InDataStatus mLine;
};

}  // namespace pomble
