/*
 * Holds the lookup tables of ConfigData and the functions that turn stats, grades and levels into
 * values for the game. Many functions only pass the shared tables or the player's data to the rule
 * formulas, so both have to be available before those are called. The red-dot functions work
 * together: GetNotiIndex reads a stored position in a list of levels, CheckNoti compares that
 * level with the player's, and CloseNoti moves the position on.
 */
#include "game/data/ConfigData.h"

#include <algorithm>
#include <array>

#include "game/data/DataManager.h"
#include "game/data/Data_Item.h"
#include "game/state/UserInfoData.h"
#include "model/Choose.h"
#include "model/rules/Formulas.h"

namespace pomble {

// These containers are filled during static initialisation, whose order across source files is not
// fixed. Static initialisers elsewhere must not read them.
const std::set<UnitAction> ConfigData::allowActSet = {
    UnitAction::Idle,         UnitAction::MoveFar,  UnitAction::MoveNear, UnitAction::MoveFarItem,
    UnitAction::MoveNearItem, UnitAction::JumpNear, UnitAction::JumpFar};

const std::map<WeaponType, UnitMotion> ConfigData::attackMotionDic = {
    {WeaponType::Swing, UnitMotion::Attack_Swing}, {WeaponType::Spear, UnitMotion::Attack_Stab},
    {WeaponType::Bow, UnitMotion::Attack_Bow},     {WeaponType::Shield, UnitMotion::Guard},
    {WeaponType::Throw, UnitMotion::Throw},        {WeaponType::Blow, UnitMotion::Skill_Blow}};

// A weapon without bans has an empty set, so finding an entry does not yet mean that anything is
// banned.
const std::map<WeaponType, std::set<UnitAction>> ConfigData::banWeaponActionDic = {
    {WeaponType::Swing, {}},
    {WeaponType::Spear, {}},
    {WeaponType::Bow, {UnitAction::JumpAttack}},
    {WeaponType::Shield, {}},
    {WeaponType::Throw, {UnitAction::JumpAttack, UnitAction::UseSkill}},
    {WeaponType::Blow, {}}};

// The five attack sets overlap: each attack type listed is in exactly two of them. NearMagicSkill,
// for example, is in the near set and the magic set. A new type has to be added to every set that
// applies.
const std::set<AttackType> ConfigData::atkCommonSet = {AttackType::Near, AttackType::Far};
const std::set<AttackType> ConfigData::atkNearSet = {AttackType::Near, AttackType::NearMagicSkill,
                                                     AttackType::NearPhysicsSkill};
const std::set<AttackType> ConfigData::atkFarSet = {AttackType::Far, AttackType::FarMagicSkill,
                                                    AttackType::FarPhysicsSkill};
const std::set<AttackType> ConfigData::atkPhysicsSkillSet = {AttackType::NearPhysicsSkill, AttackType::FarPhysicsSkill};
const std::set<AttackType> ConfigData::atkMagicSkillSet = {AttackType::NearMagicSkill, AttackType::FarMagicSkill};

// All four are in stateBuffSet as well.
const std::vector<BuffType> ConfigData::stuckBuffList = {BuffType::Fear, BuffType::Sleep, BuffType::Stun,
                                                         BuffType::Frozen};
const std::set<BuffType> ConfigData::stateBuffSet = {BuffType::Stun,    BuffType::Lightning, BuffType::Poison,
                                                     BuffType::Burn,    BuffType::Fear,      BuffType::Sleep,
                                                     BuffType::Silence, BuffType::Frozen};
// An icon with `IconID` 7 is therefore looked up as 6.
const std::set<int> ConfigData::debuffIconSet = {0, 1, 2, 6, 7, 8, 9, 10, 11, 12, 14, 17, 20, 22, 24};

// Repeats act as weights: in Jungle sprite 4 fills 9 of 13 places, so an even pick over the list
// gives it 9 times in 13. The PombleLeague list is empty, so a caller must check the size before
// picking.
const std::map<CrowdExtraType, std::vector<int>> ConfigData::extraCrowdSet = {
    {CrowdExtraType::All, {19, 20, 21, 22, 23, 24, 25}},
    {CrowdExtraType::Jungle, {1, 3, 4, 4, 4, 4, 4, 5, 4, 4, 6, 4, 4}},
    {CrowdExtraType::WaterFall, {1, 3, 7, 8, 9}},
    {CrowdExtraType::Rock, {1, 3, 10, 11, 12}},
    {CrowdExtraType::Snow, {1, 3, 13, 14, 15}},
    {CrowdExtraType::Fire, {1, 3, 16, 17, 18}},
    {CrowdExtraType::PombleLeague, {}},
    {CrowdExtraType::Zura, {2}},
    {CrowdExtraType::Enemy, {0}}};

// Each list has to stay in ascending order, because CloseNoti stops at the first level the player
// has not reached.
const std::map<PrefsType, std::vector<int>> ConfigData::notiConditionDic = {
    {PrefsType::NOTI_SHAMAN, {4, 5, 14, 23, 999}},
    {PrefsType::NOTI_ALTAR, {10, 19, 28, 37, 999}},
    {PrefsType::NOTI_STORE, {2, 4, 10, 15, 19, 24, 28, 33, 999}}};

namespace {

// Pattern and factor are kept together so that the text and the number of a stat can't drift
// apart.
struct StatusDisplay {
  const char* format;
  float scale;
};

StatusDisplay DisplayOf(UnitStatus status) {
  using enum UnitStatus;
  // Relies on the order of the enumerators: everything declared from ResistAll to ResistSilence is
  // shown as a percentage with one decimal. A stat inserted between them gets this format too.
  if (status >= ResistAll && status <= ResistSilence) return {"{0:F1}%", 100};
  switch (status) {
    case AtkPower:
    case Hp:
    case Stamina:
      return {"{0:F0}", 1};
    case AtkRange:
    case RecoveryStamina:
      return {"{0:F1}", 1};
    case KnockPower:
    case StiffDelay:
      return {"{0:F2}", 1};
    case AtkRate:
    case Casting:
    case CriPower:
      return {"{0:F0}%", 100};
    case Speed:
    case CriProb:
    case DrainPower:
    case ResistFrozen:
      return {"{0:F1}%", 100};
    case RecoveryHp:
      return {"{0:F2}%", 100};
    case OverDamage:
      return {"{0}", 100};
    default:
      return {"{0}", 1};
  }
}

}  // namespace

std::string ConfigData::GetStatusFormat(UnitStatus status) { return DisplayOf(status).format; }

// Meant to be used with GetStatusFormat for the same stat: an AtkRate of 1.5 becomes 150, which
// the pattern shows as 150%.
float ConfigData::GetStatus(UnitStatus status, float value) { return value * DisplayOf(status).scale; }

int ConfigData::GetTotemMaxLevel(int grade) { return TotemMaxLevel(DataManager::tables(), grade); }

int ConfigData::GetTotemMergePrice(int grade) { return TotemMergePrice(DataManager::tables(), grade); }

int ConfigData::GetTotemMergeExp(int grade) { return TotemMergeExp(DataManager::tables(), grade); }

int ConfigData::GetTotemAbilityChangePrice(int grade) { return TotemAbilityChangePrice(DataManager::tables(), grade); }

int ConfigData::GetTribeFavorabilityExp(int grade) { return FavorabilityExpPerPlay(DataManager::tables(), grade); }

int ConfigData::GetCoinPileMaxIndex(int coinBoxLevel) {
  // The lower bound of 1 also covers a level for which Choose yields something smaller.
  return std::max(1, Choose(coinBoxLevel, {1, 1, 2, 2, 3, 3, 4, 4, 5, 6}));
}

float ConfigData::GetCoinPilePivot(int coinBoxLevel) {
  constexpr float kLowest = 0.645f;
  return std::max(
      kLowest, Choose(coinBoxLevel, {kLowest, kLowest, 0.748f, 0.748f, 0.797f, 0.89f, 1.061f, 1.061f, 1.061f, 1.061f}));
}

// Dereferences the current player, who must exist by then.
int ConfigData::GetCoinPerSec(double seconds) {
  return CoinIncome(DataManager::tables(), *UserInfoData::me(), seconds);
}

int ConfigData::GetFighterReward(int curFighterPower, int totalPower, int fighterCount, int defaultRewardCount) {
  return FighterRewardShare(curFighterPower, totalPower, fighterCount, defaultRewardCount);
}

int ConfigData::GetChangeTrophy(int score_me, int score_target, bool isWin) {
  return TrophyChange(score_me, score_target, isWin);
}

// The ranges are listed by consecutive item IDs from 19: ID 26 gives index 7 and a range of 4.6.
// IDs 18 and 29 fall outside the list and get 1, as does any item that is not a spell. New entries
// must keep this order.
float ConfigData::GetMiracleRange(const Shared<Data_Item>& data) {
  constexpr int kFirstSpellID = 19;
  constexpr std::array<float, 10> kSpellRanges = {3, 22, 3, 22, 1, 2, 3, 4.6f, 1.75f, 2};
  const int index = data->ItemID - kFirstSpellID;
  return data->itemType() == ItemType::Spell && index >= 0 && index < std::ssize(kSpellRanges) ? kSpellRanges[index]
                                                                                               : 1;
}

int ConfigData::GetNotiIndex(PrefsType type) {
  const auto found = notiConditionDic.find(type);
  if (found == notiConditionDic.end()) return -1;
  // The clamp keeps an outdated stored index inside the list: with five levels, a stored 7 becomes
  // 4. It needs every list to have at least one entry.
  return std::clamp(PrefsHelper::GetInt(type, 0), 0, static_cast<int>(found->second.size()) - 1);
}

bool ConfigData::CheckNoti(PrefsType type, int idx) {
  const auto found = notiConditionDic.find(type);
  if (found == notiConditionDic.end()) return false;
  if (idx < 0) idx = GetNotiIndex(type);
  // The size is checked before the list is read, so an index past the end counts as not reached.
  return idx < std::ssize(found->second) && UserInfoData::me()->Level >= found->second[idx];
}

void ConfigData::CloseNoti(PrefsType type) {
  // Moves past every level already reached but never beyond the last entry. With NOTI_SHAMAN at
  // index 0 and a player at level 14, it passes 4, 5 and 14 and stops at index 3, so the dot
  // returns at level 23. For a kind without a list CheckNoti is false, which ends the loop before
  // `at` could throw.
  int index = GetNotiIndex(type);
  while (CheckNoti(type, index) && index + 1 < std::ssize(notiConditionDic.at(type))) ++index;
  PrefsHelper::SetInt(type, index);
}

}  // namespace pomble
