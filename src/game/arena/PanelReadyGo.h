#pragma once

#include "engine/Prelude.h"
#include "game/arena/ReadyGoOverlay.h"

namespace pomble {

/// The ready-go screen of a league battle, which names the player and the rival.
class PanelReadyGo : public ReadyGoOverlay {
 private:
  void Bind(Binder& bind) override;
  void OnSettled(bool isSkipped) override;
  void CheckEnemy();
  void SetPlayerGroup(const std::string& enemyName);
  void CheckTierUp();

  Ref<Node> rtTierUp;
  Ref<CanvasGroup> playerGroup;
  Ref<Text> txtPlayer, txtEnemy;
};

}  // namespace pomble
