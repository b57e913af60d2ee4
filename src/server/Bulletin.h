#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/DateTime.h"
#include "model/Enums.h"
#include "model/Fields.h"
#include "model/protocol/ProtocolEnums.h"

namespace pomble::server {

/// What whoever runs the server has to say and to give away. docs/server.md describes the file.
struct Bulletin {
  struct Words {
    std::string KR, US, JP, CHS, CHT;

    POMBLE_FIELDS(KR, US, JP, CHS, CHT)
    /// Falls back to English. Line breaks come as the backslash and n that the client expects.
    std::string In(Country language) const;
  };

  struct Reward {
    std::string type;  ///< The name of a RewardType.
    int id = 0, count = 0;

    POMBLE_FIELDS(type, id, count)
    RewardType rewardType() const;
  };

  struct Notice {
    int id = 0;
    Words title, content;
    std::string image, link, shortcut;

    POMBLE_FIELDS(id, title, content, image, link, shortcut)
  };

  struct Mail {
    int id = 0;
    int fromDay = 0;  ///< The play day on which it arrives.
    Words sender, text;
    Reward reward;

    POMBLE_FIELDS(id, fromDay, sender, text, reward)
  };

  struct Coupon {
    std::string code;
    std::optional<DateTime> from, until;
    Reward reward;

    POMBLE_FIELDS(code, from, until, reward)
  };

  struct Toggles {
    bool Coupon = true, Reelshare = true, Ads = true;

    POMBLE_FIELDS(Coupon, Reelshare, Ads)
  };

  Toggles toggles;
  std::vector<Notice> notices;
  std::vector<Mail> mails;
  std::vector<Coupon> coupons;

  POMBLE_FIELDS(toggles, notices, mails, coupons)

  /// Throws StartError, naming the file and the fault.
  static Bulletin Read(const std::filesystem::path& file);
};

}  // namespace pomble::server
