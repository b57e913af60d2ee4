#pragma once

#include <string>

#include "engine/Prelude.h"
#include "game/core/GameTypes.h"
#include "model/Enums.h"

namespace pomble {

struct SkillRow;

/// The game's words in the player's language. A key without a text gives the empty string.
class ModuleText {
 public:
  static Country country() { return mCountry; }
  /// Whether the language is set in Han characters, which some texts space more tightly.
  static bool isHan() { return mCountry == Country::JP || mCountry == Country::CHS || mCountry == Country::CHT; }
  /// The stored language. The first time, the device's language is stored.
  static Country StoredCountry();
  static void Init();
  /// Stores the language and refreshes the active PartText labels; others change when their owners set them again.
  static void ChangeCountry(Country country);

  static std::string Get(int key);
  /// From the packaged table, which serves before the server's has arrived.
  static std::string GetLocal(int key);
  /// A text with its {0}, {1}... filled in.
  template <class... Args>
  static std::string GetFormat(int key, const Args&... args) {
    return Format(Get(key), args...);
  }

  static void Set(const Ref<Text>& txt, int key);
  static void Set(const Ref<Text>& txt, std::string str) { txt->SetText(std::move(str)); }
  static void Add(const Ref<Text>& txt, const std::string& str) { txt->SetText(txt->text() + str); }

  static std::string GetStatus(UnitStatus status);
  static std::string GetLeagueGrade(int grade, int level);
  static std::string GetTotemGrade(int grade);
  static std::string GetFighterGrade(int grade);
  static std::string GetItemType(ItemType itemType);
  static std::string GetRewardType(RewardType rewardType);
  static std::string GetAreaName(FieldType type);
  static std::string GetAreaName(int areaID);
  static std::string GetStatusCategory(StatusCategory category);
  static std::string GetStoreCategory(StoreCategory category);
  static std::string GetSkillType(SkillType type);
  static std::string GetMiracleType(ItemCategory type);
  static std::string GetSkillDesc(const SkillRow& skill);

 private:
  static void SetCountry(Country country);

  static inline Country mCountry = Country::None;
};

}  // namespace pomble
