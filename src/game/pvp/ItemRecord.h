#pragma once

#include "engine/Prelude.h"

namespace pomble {

struct UserInfoData;
struct UserPvPData;

/// The player's own record: wins, bests, and the favourite miracles and tribes.
class ItemRecord : public Component {
 public:
  void SetData(const UserInfoData& userInfo, const UserPvPData& pvp);

 private:
  void Bind(Binder& bind) override;
  void ShowBests(const UserPvPData& pvp);

  Ref<Text> txtWins, txtPvPWins, txtAttackWins, txtDefenceWins, txtTopRank, txtTopTrophy, txtTopTier;
  Ref<Text> txtTribe, txtPvPTribe;
  /// Weapon, food and spell.
  std::vector<Ref<Text>> txtMiracles, txtPvPMiracles;
  Ref<Image> imgTopTrophy, imgTopTier;
};

}  // namespace pomble
