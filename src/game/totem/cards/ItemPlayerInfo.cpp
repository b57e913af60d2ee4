/*
 * Fills a player's card from a totem deck and a miracle deck, and switches it between a simple and
 * a detailed view. SetData fills both views at once, so the toggle just swaps which node is
 * active.
 */
#include "game/totem/cards/ItemPlayerInfo.h"

#include "game/core/GameManager.h"
#include "game/data/Data_Ghost.h"
#include "game/state/UserAreaStageData.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserMiracleDeckData.h"
#include "game/state/UserTotemDeckData.h"
#include "game/totem/cards/CellStatusGroup.h"
#include "game/totem/cards/ItemTotemInfo.h"

namespace pomble {

POMBLE_COMPONENT(ItemPlayerInfo);

void ItemPlayerInfo::Bind(Binder& bind) {
  BIND(totemInfo, miracleInfo, txtName, goSimpleGroup, goDetailGroup, statusGroupList);
  bind.Click("btnToggle", {this, &ItemPlayerInfo::OnClick_Toggle});
}

void ItemPlayerInfo::SetData(const Shared<UserTotemDeckData>& totemDeck, const Shared<UserMiracleDeckData>& itemDeck,
                             const MiracleAction& onClickMiracle, bool isOnlyInfo) {
  // The side is told by comparing the deck with the Me deck. The answer picks both the light's
  // colour and the name.
  const bool isPlayer = totemDeck->Compare(UserTotemDeckData::GetData(DeckType::Me));
  totemInfo->SetInfo(totemDeck, isPlayer);
  miracleInfo->SetData(itemDeck->itemDataList, onClickMiracle);
  if (!isOnlyInfo) {
    // A ghost is named after the league of the current stage, so currentStage must be set by then.
    txtName->SetText(isPlayer ? Text::Literal(UserInfoData::me()->Name)
                              : Data_Ghost::GetData(GameManager::currentStage->LeagueID)->name());
  }

  using enum StatusCategory;
  statusGroupList.front()->SetData(InDataStatus::GetTotemDeckSetEffectData(*totemDeck), Set, true);
  const auto bonuses = InDataStatus::GetTotemDeckStatusData(*totemDeck);
  // Index 0 holds the sets, so Atk, Hp, Spd and Res go to 1, 2, 3 and 4. A template with fewer
  // than five groups makes at() throw.
  for (size_t group = 1; const StatusCategory category : {Atk, Hp, Spd, Res}) {
    statusGroupList.at(group++)->SetData(bonuses, category, true, false);
  }
  // mIsDetail is not reset, so a refilled card stays on the view chosen last.
  ShowView();
}

void ItemPlayerInfo::OnClick_Toggle() {
  mIsDetail = !mIsDetail;
  ShowView();
}

void ItemPlayerInfo::ShowView() {
  goSimpleGroup->SetActive(!mIsDetail);
  goDetailGroup->SetActive(mIsDetail);
}

}  // namespace pomble
