/*
 * Lists the player's fights of one type, attack or defence, as chosen by the tabs. UpdateInfo
 * reads the stored results again and keeps the current tab, so it also serves to refresh the list.
 */
#include "game/pvp/ItemBattleLog.h"

#include "game/core/SoundManager.h"
#include "game/state/UserPvPResultData.h"
#include "game/ui/SUIButton.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble {

POMBLE_COMPONENT(ItemBattleLog);

void ItemBattleLog::Bind(Binder& bind) {
  BIND(tabAttack, tabDefense, scrollLog, txtEmpty);
  tabAttack->onClick = Guarded([this] { OnClickTab(BattleType::Attack); });
  tabDefense->onClick = Guarded([this] { OnClickTab(BattleType::Defense); });
}

void ItemBattleLog::UpdateInfo() {
  tabAttack->SetOn(mCurrentType == BattleType::Attack);
  tabDefense->SetOn(mCurrentType == BattleType::Defense);
  const auto fights = UserPvPResultData::GetList(mCurrentType);
  txtEmpty->SetActive(fights.empty());
  scrollLog->SetData(fights);
  scrollLog->UpdateAll();
}

void ItemBattleLog::OnClickTab(BattleType type) {
  // Has to be stored before UpdateInfo, which takes both the lit tab and the list from it.
  mCurrentType = type;
  UpdateInfo();
  SoundManager::instance()->PlaySFX(SFXType::Touch);
}

}  // namespace pomble
