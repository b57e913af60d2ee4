#pragma once

#include <cstdint>
#include <string>

namespace pomble {

/// The achievements of the platform's game service, which are not the game's own.
enum class AchieveType {
  NewbieGod,
  Miracleissurprise,
  Whatamiracle,
  Junglemaster,
  Waterfallmaster,
  Rockmaster,
  Coinboxcleaning,
  Coinboxrepair,
  Coinboxmaster,
  Bluecoloertotem,
  Purplecoloertotem,
  Goldencoloertotem,
  Double,
  Triple,
  TriumphalArch,
  Victorytoast,
  Triumphalist,
  Ironwill,
  Smallbrotherhood,
  Bigbrotherhood,
  Amazingbrotherhood,
  Noblebrotherhood,
  Doyouknowtotem,
  Totemisgood,
  Totemiswonderful,
  Totemismylife,
  EnjoyWating,
  ASAP,
  PombleisCute,
  Takingafreeride,
  Endlessgame,
  FourTotem,
  TotemStraightFlush,
  TundraMaster,
  FlamesMaster,
};

enum class RankType { GodofGod };

/// What the device and its platform offer the game.
class Infra {
 public:
  /// A progress of 1 or more unlocks the achievement.
  static void ReportAchieve(AchieveType condition, float progress);
  static void ReportRank(RankType rankType, std::int64_t score);
  /// Empty for a value that is no member.
  static std::string GetAchieveID(AchieveType achieveType);
  static std::string GetRankID(RankType rankType);

  static void OpenAgreement();
  static void OpenPrivacy();
  static void StorePage();
};

}  // namespace pomble
