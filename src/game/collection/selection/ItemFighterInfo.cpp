/*
 * Shows one fighter's looks and stats and redraws them when a switch flips. SetData is the single
 * way in: it refreshes the stats on each call, but the looks only when the fighter changes. The
 * two switches hold the state that ShowStats reads, one choosing the simple or the detailed view,
 * the other whether totems count. Hide forgets the fighter, which makes bShow false and lets the
 * next SetData draw everything again.
 */
#include "game/collection/selection/ItemFighterInfo.h"

#include "game/collection/selection/LobbyLessons.h"
#include "game/core/ResourceCommon.h"
#include "game/core/SoundManager.h"
#include "game/data/Data_Equip.h"
#include "game/data/Data_Skill.h"
#include "game/data/Data_Tribe.h"
#include "game/state/UserFighterCollectionData.h"
#include "game/state/UserFighterData.h"
#include "game/totem/cards/CellStatusGroup.h"
#include "game/totem/cards/ItemTotemInfo.h"
#include "game/totem/cards/StatusText.h"
#include "game/ui/ModuleText.h"
#include "game/ui/NativeImage.h"

namespace pomble {

POMBLE_COMPONENT(ItemFighterInfo);

void ItemFighterInfo::Bind(Binder& bind) {
  BIND(toggleStatus, toggleTotem, skillInfoList, statusGroupList, goSimpleGroup, goDetailGroup, txtName, txtLike,
       txtHate, txtAtkValue, txtHpValue, imgMask, imgWeapon, imgLight);
  bind.Click("toggleStatus", {this, &ItemFighterInfo::OnClick_ToggleStatus});
  bind.Click("toggleTotem", {this, &ItemFighterInfo::OnClick_ToggleTotem});
  bind.Click("btnFighterInfo", {this, &ItemFighterInfo::OnClick_FighterInfo});
}

void ItemFighterInfo::SetData(Shared<UserFighterData> data) {
  LobbyLessons::OnFighterShown();
  SoundManager::instance()->PlaySFX(SFXType::UIMove1);
  ShowStats(data);
  // Flip passes the fighter that is already shown, so the stats above are redrawn first and the
  // unchanged looks are skipped here. The comparison is between pointers, not contents.
  if (data == mCurFighterData) return;
  mCurFighterData = std::move(data);
  ShowLooks(*mCurFighterData);
}

void ItemFighterInfo::ShowStats(const Shared<UserFighterData>& fighter) {
  const bool withTotems = toggleTotem->isOn();
  const bool isGhost = fighter == UserFighterData::ghostFighter();
  const bool isSelect = fighter == UserFighterData::selectFighter();
  // Totems are requested for the selected fighter or the ghost fighter. For another fighter both
  // flags are false, whatever the switch says.
  const auto stats = InDataStatus::GetFighterStatusDic(*fighter, isSelect && withTotems, isGhost && withTotems);
  imgLight->color = isGhost ? ItemTotemInfo::COLOR_GHOST : ItemTotemInfo::COLOR_PLAYER;
  goSimpleGroup->SetActive(!toggleStatus->isOn());
  goDetailGroup->SetActive(toggleStatus->isOn());

  if (toggleStatus->isOn()) {
    using enum StatusCategory;
    // The order of this list ties the categories to the layout: statusGroupList needs at least
    // five entries, with the attack group first and the resistance group last.
    for (size_t group = 0; const StatusCategory category : {Atk, Hp, Spd, Weapon, Res}) {
      statusGroupList.at(group++)->SetData(stats, category, true, true);
    }
    return;
  }
  // Adds the totem part to the fighter's own value and prints no decimals: 120 and 15 give "135".
  // The colour follows the switch alone, even if the totem part is zero.
  const auto total = [&](UnitStatus status) {
    const std::string number = Format("{0:F0}", stats.at(status).StatusValue + stats.at(status).TotemStatusValue);
    return withTotems ? InTotemColor(number) : number;
  };
  txtAtkValue->SetText(total(UnitStatus::AtkPower));
  txtHpValue->SetText(total(UnitStatus::Hp));
}

void ItemFighterInfo::ShowLooks(const UserFighterData& fighter) {
  ShowNative(*imgMask, ResourceCommon::GetMask(fighter.TribeID, fighter.grade()));
  ShowNative(*imgWeapon, ResourceCommon::GetItemImage(Data_Equip::GetData(fighter.WeaponID)->ItemImage));
  // The three skills fill skillInfoList from the front, so it needs at least three entries. A
  // skill without data leaves its icon empty.
  for (size_t icon = 0; const int skillID : {fighter.SkillID1, fighter.SkillID2, fighter.SkillID3}) {
    skillInfoList.at(icon++)->Show(Data_Skill::GetData(skillID));
  }
  txtName->SetText(fighter.name());
  txtLike->SetText(ModuleText::GetItemType(static_cast<ItemType>(fighter.tribeData()->GoodItem)));
  txtHate->SetText(ModuleText::GetItemType(static_cast<ItemType>(fighter.tribeData()->BadItem)));
}

// The switch has to change before SetData, since ShowStats reads it. With no fighter shown, only
// the switch itself changes, and the tutorial is still told.
void ItemFighterInfo::Flip(ItemFighterInfoToggleButton& toggle) {
  toggle.SetIsOn(!toggle.isOn());
  if (mCurFighterData) SetData(mCurFighterData);
  LobbyLessons::ResumeTutorial();
}

void ItemFighterInfo::OnClick_FighterInfo() {
  if (!mCurFighterData) return;
  const int tribeID = mCurFighterData->TribeID;
  const int grade = mCurFighterData->grade();
  OnClickFighterCallback(tribeID, grade, UserFighterCollectionData::GetData(tribeID, grade)->Collected);
}

void ItemFighterInfo::Hide() {
  SoundManager::instance()->PlaySFX(SFXType::Page);
  mCurFighterData.reset();
}

void ItemFighterInfo::UpdateInfo() {
  for (const auto& group : statusGroupList) group->UpdateInfo();
}

}  // namespace pomble
