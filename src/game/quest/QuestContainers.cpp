/*
 * Builds the lookup tables for icons and statues from layout attributes. Sprite keys start at 1
 * and statue keys at 0, so the two can't be indexed alike.
 */
#include "game/quest/QuestContainers.h"

namespace pomble {
namespace {

IndexedSpriteDictionary ReadSheet(Binder& bind, std::string_view attribute) {
  std::string sheet;
  bind.Attr(attribute, sheet);
  std::vector<std::pair<int, Sprite>> entries;
  // The first number without a sprite ends the loop, so sheets must be numbered without gaps: with
  // 1, 2 and 4 present, 4 is not loaded.
  for (int i = 1; const Sprite sprite = Sprite::Find(Format("{0}/{1}", sheet, i)); ++i) entries.emplace_back(i, sprite);
  return entries;
}

}  // namespace

POMBLE_COMPONENT(QuestIconContainer);
POMBLE_COMPONENT(QuestPrefabContainer);

void QuestIconContainer::Bind(Binder& bind) {
  questIcons = ReadSheet(bind, "questIcons");
  rewardIcons = ReadSheet(bind, "rewardIcons");
  achievementIcons = ReadSheet(bind, "achievementIcons");
}

void QuestPrefabContainer::Bind(Binder& bind) {
  std::vector<std::string> statues;
  BIND_ATTRS(statues);
  std::vector<std::pair<int, std::string>> entries;
  entries.reserve(statues.size());
  for (int i = 0; i < std::ssize(statues); ++i) entries.emplace_back(i, statues[i]);
  faithObjectDict = entries;
}

}  // namespace pomble
