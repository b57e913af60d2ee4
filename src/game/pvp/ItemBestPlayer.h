#pragma once

#include <optional>

#include "game/net/RankData.h"
#include "game/pvp/PlayerCell.h"

namespace pomble {

/// The card of the scope's best player. The two keys that choose the list hang from it.
class ItemBestPlayer : public PlayerCell {
 public:
  void SetData(const std::optional<RankData>& data);
  /// Whether the top list is chosen, or the one around the player.
  bool isShowRank() const { return mIsShowRank; }

  Action<bool> OnClickListToggleCallback;

 private:
  void Bind(Binder& bind) override;
  const Ref<TouchArea>& KeyOf(bool isRank) const { return isRank ? btnTop : btnAround; }
  void OnPress_Btn(bool isRank);
  void OnRelease_Btn(bool isRank);
  void OnClick_Btn(bool isRank);

  Ref<Text> txtLevel, txtTrophy, txtName, txtComment;
  Ref<Image> imgTier;
  Ref<TouchArea> btnTop, btnAround;
  bool mIsShowRank = true;
  bool mHadData = false;
};

}  // namespace pomble
