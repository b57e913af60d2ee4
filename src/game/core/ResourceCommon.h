#pragma once

#include "engine/Prelude.h"
#include "model/Enums.h"
#include "model/Shared.h"

namespace pomble {

class UnitFighter;
class UnitWeapon;
struct Data_Equip;
struct TotemRow;
struct UserItemData;

/// The pictures that every scene uses, by the numbers that the tables give them, and the pools of fighters
/// and weapons.
class ResourceCommon {
 public:
  /// Each fills the pools afresh, with objects that live in the current scene.
  static void Load();
  static void LoadLobby();
  static void Unload();

  static Ref<UnitFighter> GetFighter();
  static void ReturnFighter(const Ref<UnitFighter>& fighter);
  /// These are empty when there is no such row.
  static Ref<UnitWeapon> GetWeapon(int itemID, int level, const Shared<UserItemData>& userItemData);
  static Ref<UnitWeapon> GetWeapon(const Shared<Data_Equip>& data, const Shared<UserItemData>& userItemData);
  /// For the shield and the blowpipe.
  static Ref<UnitWeapon> GetWeapon(WeaponType weaponType, const Shared<UserItemData>& userItemData);
  static void ReturnWeapon(const Ref<UnitWeapon>& item);

  /// An unknown item gets the picture of item 0.
  static Sprite GetItemImage(int itemIndex);
  static Sprite GetItemIconImage(int itemID);
  static Sprite GetMask(int tribeID, int grade);
  /// Empty for a weapon that shoots nothing.
  static Sprite GetProjectileImage(WeaponType projectile);
  /// Empty for a skill that has no dart.
  static Sprite GetSkillItem(int skillID);
  static Sprite GetFieldItem(int /*itemID*/) { return {}; }
  static Sprite GetSkillIconImage(int skillID);
  /// Empty for an id of 0 or less.
  static Sprite GetBuffIconImage(int buffIconID);
  static Sprite GetTotemImage(const TotemRow& data);
  static Sprite GetTotemIconImage(const TotemRow& data);
  /// A white cell frame to be tinted: 0 plain, 1 selected.
  static Sprite GetUIImage(int uiID);
  static Sprite GetRewardImage(int rewardID);
  static Sprite GetRewardImage(RewardType type) { return GetRewardImage(static_cast<int>(type)); }
  /// League tiers count from 1.
  static Sprite GetTierIconImage(int idx);
  static Sprite GetTierIconLargeImage(int idx) { return GetTierIconImage(idx); }
  /// By the tier, which counts from 1, or by its IconID, which counts from 0.
  static Sprite GetPvPTierIconImage(int idx) { return GetPvPTierIconImageByID(idx - 1); }
  static Sprite GetPvPTierIconImageByID(int iconID);
};

}  // namespace pomble
