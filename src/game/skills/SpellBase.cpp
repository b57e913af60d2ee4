/*
 * Finds a spell's layout by item id, runs the spell's routine and gives it back to its pool. Show
 * stores the item and the place and starts CoRun, which awaits the subclass's Process. The helpers
 * read strength, duration and buff from the item, and its `isPlayer` decides between the player's
 * fighter and totem sets and the ghost's.
 */
#include "game/skills/SpellBase.h"

#include "game/battle/InDataGhost.h"
#include "game/data/Data_ItemLevel.h"
#include "game/skills/Combat.h"

namespace pomble {

std::string_view SpellBase::PrefabOf(int itemID) {
  static const std::map<SpellType, std::string_view> kPrefabs{
      {SpellType::Lightning, "Prefabs/Spell/SpellLightning"}, {SpellType::WaterDrop, "Prefabs/Spell/SpellWaterDrop"},
      {SpellType::HealLight, "Prefabs/Spell/SpellHealLight"}, {SpellType::OddClock, "Prefabs/Spell/SpellOddClock"},
      {SpellType::Mirror, "Prefabs/Spell/SpellMirror"},       {SpellType::Revive, "Prefabs/Spell/SpellRevive"},
      {SpellType::Swamp, "Prefabs/Spell/SpellSwamp"},         {SpellType::BanItem, "Prefabs/Spell/SpellBanItem"},
      {SpellType::Frozen, "Prefabs/Spell/SpellFrozen"},       {SpellType::Teleport, "Prefabs/Spell/SpellTeleport"},
  };
  // Ids run from 19 to 29 without 23, so Mirror is 24 and Teleport 29. The cast accepts other
  // numbers too, and those simply find no entry.
  const auto found = kPrefabs.find(static_cast<SpellType>(itemID));
  return found == kPrefabs.end() ? "" : found->second;
}

void SpellBase::Show(const Shared<UserItemData>& data, Vec2 pos) {
  // Both are set before activation, so that whatever runs from then on can read them.
  itemData = data;
  position = pos;
  SetActive(true);
  StartRoutine(CoRun());
}

void SpellBase::ForceStop() {
  // The spell may be broken off before its own BlurOff, which would leave the blur locked. This
  // runs whether or not the spell had blurred anything.
  BlurOff();
  ResourceIngame::Return(*this);
}

Routine SpellBase::CoRun() {
  co_await Process();
  ResourceIngame::Return(*this);
}

float SpellBase::value() const { return itemData->levelData()->Value1; }

float SpellBase::duration() const { return itemData->levelData()->Duration1; }

Shared<InDataBuff> SpellBase::MakeBuff(const Ref<UnitFighter>& sender, float value, float duration) const {
  return InDataBuff::Create(sender, itemData->data()->BuffID1, value, duration);
}

Ref<UnitFighter> SpellBase::ownFighter() const {
  const IngameEnv& env = *IngameEnv::instance;
  return itemData->isPlayer ? env.selectFighter : env.ghostData->selectFighter;
}

std::vector<Shared<Data_TotemSet>> SpellBase::TotemSets(TotemSetEffect effect) const {
  const IngameEnv& env = *IngameEnv::instance;
  // `auto` makes a copy, so the filtering below leaves the battle's own list whole.
  auto sets = itemData->isPlayer ? env.totemSetList : env.ghostData->totemSetList;
  std::erase_if(sets, [effect](const auto& set) { return set->setEffect() != effect; });
  return sets;
}

Shared<Data_TotemSet> SpellBase::LastTotemSet(TotemSetEffect effect) const {
  const auto sets = TotemSets(effect);
  return sets.empty() ? nullptr : sets.back();
}

void SpellBase::BlurOn(float fadeTime) {
  IngameEnv::instance->SetBlurLayer(true, fadeTime, 3, 3);
  // Locked only after the layer is set, and unlocked first in BlurOff, so that neither call is
  // held up by the spell's own lock.
  IngameEnv::instance->isLockBlur = true;
}

void SpellBase::BlurOff(float fadeTime) {
  IngameEnv::instance->isLockBlur = false;
  IngameEnv::instance->SetBlurLayer(false, fadeTime, 0, 0);
}

}  // namespace pomble
