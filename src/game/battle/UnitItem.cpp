/*
 * Takes an item from its spawn into a fighter's hands. SetData fills in the row, picture and uses,
 * a launch method places the object and sets it spinning, and the floor detector lays it down and
 * switches on the pick-up trigger. The next fighter to touch it who may take items gets its
 * effect, and the object goes back through ResourceIngame. SetData must come before a launch,
 * since the pivot and the detector's radius depend on the kind of item.
 */
#include "game/battle/UnitItem.h"

#include "game/arena/ItemTalkbox.h"
#include "game/battle/InDataGhost.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/IngameTutorial.h"
#include "game/battle/ResourceIngame.h"
#include "game/battle/RoleManager.h"
#include "game/battle/Systems.h"
#include "game/battle/UnitFighter.h"
#include "game/core/ResourceCommon.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeScaleManager.h"
#include "game/data/ConfigData.h"
#include "game/data/ConfigItem.h"

namespace pomble {
namespace {

constexpr float kFallingZ = 5.1f;
constexpr float kSpin = 1000;
constexpr float kFoodRadius = 0.25f;
/// A weapon comes to rest with its head in the ground.
constexpr float kWeaponRestAngle = -160;
constexpr float kTossSpread = 10;

// An ID of 0 is an empty slot, so Feed can pass both slots without checking them.
void GiveFoodBuff(UnitFighter& target, int buffID, float value, float duration) {
  if (buffID == 0) return;
  const auto buff = InDataBuff::Create(nullptr, buffID, value, duration);
  RoleManager::ApplyBuff(target, buff);
  // While the fight stands still, a bite must still show at once.
  RootSystem& root = *RootSystem::instance;
  if (buff->data->durationType() == BuffDurationType::OneShot && !(root.enabled() && root.isEnable)) {
    root.UpdateSystem(IngameSystemType::Buff);
    SystemFighterUnit::RefreshBars();
  }
}

}  // namespace

POMBLE_COMPONENT(UnitItem);

void UnitItem::Bind(Binder& bind) {
  bind.Self(rigid);
  bind.Self(col);
  BIND(floorDetector, sprRenderer);
  floorDetector->OnDetect = {this, &UnitItem::OnDetectFloor};
}

bool UnitItem::isWeapon() const { return ConfigItem::itemWeaponSet.contains(itemData->itemType()); }

// Each weapon type needs an entry in the table; food has no mEquip and gets no shift.
float UnitItem::centerPivot() const { return mEquip ? ConfigItem::weaponCenterPivotDic.at(mEquip->equipType()) : 0; }

void UnitItem::Prepare(int itemID, int image) {
  auto& items = IngameEnv::instance->unitItemList;
  // An item can be prepared again while it is still listed, and must not be entered twice.
  if (std::ranges::find(items, Ref(this)) == items.end()) items.emplace_back(this);
  itemData = Data_Item::GetData(itemID);
  // Reset to null for food, or an object that was a weapon before would keep that weapon's pivot,
  // radius and uses.
  mEquip = isWeapon() ? Data_Equip::GetData(itemID) : nullptr;
  remainCount = mEquip ? mEquip->Count : 0;
  sprRenderer->sprite = ResourceCommon::GetItemImage(image);
  // OnDetectFloor takes an enabled trigger to mean that the item has landed. Launch does not
  // switch it off, so an item that flies again must come through here first.
  col->SetEnabled(false);
  floorDetector->col->radius = mEquip ? ConfigItem::weaponRadiusDic.at(mEquip->equipType()) : kFoodRadius;
}

void UnitItem::SetData(const Shared<UserItemData>& data) {
  mUserItemData = data;
  Prepare(data->ItemID, data->ItemImageIndex());
  // A weapon with 5 uses and a bonus of 2.8 gets 5 + 2 = 7, as the fraction is dropped. Food stays
  // at 0 and has this bonus applied in Feed.
  if (remainCount > 0) remainCount += static_cast<int>(data->bonusValue2);
}

void UnitItem::SetData(const Data_Equip& weaponData, int count) {
  mUserItemData = weaponData.userItemData;
  Prepare(weaponData.ItemID, weaponData.ItemImage);
  // Must follow Prepare, which has just written a new weapon's count.
  if (count != 0) remainCount = count;
}

void UnitItem::Launch(Vec2 pos, float z, float spin, float pivot) {
  node().SetPosition({Clamp(pos.x, -ConfigData::STAGE_ENDPOINT, ConfigData::STAGE_ENDPOINT), pos.y}, z);
  // Shifts the picture and not the body, so that the item appears to spin about the pivot.
  sprRenderer->node().SetLocalY(pivot);
  // Landing froze the rotation, and a reused item would not turn unless it is released here.
  rigid->fixedRotation = false;
  SetActive(true);
  rigid->SetAngularVelocity(spin);
}

void UnitItem::Show(Vec2 pos) { Launch(pos, kFallingZ, kSpin, centerPivot()); }

void UnitItem::ShowThrow(Vec2 startPos, Vec2 endPos, float rotate, float pivot) {
  Launch(startPos, ConfigData::NORMAL_Z, rotate, pivot);
  // Taken from the unclamped start, so a throw at the edge of the stage keeps its direction and
  // speed.
  rigid->SetVelocity(endPos - startPos);
}

void UnitItem::Toss(Vec2 pos, float height) {
  // The start is 1 above `pos`, so the upward speed is `height` - 1: a height of 12 gives 11, with
  // a sideways speed between -10 and 10.
  ShowThrow(pos + Vec2{0, 1}, pos + Vec2{Random::Range(-kTossSpread, kTossSpread), height}, kSpin, centerPivot());
}

void UnitItem::Out() {
  // After a pick-up the entry is already gone, and this finds nothing to erase.
  std::erase(IngameEnv::instance->unitItemList, Ref(this));
  ResourceIngame::Return(*this);
}

void UnitItem::OnDetectFloor(Node& other) {
  // Things other than the arena's floor are ignored, and so is a second contact after landing.
  if (IngameEnv::instance->floor != &other || col->enabled()) return;
  if (isWeapon()) {
    node().SetLocalRotation(kWeaponRestAngle);
  } else if (ConfigItem::platItemSet.contains(itemData->ItemID)) {
    node().SetLocalRotation(0);
  }
  rigid->SetVelocity({});
  rigid->SetAngularVelocity(0);
  rigid->fixedRotation = true;
  // From here on a touch can take the item, so it must already lie still.
  col->SetEnabled(true);
  IngameTutorial::instance->OnItemLanded(*this);
}

void UnitItem::OnTriggerEnter(const Contact& contact) {
  const auto fighter = IngameEnv::instance->FighterOf(contact.other);
  if (!fighter || fighter->data->HasBuff(BuffType::BanItem)) return;
  // The item goes back last, or a weapon dropped to make room for it would be given this very object.
  std::erase(IngameEnv::instance->unitItemList, Ref(this));
  ItemEffect(*fighter);
  Out();
}

void UnitItem::ItemEffect(UnitFighter& target) {
  // If the tutorial answers false the item has no effect, but OnTriggerEnter still removes it.
  if (!IngameTutorial::instance->OnItemTaken(*this, target)) return;
  if (isWeapon()) {
    Arm(target);
  } else if (ConfigItem::itemFoodSet.contains(itemData->itemType())) {
    Feed(target);
  }
}

Shared<Data_ItemLevel> UnitItem::levelData() const {
  return mUserItemData ? mUserItemData->levelData() : itemData->levelData();
}

void UnitItem::Arm(UnitFighter& target) {
  SoundManager::instance()->PlaySFX(SFXType::GetItem);
  // mEquip is only the level 1 row, so the row for the record's own level is fetched here.
  const auto equip = Data_Equip::GetData(itemData->ItemID, mUserItemData ? mUserItemData->Level : 1);
  // SetData reads the record back from the row when the weapon is dropped, so its level and
  // bonuses are not lost.
  equip->userItemData = mUserItemData;
  RoleManager::GetWeapon(target, *ResourceCommon::GetWeapon(equip, mUserItemData), remainCount);

  for (const int buffID : {itemData->BuffID1, itemData->BuffID2}) {
    const auto row = buffID == 0 ? nullptr : Data_Buff::GetData(buffID);
    // The holder gets only buffs of the Equip duration. UnitWeapon::Init reads the second slot for
    // itself, for the weapon's blows.
    if (!row || row->durationType() != BuffDurationType::Equip) continue;
    // A fixed value wins; otherwise a Value2 of 0.2 with an attack power of 50 gives 10.
    const float value =
        row->DefaultValue != 0 ? row->DefaultValue : levelData()->Value2 * target.GetStatus(UnitStatus::AtkPower);
    RoleManager::ApplyBuff(target, InDataBuff::Create(nullptr, buffID, value));
  }
}

float UnitItem::TasteFor(const UnitFighter& target) const {
  const auto tribe = target.data->fighterData->tribeData();
  float taste = 1;
  // Liking is tested first, so a food that is both liked and disliked counts as liked.
  if (itemData->GetPreference(static_cast<ItemType>(tribe->GoodItem))) {
    taste += ConfigData::PREFERENCE_FOOD_VALUE;
  } else if (itemData->GetPreference(static_cast<ItemType>(tribe->BadItem))) {
    taste -= ConfigData::PREFERENCE_FOOD_VALUE;
  }

  const IngameEnv& env = *IngameEnv::instance;
  const bool isPlayers = mUserItemData && mUserItemData->isPlayer;
  // Totems matter only while isStopGround is set. An item that is not the player's draws on the
  // ghost's sets, so without a ghost this must return before the loop reads them.
  if (!TimeScaleManager::isStopGround || !(isPlayers || env.ghostData)) return taste;
  for (const auto& set : isPlayers ? env.totemSetList : env.ghostData->totemSetList) {
    // Sets build on one another: a taste of 1.5 with two sets of 0.2 becomes 1.8 and then 2.16.
    if (set->setEffect() == TotemSetEffect::TimeStop) taste += taste * set->SetEffectValue;
  }
  return taste;
}

void UnitItem::Feed(UnitFighter& target) {
  SoundManager::instance()->PlaySFX(SFXType::EatFood);
  const auto level = levelData();
  const float taste = TasteFor(target);
  const UserItemData& record = mUserItemData ? *mUserItemData : *UserItemData::Empty();
  // The bonus adds to the taste before the level's value multiplies it: 20 * (1.5 + 0.1) = 32.
  // Neither changes the duration.
  GiveFoodBuff(target, itemData->BuffID1, level->Value1 * (taste + record.bonusValue1), level->Duration1);
  GiveFoodBuff(target, itemData->BuffID2, level->Value2 * (taste + record.bonusValue2), level->Duration2);
  target.talkbox->Show_GetItem(itemData->ItemID);
}

}  // namespace pomble
