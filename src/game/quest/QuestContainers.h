#pragma once

#include "game/core/IndexedDictionary.h"
#include "model/Enums.h"

namespace pomble {

/// The pictures of the quest scene. Each attribute names a sheet whose sprites are numbered from 1.
class QuestIconContainer : public Component {
 public:
  static inline Ref<QuestIconContainer> inst;
  static Sprite RewardIcon(RewardType type) { return inst->rewardIcons.Get(static_cast<int>(type)); }

  IndexedSpriteDictionary questIcons, rewardIcons, achievementIcons;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override { inst = this; }
};

/// The statues of the quest scene. Attribute: `statues`, their layouts in the order of the faith groups.
class QuestPrefabContainer : public Component {
 public:
  static inline Ref<QuestPrefabContainer> inst;

  IndexedPrefabDictionary faithObjectDict;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override { inst = this; }
};

}  // namespace pomble
