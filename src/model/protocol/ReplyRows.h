#pragma once

// Rows that appear inside replies without being part of the player's state.

#include <cstdint>
#include <string>

#include "model/Fields.h"

namespace pomble {

/// Ids below this one belong to PvP bots, and equal the `GhostID` of their row.
inline constexpr std::int64_t kFirstPlayerID = 1000;

/// One line of a ranking.
struct RankRecord {
  std::int64_t uid = 0;
  std::string name, comment;
  int level = 0, trophy = 0, tier = 0, rank = 0;

  POMBLE_FIELDS(uid, name, comment, level, trophy, tier, rank)
};

/// The winner of one season in one country.
struct HallOfFameRecord {
  int season = 0;
  std::int64_t uid = 0;
  int country = 0, tier = 0, level = 0;
  std::string name, comment;
  int globalwinner = 0;  ///< Above 0 for the best of all countries.

  POMBLE_FIELDS(season, uid, country, tier, level, name, comment, globalwinner)
};

struct NoticeData {
  int NoticeID = 0;
  int NoticeType = 0;  ///< 1 an image, 2 an image with text, 3 text.
  std::string Title, Content, ImgURL;
  int ActionType = 0;  ///< What `ActionURL` is: 1 a web page, 2 the name of a ShortcutType.
  std::string ActionURL;

  POMBLE_FIELDS(NoticeID, NoticeType, Title, Content, ImgURL, ActionType, ActionURL)
};

/// A mail's reward has been paid by the time the mail arrives.
struct MailData {
  std::string Sender, Desc;
  int ItemType = 0;  ///< A RewardType, 0 for none.
  int ItemID = 0, ItemCount = 0;

  POMBLE_FIELDS(Sender, Desc, ItemType, ItemID, ItemCount)
};

struct ToggleContentRecord {
  int contentid = 0;     ///< A ContentType.
  int ios = 0, aos = 0;  ///< 1 means on.

  POMBLE_FIELDS(contentid, ios, aos)
};

}  // namespace pomble
