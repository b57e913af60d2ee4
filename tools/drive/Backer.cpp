/*
 * Plays the player's hand in a battle, one step per call of Act. Act goes through the slots in
 * order and asks Aim whether and where to drop each one, then drags the first that has an answer
 * and can be touched. Careful play rests on AimWell, which weighs the item's purpose against the
 * state of both fighters in the shared IngameEnv.
 */
#include "drive/Backer.h"

#include "drive/Sight.h"
#include "engine/render/Camera.h"
#include "game/arena/ItemIngameSlot.h"
#include "game/battle/FighterConditions.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/UnitFighter.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_Item.h"

namespace pomble::drive {
namespace {

constexpr float kReactionSeconds = 0.3f;
/// How far a careful hand misses by, at most, in world units.
constexpr float kTremor = 0.3f;
/// A drop this far to a fighter's far side is out of its foe's reach, and a spell there spares the foe.
constexpr float kShelter = 0.6f;
constexpr float kHurtShare = 0.7f;
constexpr float kDropY = -0.5f;

enum class Purpose { Arm, Feed, Boost, Heal, Shield, Strike, Revive };

// The table is asked first, so a listed id keeps its purpose whatever its category is. Of the
// rest, a weapon is Arm, food is Boost and anything else is Strike.
Purpose PurposeOf(const Data_Item& item) {
  using enum Purpose;
  static const std::map<int, Purpose> kByItemID{{7, Feed},    {8, Feed},    {11, Feed}, {13, Strike}, {14, Strike},
                                                {17, Strike}, {20, Shield}, {21, Heal}, {24, Shield}, {25, Revive}};
  if (const auto known = kByItemID.find(item.ItemID); known != kByItemID.end()) return known->second;
  if (item.itemCategory() == ItemCategory::Weapon) return Arm;
  return item.itemCategory() == ItemCategory::Food ? Boost : Strike;
}

std::optional<float> AimWell(const Data_Item& item, const UnitFighter& mine) {
  const auto when = [](bool isTime, float x) { return isTime ? std::optional(x) : std::nullopt; };
  const Purpose purpose = PurposeOf(item);
  const float myX = mine.position().x;
  const auto foe = IngameEnv::instance->GetNearTarget(mine, 0);
  // Past this line both fighters are there to be measured. A fallen fighter can only get a
  // revival, at its own x and even without a foe; a living one without a foe gets nothing.
  if (!mine.isAlive() || !foe) return when(purpose == Purpose::Revive && !mine.isAlive(), myX);

  const float foeX = foe->position().x;
  // Points from the foe towards the fighter: with myX 2 and foeX -1 it is 0.6, so help lands at
  // 2.6, and a strike at -1.6, on the foe's far side.
  const float shelter = std::copysign(kShelter, myX - foeX);
  const bool isApart = std::abs(myX - foeX) > 2 * kShelter;
  const bool isHurt = mine.data->curHp < kHurtShare * mine.data->Hp;
  const bool canFetch = !IsStuck(mine) && mine.data->jumpType == JumpType::None;
  switch (purpose) {
    case Purpose::Arm:
      return when(canFetch && mine.IsDefaultWeapon(), myX + shelter);
    case Purpose::Feed:
      return when(canFetch && isHurt, myX + shelter);
    case Purpose::Boost:
      return when(canFetch, myX + shelter);
    case Purpose::Heal:
      return when(isApart && isHurt, myX + shelter);
    case Purpose::Shield:
      return when(isApart, myX + shelter);
    case Purpose::Strike:
      return when(isApart && !IsStuck(*foe), foeX - shelter);
    case Purpose::Revive:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<float> Backer::Aim(const ItemIngameSlot& slot) {
  if (mStyle == Style::Idle || !slot.IsUsable()) return std::nullopt;
  if (mStyle == Style::Careless) return mRandom.Range(-ConfigData::STAGE_ENDPOINT, ConfigData::STAGE_ENDPOINT);
  return AimWell(*slot.itemData, *IngameEnv::instance->selectFighter);
}

void Backer::Act() {
  for (const auto& slot : IngameEnv::instance->slotList) {
    const auto x = Aim(*slot);
    if (!x || !CanBeTouched(slot->node())) continue;
    const float missedX = *x + mRandom.Range(-kTremor, kTremor);
    mSession.Press(CenterOf(slot->node()));
    mSession.MoveTo(Camera::main().WorldToScreen({missedX, kDropY}));
    mSession.Release();
    break;
  }
  // Runs even when nothing was dropped, so a caller's loop always moves on; it returns early once
  // the round is no longer in play.
  mSession.RunUntil([] { return IngameEnv::instance->gameState != GameState::Play; }, kReactionSeconds);
}

}  // namespace pomble::drive
