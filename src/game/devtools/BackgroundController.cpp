#include "game/devtools/BackgroundController.h"

#include "game/arena/scenery/BackgroundLayer.h"

namespace pomble {
namespace {

/// How far from the centre the player moves the layers by their whole range.
constexpr Vec2 kReach{7.4f, 5};

}  // namespace

POMBLE_COMPONENT(BackgroundController);

void BackgroundController::Bind(Binder& bind) {
  BIND(player);
  layers = node().GetAllInChildren<BackgroundLayer>();
}

void BackgroundController::Update() {
  if (!player) return;
  for (const auto& layer : layers) layer->SetPos({player->position().x / kReach.x, player->position().y / kReach.y});
}

}  // namespace pomble
