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

/// The ids of the local notifications.
enum class NotiType { CoinBox = 1, TotemBox, DailyTicket };

/// What the device and its platform offer the game.
class Infra {
 public:
  /// Schedules each enabled notification whose moment is still ahead.
  static void StartNoti();
  static void CancelNoti();
  static bool IsNotiEnabled(NotiType type);
  static void SetNotiEnabled(NotiType type, bool isEnabled);

  /// A progress of 1 or more unlocks the achievement.
  static void ReportAchieve(AchieveType condition, float progress);
  static void ReportRank(RankType rankType, std::int64_t score);
  /// Empty for a value that is no member.
  static std::string GetAchieveID(AchieveType achieveType);
  static std::string GetRankID(RankType rankType);
  /// Whether the player is signed in to the game service, which has the two screens below.
  static bool IsConnectedPlatfrom();
  static void ShowAchieveUI();
  static void ShowRankUI();

  /// Shares a screenshot. The caller reports that to the server.
  static void Share(std::string title, bool showUI);
  /// Shares the battle's clip, and reports that to the server.
  static void ShareGIF(std::string title);

  /// Begins a mail to support, with the device and the account noted below `desc`.
  static void SendEmail(const std::string& title, const std::string& desc);
  static std::string EscapeURL(const std::string& url);
  static void OpenAgreement();
  static void OpenPrivacy();
  static void ShowCommunity();
  static void ShowDeveloperPage();
  static void StorePage();
  /// Tells the player when the address is not set.
  static void OpenPage(const std::string& url);
  /// The bridge calls this on the main thread when the desktop could not open a page.
  static void TellOfUnopenedPage();
};

}  // namespace pomble
