/*
 * Turns table numbers into sprite paths and looks them up. Most getters are a path family plus a
 * number; masks and totems first compute a folder from the id. Item pictures are probed with
 * Sprite::Find and fall back to number 0, while the other lookups go straight to Sprite::Get.
 * Kinds that have no picture give an empty Sprite, so callers must test for it.
 */
#include "game/core/ResourceCommon.h"

#include "model/tables/TotemRows.h"

namespace pomble {
namespace {

constexpr int kTribesPerSheet = 4;
constexpr int kTotemGrades = 4;

Sprite Numbered(std::string_view family, int number) { return Sprite::Get(Format("{0}/{1}", family, number)); }

// Find gives a sprite that tests false when the path does not exist, which is what lets the
// fallback to number 0 take over.
Sprite NumberedOrFirst(std::string_view family, int number) {
  const Sprite sprite = Sprite::Find(Format("{0}/{1}", family, number));
  return sprite ? sprite : Numbered(family, 0);
}

// An empty name marks a type without a picture; TotemSprite checks for it before it builds a path.
std::string_view PartName(TotemType type) {
  switch (type) {
    case TotemType::Body:
      return "body";
    case TotemType::Mask:
      return "mask";
    case TotemType::Wing:
      return "wing";
    default:
      return "";
  }
}

// AssetID counts from 0 through the four grades of one animal and then goes on to the next. For a
// mask with AssetID 6, animal is 6 / 4 + 1 = 2 and grade is 6 % 4 + 1 = 3, so the path is
// "totem/2/mask_3" plus the suffix.
Sprite TotemSprite(const TotemRow& data, std::string_view suffix) {
  const std::string_view part = PartName(data.totemType());
  if (part.empty()) return {};
  const int animal = data.AssetID / kTotemGrades + 1;
  const int grade = data.AssetID % kTotemGrades + 1;
  return Sprite::Get(Format("totem/{0}/{1}_{2}{3}", animal, part, grade, suffix));
}

}  // namespace

Sprite ResourceCommon::GetItemImage(int itemIndex) { return NumberedOrFirst("fighter/item", itemIndex); }

Sprite ResourceCommon::GetItemIconImage(int itemID) { return NumberedOrFirst("icons/item", itemID); }

// Tribe ids count from 1, and each folder holds four tribes. Tribes 1 to 4 lie in "fighter/mask1"
// and tribe 5 in "fighter/mask2", where its grade 1 is "5_1".
Sprite ResourceCommon::GetMask(int tribeID, int grade) {
  return Sprite::Get(Format("fighter/mask{0}/{1}_{2}", (tribeID - 1) / kTribesPerSheet + 1, tribeID, grade));
}

Sprite ResourceCommon::GetProjectileImage(WeaponType projectile) {
  switch (projectile) {
    case WeaponType::Blow:
      return Numbered("fighter/projectile", 0);
    case WeaponType::Throw:
      return Numbered("fighter/projectile", 1);
    case WeaponType::Bow:
      return Numbered("fighter/projectile", 2);
    default:
      return {};
  }
}

// These ids must match the skill table; a dart skill that is not listed here gets no picture.
Sprite ResourceCommon::GetSkillItem(int skillID) {
  constexpr int kPoisonDart = 8;
  constexpr int kSleepDart = 30;
  constexpr int kWebShot = 45;
  switch (skillID) {
    case kPoisonDart:
      return Numbered("fighter/dart", 0);
    case kSleepDart:
      return Numbered("fighter/dart", 1);
    case kWebShot:
      return Numbered("fighter/dart", 2);
    default:
      return {};
  }
}

Sprite ResourceCommon::GetSkillIconImage(int skillID) { return Numbered("icons/skill", skillID); }

Sprite ResourceCommon::GetBuffIconImage(int buffIconID) {
  return buffIconID > 0 ? Numbered("icons/buff", buffIconID) : Sprite();
}

Sprite ResourceCommon::GetTotemImage(const TotemRow& data) { return TotemSprite(data, ""); }

Sprite ResourceCommon::GetTotemIconImage(const TotemRow& data) { return TotemSprite(data, "_icon"); }

// Every number but 0 gives the selection frame.
Sprite ResourceCommon::GetUIImage(int uiID) { return Sprite::Get(uiID == 0 ? "ui/kit/outline" : "ui/kit/selection"); }

Sprite ResourceCommon::GetRewardImage(int rewardID) { return Numbered("icons/reward", rewardID); }

Sprite ResourceCommon::GetTierIconImage(int idx) { return Numbered("icons/tier", idx); }

Sprite ResourceCommon::GetPvPTierIconImageByID(int iconID) { return Numbered("icons/pvptier", iconID); }

}  // namespace pomble
