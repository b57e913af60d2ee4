#pragma once

#include "game/ui/SUIPanel.h"
#include "model/Enums.h"
#include "model/protocol/ServerState.h"

namespace pomble {

class ItemBattleLog;
class ItemBestPlayer;
class SUILoopScroll;

/// The PvP scene's base panel: the best player, a ranking and the battle log.
class PanelRank : public SUIPanel {
 public:
  /// Settles one reward that the player is owed, or with none left fetches the list. A reward's dialog calls this again
  /// when it closes: the tiers come first, and then the season.
  void UpdateInfo() override;
  void ShowInfo() override;

  Ref<ItemBestPlayer> itemBestPlayer;
  Ref<ItemBattleLog> itemBattleLog;
  Ref<Node> rtList;

 private:
  void Bind(Binder& bind) override;
  void CheckTierUpReward();
  void CheckSeasonReward();
  void FetchListOrFail(ServerState state);
  void ToggleList(bool isRank);
  void ShowList(bool isRank);
  void OnClick_ToggleCountry();
  void ShowScope();

  Ref<SUILoopScroll> scrollRect;
  Ref<Image> imgCountry;
  Ref<Text> txtCountry;
  /// None is the whole world.
  Country mCurrentCountry = Country::None;
  bool mCheckSeasonReward = false;
};

}  // namespace pomble
