#pragma once

#include <cstdint>
#include <string>

#include "game/state/UserMiracleDeckData.h"
#include "game/state/UserTotemDeckData.h"
#include "model/Shared.h"

namespace pomble {

struct Data_PvPGhost;
struct Data_UserLevel;
struct ResUserInfoSetData;

/// One other player: the next PvP opponent, or the one whose profile is shown.
struct InDataUserInfoSet {
  /// The only one there is. Each flow fills it right before reading it.
  static InDataUserInfoSet& Cache();

  /// A part that the reply lacks stays as it was.
  void SetData(const ResUserInfoSetData& data);
  /// Also replaces the other players' totems with the bot's.
  void SetData(const Shared<Data_PvPGhost>& data);

  Shared<Data_UserLevel> levelData() const;

  const Shared<UserTotemDeckData> totemDeckData = MakeShared<UserTotemDeckData>();
  const Shared<UserMiracleDeckData> miracleDeckData = MakeShared<UserMiracleDeckData>();
  std::int64_t uid = 0;
  std::string name, comment;
  int follower = 0, level = 0, rank = 0, tier = 0, trophy = 0, selectTribeID = 0, selectTribeGrade = 0;
};

}  // namespace pomble
