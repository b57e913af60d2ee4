#pragma once

#include <map>
#include <vector>

#include "game/state/UserFighterData.h"
#include "game/state/UserTotemDeckData.h"
#include "model/Enums.h"

namespace pomble {

/// One line of a status display: a status and its value, or a completed totem set. The static functions are the one
/// place where a totem deck is summed and capped.
struct InDataStatus {
  using List = std::vector<InDataStatus>;
  /// Holds every status.
  using Dic = std::map<UnitStatus, InDataStatus>;

  /// For battle: the uncapped attack and HP totals, and a list of the other statuses in order, then the sets.
  static List GetStatus(const UserTotemDeckData& deck, float& atk, float& hp);
  /// Attack, HP, the abilities as first met, then the sets.
  static List GetStatus(const UserTotemDeckData& deck);
  /// 0 when the deck gives none.
  static float GetStatus(const UserTotemDeckData& deck, UnitStatus status);
  static Dic GetTotemDeckStatusData(const UserTotemDeckData& deck);
  /// Each completed category once, with its highest grade.
  static List GetTotemDeckSetEffectData(const UserTotemDeckData& deck);

  /// A fighter's own values, with what the player's or the ghost's deck adds in `TotemStatusValue`.
  static Dic GetFighterStatusDic(const UserFighterData& data, bool isSelect, bool isGhost);
  /// The same as a list, without the tribe's bonuses, and followed by the deck's sets.
  static List GetStatus(const UserFighterData& data, bool isSelect, bool isGhost);
  /// The ten statuses that a fighter has of its own.
  static List GetStatus(const UserFighterData& data);

  /// None for a set.
  UnitStatus StatusType = UnitStatus::None;
  float StatusValue = 0;
  float TotemStatusValue = 0;
  bool IsTotemSet = false;
  int TotemCategory = 0;
  int TotemGrade = 0;
  /// The value has reached its cap.
  bool IsMax = false;
};

}  // namespace pomble
