/*
 * Turns the totem sets of a backer into bonuses for miracle items. From gathers the strongest
 * value per effect, ApplyTo copies the fitting ones into an item, and openingWeight and Cooltime
 * turn the rest into cooldown seconds. Cuts are shares, so 0.2 means 20 percent.
 */
#include "game/battle/MiracleBonus.h"

#include <algorithm>

#include "game/battle/Stage.h"
#include "game/data/Data_Buff.h"
#include "game/data/Data_Config.h"
#include "game/data/Data_Item.h"

namespace pomble {

MiracleBonus MiracleBonus::From(const std::vector<Shared<Data_TotemSet>>& sets) {
  // Starts at 0, so an effect that no set has adds nothing.
  const auto best = [&sets](TotemSetEffect effect) {
    float value = 0;
    for (const auto& set : sets) {
      if (set->setEffect() == effect) value = std::max(value, set->SetEffectValue);
    }
    return value;
  };
  using enum TotemSetEffect;
  return {
      .weaponCooltime = best(MiracleWeaponCooltime),
      .foodCooltime = best(MiracleFoodCooltime),
      .spellCooltime = best(MiracleSpellCooltime),
      .preCooltime = best(MiraclePreCooltime),
      .weaponDamage = best(MiracleWeaponDamage),
      .weaponCount = static_cast<int>(best(MiracleWeaponCount)),
      .foodHealPower = best(MiracleFoodHealPower),
      .foodEffectPower = best(MiracleFoodEffectPower),
  };
}

// Each food value follows its own buff, so one meal can get both heal and effect power. A buff id
// of 0 leaves that value as it was, and so does any category besides weapon and food.
void MiracleBonus::ApplyTo(UserItemData& item) const {
  const auto row = Data_Item::GetData(item.ItemID);
  if (row->itemCategory() == ItemCategory::Weapon) {
    item.bonusValue1 = weaponDamage;
    item.bonusValue2 = weaponCount;
  } else if (row->itemCategory() == ItemCategory::Food) {
    const auto powerFor = [this](int buffID) {
      return Data_Buff::GetData(buffID)->buffType() == BuffType::Heal ? foodHealPower : foodEffectPower;
    };
    if (row->BuffID1 != 0) item.bonusValue1 = powerFor(row->BuffID1);
    if (row->BuffID2 != 0) item.bonusValue2 = powerFor(row->BuffID2);
  }
}

float MiracleBonus::openingWeight() const {
  const float base = Data_Config::GetData(ConfigType::PRE_COOLTIME);
  // The bonus cuts into what the base leaves: a base of 0.5 and a bonus of 0.2 give 0.6.
  return base + (1 - base) * preCooltime;
}

// The PvP factor applies either way. Ten seconds with a weapon cut of 0.2 become 8 at weight 0,
// but 4 at weight 0.6, where the cut is ignored.
float MiracleBonus::Cooltime(const UserItemData& item, float weight) const {
  float seconds = item.levelData()->CoolTime;
  if (IsPvPStage()) seconds *= Data_Config::GetData(ConfigType::PVP_MIRACLE_COOLTIME_WEIGHT);
  if (weight <= 0) {
    const ItemCategory category = Data_Item::GetData(item.ItemID)->itemCategory();
    const float otherCut = category == ItemCategory::Weapon ? weaponCooltime : spellCooltime;
    seconds -= seconds * (category == ItemCategory::Food ? foodCooltime : otherCut);
  }
  return seconds - seconds * weight;
}

}  // namespace pomble
