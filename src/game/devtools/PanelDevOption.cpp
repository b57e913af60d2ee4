#include "engine/Prelude.h"

namespace pomble {

/// Five buttons for developer options, none of which switches anything; they all show as off.
class PanelDevOption : public Component {
  static constexpr Color colOff = Color::Rgb(0xb74244);

  void Bind(Binder& bind) override {
    BIND(btnImgList);
    for (const auto& image : btnImgList) image->color = colOff;
  }

  std::vector<Ref<Image>> btnImgList;
};

/// Holds a place for a frame-rate text, which nothing writes.
class PanelDevHud : public Component {
  void Bind(Binder& bind) override { BIND(txtFPS); }

  Ref<Text> txtFPS;
};

POMBLE_COMPONENT(PanelDevOption);
POMBLE_COMPONENT(PanelDevHud);

}  // namespace pomble
