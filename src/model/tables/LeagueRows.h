#pragma once

#include "model/Enums.h"
#include "model/Fields.h"
#include "model/Shared.h"

namespace pomble {

struct AreaRow {
  int AreaID = 0, Name = 0;
  int AreaATime = 0, AreaBTime = 0, AreaCTime = 0, AreaMasterTime = 0;  ///< The four stages' cooldowns, in seconds.
  float MinAppearTime = 0, MaxAppearTime = 0, CastingTime = 0, Duration = 0;  ///< The timing of the arena's gimmick.

  POMBLE_FIELDS(AreaID, Name, AreaATime, AreaBTime, AreaCTime, AreaMasterTime, MinAppearTime, MaxAppearTime,
                CastingTime, Duration)
  int key() const { return AreaID; }
  /// The cooldown of stage 1 to 4, else 0.
  int GetStageTime(int stageID) const;
};

struct LeagueRow {
  int LeagueID = 0, AreaID = 0, Grade = 0, Level = 0;
  int OpenLeague = 0;   ///< The league that opens this stage.
  int TierUpLevel = 0;  ///< The player level that opens its tier-up match.
  int WinReward = 0, TierUpReward = 0, LosePenalty = 0, TierUpPenalty = 0;  ///< In followers.
  int RewardType = 0, RewardValue = 0;
  int Round = 0, TierUpRound = 0;
  int Mat1 = 0, Mat2 = 0, Mat3 = 0, Mat4 = 0;
  int Coin = 0;  ///< What the crowd drops.
  int RefreshPrice = 0, FighterCount = 0, TierUpFighterCount = 0;

  POMBLE_FIELDS(LeagueID, AreaID, Grade, Level, OpenLeague, TierUpLevel, WinReward, TierUpReward, LosePenalty,
                TierUpPenalty, RewardType, RewardValue, Round, TierUpRound, Mat1, Mat2, Mat3, Mat4, Coin, RefreshPrice,
                FighterCount, TierUpFighterCount)
  int key() const { return LeagueID; }
  /// What the stage pays in a material, 0 for any other kind.
  int operator[](pomble::RewardType type) const;
};

/// A league's rival.
struct GhostRow {
  int GhostID = 0, Name = 0, LeagueID = 0, TotemDeckID = 0, ItemDeckID = 0;
  float AITimeMin = 0, AITimeMax = 0;

  POMBLE_FIELDS(GhostID, Name, LeagueID, TotemDeckID, ItemDeckID, AITimeMin, AITimeMax)
  int key() const { return GhostID; }
};

/// One totem of a rival's deck. The table is kept by `Floor`, then `TotemID`, both descending.
struct GhostTotemRow {
  int TotemDeckID = 0, Floor = 0, TotemID = 0;
  int AbilityType1 = 0;
  float AbilityValue1 = 0;  ///< The rolls are fractions, 0 to 1.
  int AbilityType2 = 0;
  float AbilityValue2 = 0;
  int AbilityType3 = 0;
  float AbilityValue3 = 0;
  int TotemLevel = 0;

  POMBLE_FIELDS(TotemDeckID, Floor, TotemID, AbilityType1, AbilityValue1, AbilityType2, AbilityValue2, AbilityType3,
                AbilityValue3, TotemLevel)
  static constexpr bool kGrouped = true;
  int key() const { return TotemDeckID; }
  static void Prepare(SharedList<GhostTotemRow>& rows);
};

/// A rival's miracle deck.
struct GhostItemRow {
  int ItemDeckID = 0;
  int ItemSlot1 = 0, ItemSlot2 = 0, ItemSlot3 = 0, ItemSlot4 = 0, ItemSlot5 = 0;
  int ItemSlotLevel1 = 0, ItemSlotLevel2 = 0, ItemSlotLevel3 = 0, ItemSlotLevel4 = 0, ItemSlotLevel5 = 0;

  POMBLE_FIELDS(ItemDeckID, ItemSlot1, ItemSlot2, ItemSlot3, ItemSlot4, ItemSlot5, ItemSlotLevel1, ItemSlotLevel2,
                ItemSlotLevel3, ItemSlotLevel4, ItemSlotLevel5)
  int key() const { return ItemDeckID; }
  /// The item and its level in slot 0 to 4, else 0.
  int GetItemID(int slot) const;
  int GetItemLevel(int slot) const;
};

/// A PvP bot.
struct PvPGhostRow {
  int GhostID = 0, Name = 0, Comment = 0, Tier = 0, Trophy = 0, TotemDeckID = 0, ItemDeckID = 0;
  float AITimeMin = 0, AITimeMax = 0;
  int SelectTribeID = 0, SelectTribeGrade = 0;

  POMBLE_FIELDS(GhostID, Name, Comment, Tier, Trophy, TotemDeckID, ItemDeckID, AITimeMin, AITimeMax, SelectTribeID,
                SelectTribeGrade)
  int key() const { return GhostID; }
};

struct PvPTierRow {
  int TierID = 0, Name = 0, Grade = 0, Level = 0, IconID = 0;
  int NeedTrophy = 0, NeedRankMin = 0, NeedRankMax = 0;
  int TierUpRewardType = 0, SeasonRewardType = 0, PowerRange = 0, TierUpRewardValue = 0, SeasonRewardValue = 0;
  int CrowdCoin = 0, RefreshPrice = 0, Round = 0;

  POMBLE_FIELDS(TierID, Name, Grade, Level, IconID, NeedTrophy, NeedRankMin, NeedRankMax, TierUpRewardType,
                SeasonRewardType, PowerRange, TierUpRewardValue, SeasonRewardValue, CrowdCoin, RefreshPrice, Round)
  int key() const { return TierID; }
};

/// One way in which a league's crowd meddles: how often, and with which items.
struct CrowdRow {
  int CrowdID = 0, LeagueID = 0;
  float CrowdProb = 0;
  int CrowdType = 0;
  float MinCoolTime = 0, MaxCoolTime = 0;
  int DropItemID1 = 0, DropItemID2 = 0, DropItemID3 = 0, DropItemID4 = 0, DropItemID5 = 0;
  int DropItemLevel1 = 0, DropItemLevel2 = 0, DropItemLevel3 = 0, DropItemLevel4 = 0, DropItemLevel5 = 0;
  float DropItemProb1 = 0, DropItemProb2 = 0, DropItemProb3 = 0, DropItemProb4 = 0, DropItemProb5 = 0;

  POMBLE_FIELDS(CrowdID, LeagueID, CrowdProb, CrowdType, MinCoolTime, MaxCoolTime, DropItemID1, DropItemID2,
                DropItemID3, DropItemID4, DropItemID5, DropItemLevel1, DropItemLevel2, DropItemLevel3, DropItemLevel4,
                DropItemLevel5, DropItemProb1, DropItemProb2, DropItemProb3, DropItemProb4, DropItemProb5)
  int key() const { return CrowdID; }
  CrowdGimmickType GetCrowdType() const { return static_cast<CrowdGimmickType>(CrowdType); }
  /// How many of the five drops name an item.
  int ItemCount() const;
};

}  // namespace pomble
