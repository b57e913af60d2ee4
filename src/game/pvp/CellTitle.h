#pragma once

#include "engine/Prelude.h"
#include "game/ui/SUILoopScroll.h"
#include "model/Shared.h"

namespace pomble {

struct Data_UserLevel;

/// A title and the followers that earn it. Its words are a secret until then.
class CellTitle : public Component, public ISUIScrollItem<Shared<Data_UserLevel>> {
 public:
  void DisplayItem(const Shared<Data_UserLevel>& data) override;

 private:
  void Bind(Binder& bind) override { BIND(txtUserTitle, txtFollower, imgPlate); }

  Ref<Text> txtUserTitle, txtFollower;
  Ref<Image> imgPlate;
};

}  // namespace pomble
