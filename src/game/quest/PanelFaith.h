#pragma once

#include "engine/Prelude.h"

namespace pomble {

class CellFaith;

/// The page with a card for each statue.
class PanelFaith : public Component {
 public:
  void UpdateInfo();

  std::vector<Ref<CellFaith>> cells;

 private:
  void Bind(Binder& bind) override;
  void OnStart() override { UpdateInfo(); }
};

}  // namespace pomble
