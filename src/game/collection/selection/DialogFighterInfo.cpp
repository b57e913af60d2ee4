#include "game/collection/selection/DialogFighterInfo.h"

#include "game/collection/ViewDataFighterCollectionInfo.h"
#include "game/collection/selection/ItemSkillInfo.h"
#include "game/collection/selection/ItemWeaponInfo.h"
#include "game/core/SoundManager.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_Tribe.h"
#include "game/data/Data_TribeFavorability.h"
#include "game/lobby/PanelStatus.h"
#include "game/state/UserFighterCollectionData.h"
#include "game/totem/cards/StatusText.h"
#include "game/ui/ModuleText.h"
#include "game/ui/NativeImage.h"

namespace pomble {
namespace {

constexpr float kAppearTime = 0.3f;
constexpr float kDim = 0.7f;
constexpr float kGaugeWidth = 200;
/// Makes a level that has just begun show past its mark.
constexpr float kGaugeLead = 0.03f;
constexpr float kSmallestFont = 15;
constexpr std::array kBonuses{UnitStatus::AtkPower, UnitStatus::Hp,       UnitStatus::Stamina,
                              UnitStatus::CriProb,  UnitStatus::CriPower, UnitStatus::Speed};

}  // namespace

POMBLE_COMPONENT(DialogFighterInfo);

void DialogFighterInfo::Bind(Binder& bind) {
  bind.Field("txtTitle", mNameText);
  BIND(mLikeText, mHateText, mDescText, mFavorabilityValueText, mBonusTitleTexts, mBonusValueTexts, mSkillInfos,
       mWeaponInfos, mFavorabilityCells, imgMask, imgWeapon, imgBg, rtBox, rtFigure, rtFavorabilityGuage);
  bind.Click("btnClose", {this, &DialogFighterInfo::BackPress});
}

void DialogFighterInfo::SetData(const Shared<ViewDataFighterCollectionInfo>& infoData) {
  const auto& info = *infoData;
  mNameText->SetText(info.Name);
  mLikeText->SetText(info.LikeItem);
  mHateText->SetText(info.HateItem);
  for (size_t i = 0; i < kBonuses.size(); ++i) {
    mBonusTitleTexts.at(i)->SetText(Bulleted(ModuleText::GetStatus(kBonuses[i])));
    mBonusValueTexts.at(i)->SetText(info.tribeData->GetBonusStatusToString(kBonuses[i]));
  }
  ShowDescription(info);

  const auto& weapons = info.WeaponSprites;
  for (size_t i = 0; i < mSkillInfos.size(); ++i) {
    mSkillInfos[i]->Show(i < info.SkillDatas.size() ? info.SkillDatas[i] : nullptr);
  }
  for (size_t i = 0; i < mWeaponInfos.size(); ++i) {
    mWeaponInfos[i]->Show(i < weapons.size() ? weapons[i] : Sprite(), imgWeapon);
  }
  ShowNative(*imgMask, info.MaskSprite);
  ShowNative(*imgWeapon, weapons.at(Random::visual().Range(0, static_cast<int>(weapons.size()))));
  for (const auto& part : rtFigure->GetAllInChildren<Image>()) part->color = info.Acquired ? kWhite : Color::Rgb(0);

  SetFavorabilityGuage(UserFighterCollectionData::GetTribeDataList().at(info.tribeData->TribeID)->FavorabilityExp);
}

void DialogFighterInfo::ShowDescription(const ViewDataFighterCollectionInfo& info) {
  mDescText->SetText(info.Acquired ? info.Desc : "???");
  mDescText->align = {info.Acquired ? 0 : 0.5f, 0.5f};
  const Country country = ModuleText::country();
  const bool isHan = country == Country::JP || country == Country::CHS || country == Country::CHT;
  mDescText->minFontSize = isHan ? 0 : kSmallestFont;
  mDescText->lineSpacing = isHan ? 0.8f : 1;
}

void DialogFighterInfo::SetFavorabilityGuage(int exp) {
  const auto row = Data_TribeFavorability::GetDataByExp(exp);
  const int passed = row->FavorID - 1;
  ModuleText::Set(mFavorabilityValueText, row->Name);
  mFavorabilityValueText->color = ConfigData::GetTribeFavorabilityColor(row->FavorID);

  const auto steps = static_cast<float>(Data_TribeFavorability::list().size() - 1);
  float share = (static_cast<float>(passed) + Data_TribeFavorability::GetFavorabilityAmount(exp)) / steps;
  if (share > 0) share += kGaugeLead;
  rtFavorabilityGuage->SetWidth(kGaugeWidth * Clamp01(share));
  for (int i = 0; const auto& cell : mFavorabilityCells)
    cell->color = i++ < passed ? CELL_COLOR_ACTIVE : CELL_COLOR_DEFAULT;
}

void DialogFighterInfo::UpdateInfo() {
  ShowInfo();
  // Only the lobby has this bar.
  if (PanelStatus::instance) PanelStatus::instance->MakeRoom();
}

void DialogFighterInfo::ShowInfo() {
  StopTweens();
  mHidingNow = false;
  SoundManager::instance()->PlaySFX(SFXType::UIMove1);
  rtBox->SetScale(0);
  Tween::Fade(imgBg, kDim, kAppearTime).SetEase(Ease::OutCubic);
  Tween::Scale(rtBox, 1, kAppearTime).SetEase(Ease::OutBack);
}

void DialogFighterInfo::BackPress() {
  if (!mHidingNow) Disappear({this, &DialogFighterInfo::Hide});
}

void DialogFighterInfo::Disappear(Action<> then) {
  if (!isShow()) return;
  StopTweens();
  mHidingNow = true;
  SoundManager::instance()->PlaySFX(SFXType::UIMove1);
  Tween::Fade(imgBg, 0, kAppearTime / 2).SetEase(Ease::InCubic);
  Tween::Scale(rtBox, 0, kAppearTime / 2).SetEase(Ease::InBack).OnComplete(Guarded([this, then] {
    then();
    mHidingNow = false;
  }));
}

void DialogFighterInfo::StopTweens() {
  Tween::KillAll(rtBox);
  Tween::KillAll(imgBg);
}

}  // namespace pomble
