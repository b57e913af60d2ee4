/*
 * Resets the player's static state in one call: first the server clock, then the record caches,
 * then the decks. The decks are emptied by writing blank content into the objects that GetData
 * answers, not by dropping those objects.
 */
#include "game/state/PlayerState.h"

#include "game/state/ServerClock.h"
#include "game/state/UserAchievementData.h"
#include "game/state/UserAreaData.h"
#include "game/state/UserAreaStageData.h"
#include "game/state/UserFaithData.h"
#include "game/state/UserFighterCollectionData.h"
#include "game/state/UserFighterData.h"
#include "game/state/UserGoodsData.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserMiracleDeckData.h"
#include "game/state/UserPvPData.h"
#include "game/state/UserPvPResultData.h"
#include "game/state/UserQuestData.h"
#include "game/state/UserRecordData.h"
#include "game/state/UserTotemCollectionData.h"
#include "game/state/UserTotemData.h"
#include "game/state/UserTotemDeckData.h"

namespace pomble {

void ClearPlayerState() {
  ServerClock::Clear();
  UserInfoData::Clear();
  UserAreaData::Clear();
  UserAreaStageData::Clear();
  UserFighterData::Clear();
  UserItemData::Clear();
  UserTotemData::Clear();
  UserGoodsData::Clear();
  UserQuestData::Clear();
  UserAchievementData::Clear();
  UserFaithData::Clear();
  // This ReadData clears its map before it looks at the list, so an absent list empties it. In the
  // CachedRecord types an absent list would change nothing.
  UserFighterCollectionData::ReadData(std::nullopt);
  UserTotemCollectionData::Clear();
  UserPvPData::ClearUserPvPData();
  UserPvPResultData::Clear();
  UserRecordData::Clear();

  // The rival's totem deck holds fixed ids, so it stays.
  for (const DeckType type : {DeckType::Me, DeckType::Current}) *UserTotemDeckData::GetData(type) = {};
  // Unlike the totem loop above, this one includes the ghost's deck.
  for (const DeckType type : {DeckType::Me, DeckType::Current, DeckType::Ghost}) {
    UserMiracleDeckData::GetData(type)->CopyData(MakeShared<UserMiracleDeckData>());
  }
}

}  // namespace pomble
