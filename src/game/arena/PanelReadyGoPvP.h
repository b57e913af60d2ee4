#pragma once

#include "engine/Prelude.h"
#include "game/arena/ReadyGoOverlay.h"

namespace pomble {

class ItemIngamePlayerGroup;

/// The ready-go screen of a PvP match, which shows both players.
class PanelReadyGoPvP : public ReadyGoOverlay {
 public:
  void StartEffect() override;

 private:
  void Bind(Binder& bind) override;
  void OnClash() override;
  void OnSettled(bool isSkipped) override;

  Ref<Image> imgCoverLight;
  Ref<Node> goPlayersGroup;
  Ref<ItemIngamePlayerGroup> playerGroup, enemyGroup;
};

}  // namespace pomble
