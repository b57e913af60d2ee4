/*
 * Numbers the kinds of things that tables, graphs and replies refer to, from rewards to scenes.
 * Json.h writes an enumeration as its underlying integer and casts back without checking that the
 * number names a member, so code that branches on a value read from JSON needs a path for unknown
 * numbers. Where a list opens with None, a zeroed field means nothing chosen; in lists such as
 * WeaponType or AINodeCondition, zero is already a real choice.
 */
#pragma once

// The numbers of these enumerations travel in tables, graphs and replies: append members, never reorder them.

namespace pomble {

// Goods and items.

enum class RewardType {
  None,
  Coin,
  Follower,
  Gem,
  Mat1,
  Mat2,
  Mat3,
  Mat4,
  Totem,
  GradeTotem,
  Cash,
  Gacha,
  FaithToken,
  Materials,
  GradeTotemSet,
  PvPToken
};

// FoodDrug is 12, after Spell at 11, so the kinds of food are not one range: a test from Food (1)
// to FoodMeat (3) misses it.
enum class ItemType {
  None,
  Food,
  FoodVegetable,
  FoodMeat,
  Weapon,
  WeaponAx,
  WeaponSpear,
  WeaponSword,
  WeaponHammer,
  WeaponBow,
  WeaponThrow,
  Spell,
  FoodDrug
};

// Not in the order of ItemType: Weapon is 1 here and 4 there, Food 2 here and 1 there. Convert
// member by member, not by a cast.
enum class ItemCategory { None, Weapon, Food, Spell };

enum class WeaponType { DefaultWeapon, Swing, Spear, Bow, Shield, Throw, Blow };

enum class StorePanelType { Normal, PackageSingle, PackageMulti, PackageTotemSet, All };

// Totems and decks.

enum class TotemType { None, Body, Mask, Wing };

enum class TotemGrade { None, Common, Rare, Unique, Legend };

/// A totem's animal family, which also names its set.
enum class TotemCategory {
  None,
  Eagle,
  Rabbit,
  Snake,
  Monkey,
  Bear,
  Bat,
  Wolf,
  Bull,
  Lion,
  Griffon,
  Unicon,
  Dragon,
  Hydra,
  Ninetail
};

// The Miracle members do not form one range: they are 15 to 20, then 24 and 26.
enum class TotemSetEffect {
  None,
  JumpAttack,
  Jump,
  Poison,
  MoveItem,
  Roar,
  Silence,
  Roll,
  Charge,
  PhysicsSkill,
  Pierce,
  Sleep,
  Fire,
  Lightning,
  MagicSkill,
  MiracleWeaponCooltime,
  MiracleFoodCooltime,
  MiracleWeaponDamage,
  MiracleFoodHealPower,
  MiracleWeaponCount,
  MiracleFoodEffectPower,
  Stun,
  WaterShieldHeal,
  HealRain,
  MiracleSpellCooltime,
  TimeStop,
  MiraclePreCooltime,
  LightningAtk,
  SuperAmor,
  Frozen,
  BonusCoin,
  BonusMat,
  BonusFollower,
  AtkRate,
  Speed,
  TotemAtkPower,
  TotemStamina,
  TotemHp,
  DrainPower
};

/// The saved deck, the copy that an editor changes, and the rival's.
enum class DeckType { None, Me, Current, Ghost };

// Fighters.

enum class UnitStatus {
  None,
  AtkPower,
  Hp,
  Speed,
  AtkRange,
  AtkRate,
  KnockPower,
  StiffDelay,
  Stamina,
  Casting,
  RecoveryStamina,
  RecoveryHp,
  CriProb,
  CriPower,
  DrainPower,
  ResistAll,
  ResistStun,
  ResistLightning,
  ResistPoison,
  ResistBurn,
  ResistFear,
  ResistSleep,
  ResistSilence,
  Shield,
  OverDamage,
  ResistFrozen,
  // The count of the members above, None included: 26 now. A new status goes directly before it,
  // which keeps the older numbers but moves MAX, so MAX itself must not be stored.
  MAX
};

enum class UnitAction {
  None,
  Idle,
  MoveNear,
  MoveFar,
  Roll,
  Attack,
  JumpAttack,
  Stiff,
  Knock,
  ThrowItem,
  UseSkill,
  MoveNearItem,
  MoveFarItem,
  Shield,
  JumpNear,
  JumpFar,
  Win,
  Crash,
  UseItem,
  Charge,
  FlagChange,
  // 21 now; as in UnitStatus, a new action goes before it.
  MAX
};

// Shares names with UnitAction but not their numbers: Roll is 4 there and 21 here, Crash 17 there
// and 11 here.
enum class UnitMotion {
  Idle,
  Move,
  Dash,
  Jump,
  Air,
  Damaged,
  Knocked,
  Down,
  Stand,
  Roar,
  Throw,
  Crash,
  Attack_Stab,
  Attack_Swing,
  Attack_AirSwing,
  Attack_Bow,
  Guard,
  Casting,
  Casting2,
  Skill_Blow,
  Skill_Smash,
  Roll,
  Stun,
  Skill_Fire,
  Skill_Charge,
  Skill_Spin,
  Skill_Air,
  Dance1,
  Skill_PowerShot,
  Skill_ShoulderAttack
};

// The skill attacks are the last four, 4 to 7. A test for 4 and above would also take in whatever
// is appended at 8.
enum class AttackType { Near, Far, Throw, Jump, NearPhysicsSkill, NearMagicSkill, FarPhysicsSkill, FarMagicSkill };

enum class SkillType { None, Physics, Magic, Bless, Curse };

// AtkPower is 1 and Speed 3 both here and in UnitStatus, but AtkRate is 2 here and 5 there, so a
// cast between the two goes wrong for some members only.
enum class BuffType {
  None,
  AtkPower,
  AtkRate,
  Speed,
  Damage,
  Heal,
  ChannelingHeal,
  Stun,
  Lightning,
  Poison,
  Burn,
  Fear,
  Rage,
  Sleep,
  Tired,
  Silence,
  InfinityStamina,
  Immune,
  LifeSteal,
  ThrowPower,
  StoneAttack,
  Stamina,
  AntiLightning,
  AntiStun,
  AntiSleep,
  AntiPoison,
  KnockDown,
  Shield,
  Superamor,
  Dance,
  ElectricAmor,
  MoveItemSpeed,
  CriPower,
  ResistBurn,
  AntiAll,
  SuddenDeathAtk,
  Frozen,
  Reflection,
  AntiFrozen,
  Swamp,
  StaminaSteal,
  BanItem,
  CreateBanana,
  CreateLighting,
  CreateBoom,
  WaterFall
};

enum class BuffDurationType { None, OneShot, Maintain, Dot, Equip };

enum class ApplyType { None, Basic, Add, Percent, Overwrite };

/// The pooled visual effects of a battle.
enum class EffectType {
  None,
  Defend,
  Dirt,
  Hit,
  HugeReward,
  WeaponAfter,
  Heal,
  Poison,
  WeaponSmash,
  Stun,
  Sleep,
  Lightning,
  Tired,
  Burn,
  Angry,
  Silence,
  Fear,
  Broken,
  BrokenWeapon,
  Damage,
  Win,
  Immune,
  Explosion,
  SleepGas,
  Dance,
  ElectricAmor,
  WaterShield,
  IncreaseAtk,
  Frozen,
  FrozenBreak,
  WeaponPoison,
  PoisonImpact,
  WeaponLightning,
  WeaponFire,
  FireImpact,
  StunImpact,
  SleepImpact,
  PowerShotFire,
  MagicBoom,
  LightningImpact,
  AtkUpIcon,
  AtkDownIcon,
  MoveDownIcon,
  WaterShieldImpact,
  Mirror,
  MiracleImpact,
  Revive,
  BanItemIcon,
  WillIcon,
  WeaponDrain,
  SunLightCharge,
  SunLightImpact,
  WebBody
};

enum class AINodeType { None, Start, Condition, Pattern, Delay, Sub, Skill, MiraclePattern };

enum class AINodeCondition {
  MapHasItem,
  Distance,
  MyHP,
  MyStamina,
  MyState,
  MyAction,
  MyAtkRange,
  EnermyHP,
  WallArea,
  HasSkillType,
  EnermyUseAttackSkill,
  MyEquipType,
  HasThrowItem,
  HasItem,
  Random,
  EnermyState,
  EnermyStamina,
  EnermyAction,
  NearProjectile,
  EnermyLookAtMe,
  EnermyTargetMe,
  EnermyStuckState,
  MyPosBetween,
  Flag,
  HasFarWeapon,
  UnitCount,
  HasMiracle,
  ReadyMiracle,
  TimeStop,
  MyLikeItem,
  MyHateItem,
  EnemyLikeItem,
  EnemyHateItem,
  HasMiracleType,
  ReadyMiracleType,
  MyStuckState
};

// Leagues and arenas.

enum class LeagueStatus { None, Ready, Playing, TierUp, TierUpPlaying, PvP };

enum class BattleType { Attack, Defense };

enum class CrowdGimmickType { All, Normal, Bad, Max };

enum class CrowdExtraType { All, Jungle, WaterFall, Rock, Snow, Fire, PombleLeague, Zura, Enemy };

// Quests, achievements and faith.

enum class QuestConditionType { Level, League, Quest };

// The numbers are set by hand and leave gaps, such as 13 to 20, so the members cannot be walked by
// adding one. A member added after UseMiracle without a number would become 47.
enum class QuestCompleteType {
  None = 0,
  UpgradeTotem = 11,
  ChangeOption = 12,
  WinNormalLeague = 21,
  WinCertainArea = 22,
  LoseCertainArea = 23,
  WinPvp = 24,
  MakeTotem = 31,
  GetCoin = 32,
  UseMat1 = 41,
  UseMat2 = 42,
  UseMat3 = 43,
  UseCoin = 44,
  UseGem = 45,
  UseMiracle = 46,
  Share = 51,
  TakeScreenShot = 52
};

enum class QuestRepeatType { Once, Repeat };

enum class QuestPeriodType { Once, Daily, Weekly };

enum class UserQuestStatus { NotAcquired, WaitForProgress, Progress, Clear, Rewarded };

// Starts at 1 without a None, so a zeroed value names no member. The numbers are not those of
// QuestCompleteType: UseCoinCount is 10, UseCoin is 44.
enum class AchievementType {
  UserLevel = 1,
  SmithLevel,
  TotalMiracleLevel,
  UpgradeTotemCount,
  ChangeOptionCount,
  MakeTotemCount,
  UseMat1Count,
  UseMat2Count,
  UseMat3Count,
  UseCoinCount,
  UseGemCount,
  UseMiraclecount
};

// One step behind UserQuestStatus, which has WaitForProgress in between: Clear is 2 here and 3
// there.
enum class UserAchievementStatus { NotStarted, Progress, Clear, Rewarded };

// FaithPartFlag depends on this order: RightHand is 3, and its flag is 1 << 3 = 8. Head and
// RightHand together make 9, which names no member of FaithPartFlag; all six parts make 63.
enum class FaithPart { Head, Body, LeftHand, RightHand, LeftLeg, RightLeg };

/// A set of statue parts: part p is bit p.
enum class FaithPartFlag { Head = 1, Body = 2, LeftHand = 4, RightHand = 8, LeftLeg = 16, RightLeg = 32 };

enum class FaithEffect {
  IncreaseSmithExp,
  IncreaseWinFollowerPercentage,
  ReduceUpgradeTotemRequireAmount,
  IncreaseQuestFollowerReward,
  IncreaseQuestCoinReward
};

enum class ShortcutType {
  None,
  Lobby,
  Shaman,
  Totem,
  Smith,
  PvP,
  Store_Gem,
  Store_Coin,
  // Area n is PresetArea + n, so Area3 is 13. Pomble follows at 16, which leaves no room for a
  // sixth area in this run without moving it. 8 and 9 are unused.
  PresetArea = 10,
  Area1,
  Area2,
  Area3,
  Area4,
  Area5,
  Pomble
};

// The application.

/// A text language, and its column in the text tables.
enum class Country { None, KR, US, JP, CHS, CHT };

/// `All` stands for any scene in a table row.
enum class SceneType { All = -1, Title, Intro, Loading, Lobby, Ingame, Quest, PvP };

/// The keys of the configuration table.
enum class ConfigType {
  None,
  COIN_DURATION,
  TOTEMBOX_MAT4,
  START_FOLLOWER,
  START_COIN,
  START_GEM,
  // These four keys follow TotemGrade from Common, with HERO in the place of Unique: each is 5
  // plus the grade, 6 for Common and 9 for Legend.
  TOTEM_MAX_LEVEL_COMMON,
  TOTEM_MAX_LEVEL_RARE,
  TOTEM_MAX_LEVEL_HERO,
  TOTEM_MAX_LEVEL_LEGEND,
  MIN_NICKNAME,
  MAX_NICKNAME,
  FIRST_COIN,
  SLOPE_COIN,
  MAX_PER_COIN,
  COIN_CYCLE,
  RANK_TOP,
  STAGE_COIN_PER_TIME,
  TOTEMBOX_GEM_PER_TIME,
  START_INVEN,
  ADS_GAME_MIN,
  ADS_GAME_MAX,
  ADS_REWARD,
  ADS_SUCCESS_PROB,
  ADS_SUCCESS_WEIGHT,
  START_MAT1,
  START_MAT2,
  START_MAT3,
  START_MAT4,
  SMITH_SPURT_TIME,
  TUTORIAL_COMPLETE_REWARD,
  ADS_DAY_LIMIT,
  TOTEM_ABILITY_CHANGE_VALUE_TYPE,
  TOTEM_ABILITY_CHANGE_PRICE_COMMON,
  TOTEM_ABILITY_CHANGE_PRICE_RARE,
  TOTEM_ABILITY_CHANGE_PRICE_UNIQUE,
  TOTEM_ABILITY_CHANGE_PRICE_LEGEND,
  SLEEP_CRITICAL,
  PRE_COOLTIME,
  // Merging has keys for three grades only: TOTEM_MERGE_PRICE_COMMON + 3 is already
  // TOTEM_MERGE_EXP_COMMON, not a price for Legend.
  TOTEM_MERGE_PRICE_COMMON,
  TOTEM_MERGE_PRICE_RARE,
  TOTEM_MERGE_PRICE_UNIQUE,
  TOTEM_MERGE_EXP_COMMON,
  TOTEM_MERGE_EXP_RARE,
  TOTEM_MERGE_EXP_UNIQUE,
  CROWD_POMBLE_WEIGHT_NORMAL,
  CROWD_POMBLE_WEIGHT_BAD,
  CROWD_MAX_ITEM_DROP,
  CROWD_SHOW_CURRENT_ITEM,
  ADS_COIN_BONUS_WEIGHT,
  MAX_QUEST_COUNT,
  DAILY_PRAY_INIT_Hour_UTC,
  TOTEM_COLLECTION_COMPLETE_REWARD,
  FIGHTER_COLLECTION_COMPLETE_REWARD,
  QUEST_OPEN_LEVEL,
  MIN_COMMENT,
  MAX_COMMENT,
  CHANGE_NAME_PRICE,
  CHANGE_COMMENT_PRICE,
  PVP_SEASON_CYCLE,
  PVP_START_TROPHY,
  PVP_RESET_TROPHY,
  PVP_TOKEN_MAX,
  PVP_TOKEN_ADD_TIME,
  PVP_RANK_MAX,
  PVP_REWARD_PLAYCOUNT,
  PVP_LOG_SAVE_TIME,
  TRIBE_FAVOR_EXP_1,
  TRIBE_FAVOR_EXP_2,
  TRIBE_FAVOR_EXP_3,
  TRIBE_FAVOR_EXP_4,
  PVP_TROPHY_SEARCH_RANGE,
  PVP_TROPHY_SEARCH_RANGE_MAX,
  PVP_TOKEN_PRICE,
  PVP_FIGHTER_STATUS_WEIGHT,
  RAGE_DAMAGE_BONUS,
  PVP_MIRACLE_COOLTIME_WEIGHT
};

}  // namespace pomble
