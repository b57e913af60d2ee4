#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "game/core/PrefsHelper.h"
#include "model/Enums.h"
#include "model/Shared.h"

namespace pomble {

struct Data_Item;

enum class ButtonColor { Gray, Yellow, Green, Red, Blue, Gem, Purple };

enum class TextColorType { Default, Gray, Yellow, Red, Green };

enum class LeagueProgress { None, Default, TierUp, Clear };

/// The game's built-in values: constants, classifications, colours and small formulas. Grades run from 1 to 4.
class ConfigData {
 public:
  /// A fighter's depth while it attacks, normally, and while it lies on the ground.
  static constexpr float FRONT_Z = 4.9f;
  static constexpr float NORMAL_Z = 5;
  static constexpr float BACK_Z = 5.05f;
  /// Seconds between two decisions.
  static constexpr float AI_RATE_MIN = 0.04f;
  static constexpr float AI_RATE_MAX = 0.08f;
  static constexpr float GHOST_AI_RATE_MIN = 0.1f;
  static constexpr float GHOST_AI_RATE_MAX = 0.2f;
  /// How far beside a fighter the rival drops a miracle.
  static constexpr float GHOST_MIRACLE_NEAR = 1.75f;
  static constexpr float GHOST_MIRACLE_FAR = 3.5f;
  static constexpr float BOUNCE_POWER = 0.5f;
  static constexpr float SPEED = 6.5f;
  static constexpr float ADD_STAMINA = 30;
  static constexpr int PVP_FIGHTER_ID = 10001;
  static constexpr float STAGE_ENDPOINT = 7.6f;
  static constexpr float FLOOR_POSY = -1.44f;
  static constexpr int MAX_TOTEM = 15;
  static constexpr int REQUEST_RETRY = 3;
  static constexpr float KILLCOUNT = 15;
  static constexpr int MAX_DETECT_UNIT = 10;
  static constexpr int JUMP_ATKPOWER = 10;
  static constexpr float ROUND_TIME = 60;
  static constexpr float PREFERENCE_WEAPON_VALUE = 0.3f;
  static constexpr float PREFERENCE_FOOD_VALUE = 0.3f;
  static constexpr int MAX_HIT_COUNT = 3;
  /// The characters that a player's name may not hold.
  static constexpr std::u32string_view DENY_NICKNAME =
      U"~!@#$%^&*(),.<>/?;:{}[]\"'\\|-_=+ "
      U"ㄱㄲㄳㄴㄵㄶㄷㄸㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅃㅄㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ"
      U"ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ";

  static constexpr Color colSelect = Color::Rgb(0xAAFF49);
  static constexpr Color colSelectGhost = Color::Rgb(0xF64438);
  static constexpr Color colGray = Color::Rgb(0x4B4B4B);
  static constexpr Color colPositive = Color::Rgb(0x6ABF4F);

  /// The actions in which a fighter is free for a new one.
  static const std::set<UnitAction> allowActSet;
  /// Neither has an entry for DefaultWeapon.
  static const std::map<WeaponType, UnitMotion> attackMotionDic;
  static const std::map<WeaponType, std::set<UnitAction>> banWeaponActionDic;
  static const std::set<AttackType> atkCommonSet, atkNearSet, atkFarSet, atkPhysicsSkillSet, atkMagicSkillSet;
  /// The buffs that hold a fighter in place.
  static const std::vector<BuffType> stuckBuffList;
  /// The buffs that resistances apply to.
  static const std::set<BuffType> stateBuffSet;
  /// Holds `IconID` - 1 of every debuff.
  static const std::set<int> debuffIconSet;
  /// Spectator sprites by arena; a repeated one is picked more often.
  static const std::map<CrowdExtraType, std::vector<int>> extraCrowdSet;
  /// The player levels at which a lobby red dot comes back.
  static const std::map<PrefsType, std::vector<int>> notiConditionDic;

  /// The pattern that shows a stat, and its value as shown: percentages are multiplied by 100.
  static std::string GetStatusFormat(UnitStatus status);
  static float GetStatus(UnitStatus status, float value);

  static Color GetTextColor(bool isActive);
  static Color GetButtonColor(ButtonColor color);
  static Color GetStatusTextColor(TextColorType color);
  static Color GetTotemGradeColor(int grade);
  static Color GetTotemBgGradeColor(int grade);
  static Color GetTotemIconGradeColor(int grade);
  static Color GetTotemRibbonTextColor(int grade);
  /// An opening rich-text tag.
  static std::string GetTotemGradeColorStr(int grade);
  static Color GetLeagueProgressColor(LeagueProgress type);
  static Color GetAreaInfoTextColor(LeagueProgress type);
  static Color GetAreaInfoBgColor(LeagueProgress type);
  static Color GetTribeFavorabilityColor(int level);

  static int GetTotemMaxLevel(int grade);
  static int GetTotemMergePrice(int grade);
  static int GetTotemMergeExp(int grade);
  static int GetTotemAbilityChangePrice(int grade);
  static int GetTribeFavorabilityExp(int grade);
  static int GetCoinPileMaxIndex(int coinBoxLevel);
  static float GetCoinPilePivot(int coinBoxLevel);
  /// What the player's coin box earns in that time, before its cap.
  static int GetCoinPerSec(double seconds);
  static int GetFighterReward(int curFighterPower, int totalPower, int fighterCount, int defaultRewardCount);
  static int GetChangeTrophy(int score_me, int score_target, bool isWin);
  static float GetMiracleRange(const Shared<Data_Item>& data);

  /// The index of a red dot's next threshold; -1 for a kind that has none.
  static int GetNotiIndex(PrefsType type);
  /// Whether the player has reached the threshold at `idx`, or at the stored index when that is negative.
  static bool CheckNoti(PrefsType type, int idx = -1);
  /// Hides a red dot until the next threshold.
  static void CloseNoti(PrefsType type);
};

}  // namespace pomble
