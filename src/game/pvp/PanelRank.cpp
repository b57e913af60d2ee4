/*
 * Runs the base panel of the PvP scene, which settles rewards with the server before it fills in a
 * ranking. Each UpdateInfo takes one step: the tier reward, the season reward or the list. A reply
 * either opens a reward dialog through ScenePvP or goes on to the list. Fetched lists are read
 * back from the caches of APIConnecter, chosen by scope and kind.
 */
#include "game/pvp/PanelRank.h"

#include "game/core/ResourcePvP.h"
#include "game/core/SoundManager.h"
#include "game/data/Data_PvPTier.h"
#include "game/net/APIConnecter.h"
#include "game/net/RankData.h"
#include "game/pvp/ItemBattleLog.h"
#include "game/pvp/ItemBestPlayer.h"
#include "game/pvp/PanelStatusPvP.h"
#include "game/pvp/PvPTexts.h"
#include "game/pvp/ScenePvP.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserPvPData.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble {
namespace {

constexpr int kRowsAboveOwn = 2;
constexpr Color kLocalLabel = Color::Rgb(0xaaaa89);
constexpr Color kGlobalLabel = Color::Rgb(0x9fb79a);

// None picks the two worldwide caches; all countries share the one local pair.
Shared<RankList> CachedList(Country scope, bool isRank) {
  if (scope == Country::None) return isRank ? APIConnecter::cacheRankData : APIConnecter::cacheAroundListData;
  return isRank ? APIConnecter::cacheRankData_local : APIConnecter::cacheAroundListData_local;
}

}  // namespace

POMBLE_COMPONENT(PanelRank);

void PanelRank::Bind(Binder& bind) {
  BIND(itemBestPlayer, itemBattleLog, rtList, scrollRect, imgCountry, txtCountry);
  bind.Click("btnCountry", {this, &PanelRank::OnClick_ToggleCountry});
  itemBestPlayer->OnClickListToggleCallback = {this, &PanelRank::ToggleList};
}

void PanelRank::UpdateInfo() {
  ShowScope();
  ShowInfo();
  const auto pvp = UserPvPData::me();
  // With RewardProgress at 2 and Tier at 4 the tier request goes out, and the season has to wait
  // for a later call that finds the two level.
  if (pvp->RewardProgress < pvp->Tier) return CheckTierUpReward();
  // The flag is set before the request is sent, so this panel asks about the season once and later
  // calls go on to the list.
  if (!std::exchange(mCheckSeasonReward, true)) return CheckSeasonReward();
  ToggleList(itemBestPlayer->isShowRank());
}

void PanelRank::ShowInfo() {
  PanelStatusPvP::instance->UpdateInfo(true);
  PanelStatusPvP::instance->ShowAll(0.1f);
}

void PanelRank::CheckTierUpReward() {
  APIConnecter::CheckPvPTierUpReward(WhileBusyThen(Guarded([this](ServerState state) {
    if (state != ServerState::PvPTierUpReward) return FetchListOrFail(state);
    // The progress is read when the reply arrives, not when the request is sent.
    ScenePvP::instance->ShowPvPTierUpReward(Data_PvPTier::GetData(UserPvPData::me()->RewardProgress));
  })));
}

void PanelRank::CheckSeasonReward() {
  // The reply starts the new season, which may lower the tier.
  const auto tier = Data_PvPTier::GetData(UserPvPData::me()->Tier);
  APIConnecter::CheckPvPSeasonReward(WhileBusyThen(Guarded([this, tier](ServerState state) {
    if (state != ServerState::PvPSeasonReward) return FetchListOrFail(state);
    ScenePvP::instance->ShowPvPSeasonReward(tier);
  })));
}

// Success here means that the check found no reward to show, so the list comes next.
void PanelRank::FetchListOrFail(ServerState state) {
  state == ServerState::Success ? ToggleList(itemBestPlayer->isShowRank()) : APIConnecter::CommonFail(state);
}

void PanelRank::ToggleList(bool isRank) {
  const auto fetch = isRank ? &APIConnecter::GetRankList : &APIConnecter::GetAroundUserList;
  fetch(mCurrentCountry, WhileBusy(Guarded([this, isRank] { ShowList(isRank); })));
}

void PanelRank::ShowList(bool isRank) {
  const auto list = CachedList(mCurrentCountry, isRank);
  // Only the ranking refreshes the best player's card; the list of players nearby leaves it as it
  // was.
  if (isRank) itemBestPlayer->SetData(list->toprank);
  const auto& rows = list->ranklist;
  scrollRect->SetData(rows);
  scrollRect->UpdateAll();
  itemBattleLog->UpdateInfo();
  // Keeps two rows in view above the player's own. At index 10 the list moves to row 8, while
  // index 1 would give -1 and is held at 0. A player who is not in the list causes no move.
  if (const auto own = std::ranges::find(rows, APIConnecter::uid, &RankData::uid); own != rows.end()) {
    scrollRect->Move(std::max(0, static_cast<int>(own - rows.begin()) - kRowsAboveOwn));
  }
}

void PanelRank::OnClick_ToggleCountry() {
  SoundManager::instance()->PlaySFX(SFXType::Touch);
  const auto local = static_cast<Country>(UserInfoData::me()->Country);
  mCurrentCountry = mCurrentCountry == Country::None ? local : Country::None;
  ShowScope();
  ToggleList(itemBestPlayer->isShowRank());
}

void PanelRank::ShowScope() {
  const bool isLocal = mCurrentCountry != Country::None;
  imgCountry->sprite =
      isLocal ? ResourcePvP::countryToggleBtnSpriteLocal() : ResourcePvP::countryToggleBtnSpriteGlobal();
  txtCountry->SetText(ScopeName(mCurrentCountry));
  txtCountry->color = isLocal ? kLocalLabel : kGlobalLabel;
}

}  // namespace pomble
