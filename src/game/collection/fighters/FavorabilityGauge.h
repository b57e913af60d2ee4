#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// A tribe's favour: the level's name, and a bar with a mark for each step. The template is `FavourGauge`.
class FavorabilityGauge : public Component {
 public:
  static constexpr Color CELL_COLOR_ACTIVE{1, 1, 1, 0.7f};
  static constexpr Color CELL_COLOR_DEFAULT{0.73f, 0.73f, 0.64f, 0.7f};

  void Set(int exp);

 private:
  void Bind(Binder& bind) override { BIND(favorabilityValueText, rtFavorabilityGuage, favorabilityCells); }

  Ref<Text> favorabilityValueText;
  Ref<Node> rtFavorabilityGuage;
  std::vector<Ref<Image>> favorabilityCells;
};

}  // namespace pomble
