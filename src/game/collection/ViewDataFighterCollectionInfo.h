#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "model/Shared.h"

namespace pomble {

struct Data_Skill;
struct Data_Tribe;

/// What the screens show of one tribe in one grade.
struct ViewDataFighterCollectionInfo {
  /// Built once for each pair, in the language of that moment; a later call only updates `Acquired`.
  static Shared<ViewDataFighterCollectionInfo> GetData(int tribeId, int grade, bool acquired);

  std::string Name, HateItem, LikeItem, Desc;
  bool Acquired = false;
  Shared<Data_Tribe> tribeData;
  Sprite MaskSprite;
  std::vector<Sprite> WeaponSprites;
  SharedList<Data_Skill> SkillDatas;
};

}  // namespace pomble
