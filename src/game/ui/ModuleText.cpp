/*
 * Finds the game's texts by number in the column of the current language. Init settles the
 * language from the stored choice or the device, and the getters then read it from mCountry.
 * Getters for enumerations and grades turn their value into a key through the tables below, by way
 * of NameIn, while Get and GetLocal read the two text tables. GetSkillDesc also fills in numbers,
 * scaled according to the skill.
 */
#include "game/ui/ModuleText.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/io/Device.h"
#include "game/core/PrefsHelper.h"
#include "game/data/Data_LocalText.h"
#include "game/data/Data_Text.h"
#include "game/ui/PartText.h"
#include "model/tables/FighterRows.h"

namespace pomble {
namespace {

// Text keys by the value of an enumeration; 0 stands for no name.
constexpr std::array kStatusKeys{0,  71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82,
                                 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 98};
constexpr std::array kLeagueGradeKeys{0, 11, 12, 13, 14};
constexpr std::array kTotemGradeKeys{0, 21, 22, 23, 24};
constexpr std::array kFighterGradeKeys{0, 1201, 1202, 1203, 1204};
// Here the value 0 has a name too, under key 61.
constexpr std::array kItemTypeKeys{61, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 63, 62};
// Several values share key 132, and the zeros further in mark values without a name.
constexpr std::array kRewardTypeKeys{0, 31, 32, 33, 34, 35, 36, 37, 132, 132, 0, 132, 0, 0, 132};
constexpr std::array kStatusCategoryKeys{0, 527, 528, 529, 530, 531, 532};
constexpr std::array kStoreCategoryKeys{0, 126, 132, 127, 31, 33};
constexpr std::array kSkillTypeKeys{0, 3044, 3045, 3046, 3047};
constexpr std::array kMiracleTypeKeys{0, 2030, 2031, 2032};
constexpr std::array kFieldKeys{5007, 220, 5001, 5002, 5003, 5004, 5005};

constexpr std::string_view kUnknownArea = "???";
constexpr int kAreaCount = 5;
constexpr int kMasterGrade = 4;
/// Joins a grade and its number, which no line may split.
constexpr std::string_view kNoBreakSpace = "\u00a0";
/// A grade's levels 1, 2, 3 read as 3, 2, 1.
constexpr int kLevelCountdown = 4;

// How a skill's description prints its three values. The other skills print the first and third as percentages.
constexpr int kLastSkill = 46;
constexpr std::array kSkillsWithoutValues{30, 41};
constexpr std::array kSkillsWithPlainValues{18, 22, 23, 24, 25, 32, 44};
constexpr std::array kSkillsWithTwoLeadingPercentages{9, 11};

template <class Value>
std::string NameIn(std::span<const int> keys, Value value) {
  const int index = static_cast<int>(value);
  // A value beyond the table gives the empty string, as does a key of 0, which Get turns away.
  return index >= 0 && index < std::ssize(keys) ? ModuleText::Get(keys[index]) : "";
}

bool Contains(std::span<const int> ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

Country CountryOf(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Korean:
      return Country::KR;
    case SystemLanguage::Japanese:
      return Country::JP;
    case SystemLanguage::ChineseSimplified:
      return Country::CHS;
    case SystemLanguage::ChineseTraditional:
    // Chinese without a stated script counts as traditional.
    case SystemLanguage::Chinese:
      return Country::CHT;
    default:
      return Country::US;
  }
}

std::string_view LanguageTagOf(Country country) {
  switch (country) {
    case Country::US:
      return "en";
    case Country::JP:
      return "ja";
    case Country::CHS:
      return "zh-cn";
    case Country::CHT:
      return "zh-tw";
    // Korean arrives here, and so does a value that has no case of its own.
    default:
      return "ko";
  }
}

// A value outside the range from US to CHT, such as None before Init, reads the Korean column.
Country ColumnOf(Country country) { return country >= Country::US && country <= Country::CHT ? country : Country::KR; }

}  // namespace

Country ModuleText::StoredCountry() {
  // A stored value above 0 wins over the device's language. The -1 that stands for a missing entry
  // leads to detection, and so does a stored 0.
  if (const int stored = PrefsHelper::GetInt(PrefsType::COUNTRY, -1); stored > 0) return static_cast<Country>(stored);
  const Country country = CountryOf(Device::systemLanguage());
  PrefsHelper::SetInt(PrefsType::COUNTRY, static_cast<int>(country));
  return country;
}

void ModuleText::Init() {
  Data_LocalText::CheckData();
  SetCountry(StoredCountry());
}

void ModuleText::SetCountry(Country country) {
  mCountry = country;
  Text::SetLanguage(LanguageTagOf(country));
}

void ModuleText::ChangeCountry(Country country) {
  if (country == mCountry) return;
  PrefsHelper::SetInt(PrefsType::COUNTRY, static_cast<int>(country));
  SetCountry(country);
  // The labels come last, so that the new language is already in place when they update.
  for (const auto& label : Scenes::FindAll<PartText>()) label->UpdateText();
}

std::string ModuleText::Get(int key) { return key > 0 ? Data_Text::GetData(key, ColumnOf(mCountry)) : ""; }

std::string ModuleText::GetLocal(int key) { return key > 0 ? Data_LocalText::GetData(key, ColumnOf(mCountry)) : ""; }

void ModuleText::Set(const Ref<Text>& txt, int key) { txt->SetText(Data_Text::GetData(key, mCountry)); }

std::string ModuleText::GetStatus(UnitStatus status) { return NameIn(kStatusKeys, status); }
std::string ModuleText::GetTotemGrade(int grade) { return NameIn(kTotemGradeKeys, grade); }
std::string ModuleText::GetFighterGrade(int grade) { return NameIn(kFighterGradeKeys, grade); }
std::string ModuleText::GetItemType(ItemType itemType) { return NameIn(kItemTypeKeys, itemType); }
std::string ModuleText::GetRewardType(RewardType rewardType) { return NameIn(kRewardTypeKeys, rewardType); }
std::string ModuleText::GetStatusCategory(StatusCategory category) { return NameIn(kStatusCategoryKeys, category); }
std::string ModuleText::GetStoreCategory(StoreCategory category) { return NameIn(kStoreCategoryKeys, category); }
std::string ModuleText::GetSkillType(SkillType type) { return NameIn(kSkillTypeKeys, type); }
std::string ModuleText::GetMiracleType(ItemCategory type) { return NameIn(kMiracleTypeKeys, type); }

std::string ModuleText::GetLeagueGrade(int grade, int level) {
  const std::string name = NameIn(kLeagueGradeKeys, grade);
  // Grades 1 to 3 carry a number that counts down: grade 2 at level 1 gives the text of key 12 and
  // 4 - 1 = 3. Grade 4 has its name alone, and a grade outside the table gives the empty string.
  return grade >= 1 && grade < kMasterGrade ? Format("{0}{1}{2}", name, kNoBreakSpace, kLevelCountdown - level) : name;
}

std::string ModuleText::GetAreaName(FieldType type) {
  if (type == FieldType::Pomble) return "폼블 리그";
  // The range is checked first, so that a type outside it reads as question marks and not as the
  // empty string from NameIn.
  return type >= FieldType::PvP && type <= FieldType::Area5 ? NameIn(kFieldKeys, type) : std::string(kUnknownArea);
}

std::string ModuleText::GetAreaName(int areaID) {
  if (areaID < 1 || areaID > kAreaCount) return std::string(kUnknownArea);
  // Area IDs start at 1, hence the - 1: ID 3 is looked up two places after Area1.
  return NameIn(kFieldKeys, static_cast<int>(FieldType::Area1) + areaID - 1);
}

// The skill's ID, not its values, decides how they print. A skill added with other units needs its
// ID in one of the lists above, and one numbered past kLastSkill needs that limit raised, or its
// description keeps its placeholders.
std::string ModuleText::GetSkillDesc(const SkillRow& skill) {
  constexpr float kPercent = 100;
  const int id = skill.SkillID;
  // These descriptions are returned as stored, with nothing filled in.
  if (id < 1 || id > kLastSkill || Contains(kSkillsWithoutValues, id)) return Get(skill.Desc);
  if (Contains(kSkillsWithPlainValues, id)) return GetFormat(skill.Desc, skill.Value1, skill.Value2, skill.Value3);
  if (Contains(kSkillsWithTwoLeadingPercentages, id)) {
    // Values 0.5, 0.25 and 3 print as 50, 25 and 3.
    return GetFormat(skill.Desc, skill.Value1 * kPercent, skill.Value2 * kPercent, skill.Value3);
  }
  // The usual case: values 0.5, 3 and 0.25 print as 50, 3 and 25.
  return GetFormat(skill.Desc, skill.Value1 * kPercent, skill.Value2, skill.Value3 * kPercent);
}

}  // namespace pomble
