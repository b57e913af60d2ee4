#pragma once

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

class ItemTotemInfo;
struct InDataUserInfoSet;
struct UserInfoData;
struct UserPvPData;
struct UserTotemDeckData;

/// One side of a PvP match: name, trophies, tier, totem pole and fighter.
class ItemIngamePlayerGroup : public Component {
 public:
  void SetProfile(const UserInfoData& userInfo, const UserPvPData& pvp, bool isOnlyTotem);
  void SetProfile(const InDataUserInfoSet& infoSet, bool isOnlyTotem);

 private:
  void Bind(Binder& bind) override;
  void SetStanding(const std::string& name, int trophy, int tier);
  void SetTotemInfo(const Shared<UserTotemDeckData>& totemDeck);
  void SetFighterInfo(int slot);

  Ref<ItemTotemInfo> totemInfo;
  Ref<Text> txtTrophy, txtName;
  Ref<Image> imgTierIcon, imgMask, imgWeapon;
};

}  // namespace pomble
