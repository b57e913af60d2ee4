/*
 * Fills one player's panel from either of two sources: the player's own records or the info set of
 * an opponent. Both SetProfile overloads run through the same setters, and differ in where the
 * standing and totem deck come from and in which fighter slot is read.
 */
#include "game/arena/ItemIngamePlayerGroup.h"

#include "game/core/ResourceCommon.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_Equip.h"
#include "game/pvp/InDataUserInfoSet.h"
#include "game/state/UserFighterData.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserPvPData.h"
#include "game/state/UserTotemDeckData.h"
#include "game/totem/cards/ItemTotemInfo.h"
#include "game/ui/NativeImage.h"

namespace pomble {
namespace {

constexpr int kPlayerSlot = 1;
constexpr int kOpponentSlot = 2;

}  // namespace

POMBLE_COMPONENT(ItemIngamePlayerGroup);

void ItemIngamePlayerGroup::Bind(Binder& bind) {
  BIND(totemInfo, txtTrophy, txtName, imgTierIcon);
  // A panel filled with isOnlyTotem does not touch these two images, so its layout may lack them.
  // Without that flag SetFighterInfo dereferences both.
  bind.Optional("imgMask", imgMask);
  bind.Optional("imgWeapon", imgWeapon);
}

void ItemIngamePlayerGroup::SetProfile(const UserInfoData& userInfo, const UserPvPData& pvp, bool isOnlyTotem) {
  SetStanding(userInfo.Name, pvp.Trophy, pvp.Tier);
  SetTotemInfo(UserTotemDeckData::GetData(DeckType::Me));
  if (!isOnlyTotem) SetFighterInfo(kPlayerSlot);
}

void ItemIngamePlayerGroup::SetProfile(const InDataUserInfoSet& infoSet, bool isOnlyTotem) {
  SetStanding(infoSet.name, infoSet.trophy, infoSet.tier);
  SetTotemInfo(infoSet.totemDeckData);
  if (!isOnlyTotem) SetFighterInfo(kOpponentSlot);
}

void ItemIngamePlayerGroup::SetStanding(const std::string& name, int trophy, int tier) {
  txtName->SetText(Text::Literal(name));
  txtTrophy->SetText(Format("{0}", trophy));
  imgTierIcon->sprite = ResourceCommon::GetPvPTierIconImage(tier);
}

void ItemIngamePlayerGroup::SetTotemInfo(const Shared<UserTotemDeckData>& totemDeck) {
  totemInfo->SetInfo(totemDeck, false);
}

void ItemIngamePlayerGroup::SetFighterInfo(int slot) {
  // Both sides are read from UserFighterData under the same fighter ID and differ only by slot, so
  // the opponent's fighter must be stored in slot 2 before SetProfile runs.
  const auto fighter = UserFighterData::GetData(ConfigData::PVP_FIGHTER_ID, slot);
  ShowNative(*imgMask, ResourceCommon::GetMask(fighter->TribeID, fighter->grade()));
  ShowNative(*imgWeapon, ResourceCommon::GetItemImage(Data_Equip::GetData(fighter->WeaponID)->ItemImage));
}

}  // namespace pomble
