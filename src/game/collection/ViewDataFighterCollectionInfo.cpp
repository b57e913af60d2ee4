/*
 * Collects from the data tables and sprites what is shown of a tribe in one grade. GetData keeps
 * the results in a map for as long as the program runs and hands out shared pointers to them.
 */
#include "game/collection/ViewDataFighterCollectionInfo.h"

#include <map>

#include "game/core/ResourceCommon.h"
#include "game/data/Data_Equip.h"
#include "game/data/Data_Skill.h"
#include "game/data/Data_Tribe.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

ViewDataFighterCollectionInfo Describe(int tribeId, int grade) {
  const auto tribe = Data_Tribe::GetData(tribeId);
  ViewDataFighterCollectionInfo info;
  info.tribeData = tribe;
  // The arguments are swapped by the format: the tribe's name comes first, then the grade.
  info.Name = Format("{1} {0}", ModuleText::GetFighterGrade(grade), ModuleText::Get(tribe->Name));
  info.HateItem = ModuleText::GetItemType(static_cast<ItemType>(tribe->BadItem));
  info.LikeItem = ModuleText::GetItemType(static_cast<ItemType>(tribe->GoodItem));
  info.Desc = ModuleText::Get(tribe->GetDesc(grade));
  info.MaskSprite = ResourceCommon::GetMask(tribeId, grade);
  // An id of 0 or less is an empty slot and is skipped, so a tribe with only its second weapon has
  // a list of one.
  for (const int id : {tribe->WeaponID1, tribe->WeaponID2}) {
    if (id > 0) info.WeaponSprites.push_back(ResourceCommon::GetItemImage(Data_Equip::GetData(id)->ItemImage));
  }
  for (const int id : {tribe->SkillID1, tribe->SkillID2, tribe->SkillID3, tribe->SkillID4, tribe->SkillID5}) {
    if (id > 0) info.SkillDatas.push_back(Data_Skill::GetData(id));
  }
  return info;
}

}  // namespace

Shared<ViewDataFighterCollectionInfo> ViewDataFighterCollectionInfo::GetData(int tribeId, int grade, bool acquired) {
  static std::map<std::pair<int, int>, Shared<ViewDataFighterCollectionInfo>> built;
  // For a new pair this inserts a null pointer, which the next line fills through the reference.
  auto& info = built[{tribeId, grade}];
  if (!info) info = MakeShared<ViewDataFighterCollectionInfo>(Describe(tribeId, grade));
  // The object is shared, so whoever holds it from an earlier call sees the new value too.
  info->Acquired = acquired;
  return info;
}

}  // namespace pomble
