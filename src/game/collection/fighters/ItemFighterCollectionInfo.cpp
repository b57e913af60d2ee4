/*
 * Fills and moves a fighter's page. Set writes the texts, icons and figure; Show and Hide pop the
 * page in and out. Hide is Disappear with deactivation as its last step, and Disappear can be used
 * alone when something else owns the page. Both directions begin in BeginMove, which keeps
 * mHidingNow in step with the latest move.
 */
#include "game/collection/fighters/ItemFighterCollectionInfo.h"

#include "game/collection/ViewDataFighterCollectionInfo.h"
#include "game/collection/selection/ItemSkillInfo.h"
#include "game/collection/selection/ItemWeaponInfo.h"
#include "game/core/SoundManager.h"
#include "game/data/Data_Tribe.h"
#include "game/totem/cards/StatusText.h"
#include "game/ui/ModuleText.h"
#include "game/ui/NativeImage.h"

namespace pomble {
namespace {

constexpr float kAppearTime = 0.3f;
constexpr float kDim = 0.7f;
constexpr float kSmallestFont = 15;
// The order is that of the rows on the page: entry i goes into title i and value i, so the layout
// needs at least six of both.
constexpr std::array kBonuses{UnitStatus::AtkPower, UnitStatus::Hp,       UnitStatus::Stamina,
                              UnitStatus::CriProb,  UnitStatus::CriPower, UnitStatus::Speed};

}  // namespace

POMBLE_COMPONENT(ItemFighterCollectionInfo);

void ItemFighterCollectionInfo::Bind(Binder& bind) {
  bind.Field("txtTitle", mNameText);
  BIND(mLikeText, mHateText, mDescText, mBonusTitleTexts, mBonusValueTexts, mSkillInfos, mWeaponInfos);
  BIND(imgMask, imgWeapon, imgBg, rtBox, rtFigure);
}

void ItemFighterCollectionInfo::Set(const ViewDataFighterCollectionInfo& info) {
  mNameText->SetText(info.Name);
  mLikeText->SetText(info.LikeItem);
  mHateText->SetText(info.HateItem);
  for (size_t i = 0; i < kBonuses.size(); ++i) {
    mBonusTitleTexts.at(i)->SetText(Bulleted(ModuleText::GetStatus(kBonuses[i])));
    mBonusValueTexts.at(i)->SetText(info.tribeData->GetBonusStatusToString(kBonuses[i]));
  }
  ShowDescription(info);

  const auto& weapons = info.WeaponSprites;
  // The layout sets the number of slots. With five slots and three skills, the last two are given
  // null.
  for (size_t i = 0; i < mSkillInfos.size(); ++i) {
    mSkillInfos[i]->Show(i < info.SkillDatas.size() ? info.SkillDatas[i] : nullptr);
  }
  // Slots beyond the tribe's weapons are given an empty sprite.
  for (size_t i = 0; i < mWeaponInfos.size(); ++i) {
    mWeaponInfos[i]->Show(i < weapons.size() ? weapons[i] : Sprite(), imgWeapon);
  }
  ShowNative(*imgMask, info.MaskSprite);
  // The weapon shown with the figure is drawn anew at each Set. The list must not be empty here,
  // as at() would throw.
  ShowNative(*imgWeapon, weapons.at(Random::visual().Range(0, static_cast<int>(weapons.size()))));
  // Tints all the images under the figure, so that a missing fighter is a black shape as a whole.
  for (const auto& part : rtFigure->GetAllInChildren<Image>()) part->color = info.Acquired ? kWhite : Color::Rgb(0);
}

void ItemFighterCollectionInfo::ShowDescription(const ViewDataFighterCollectionInfo& info) {
  mDescText->SetText(info.Acquired ? info.Desc : "???");
  mDescText->align = {info.Acquired ? 0 : 0.5f, 0.5f};
  mDescText->minFontSize = ModuleText::isHan() ? 0 : kSmallestFont;
  mDescText->lineSpacing = ModuleText::isHan() ? 0.8f : 1;
}

void ItemFighterCollectionInfo::Show() {
  SetActive(true);
  BeginMove(false);
  // The box grows from nothing at each Show, while the backdrop fades on from the alpha it has.
  rtBox->SetScale(0);
  Tween::Fade(imgBg, kDim, kAppearTime).SetEase(Ease::OutCubic);
  Tween::Scale(rtBox, 1, kAppearTime).SetEase(Ease::OutBack);
}

void ItemFighterCollectionInfo::Hide() {
  // A second call during the move would start the shrinking again.
  if (!mHidingNow) Disappear(Guarded([this] { SetActive(false); }));
}

void ItemFighterCollectionInfo::Disappear(Action<> then) {
  BeginMove(true);
  Tween::Fade(imgBg, 0, kAppearTime / 2).SetEase(Ease::InCubic);
  // Leaving takes 0.15 seconds, half the time of appearing. The callback runs before the flag is
  // cleared, so hidingNow() is still true inside it.
  Tween::Scale(rtBox, 0, kAppearTime / 2).SetEase(Ease::InBack).OnComplete(Guarded([this, then] {
    then();
    mHidingNow = false;
  }));
}

void ItemFighterCollectionInfo::BeginMove(bool isHiding) {
  // Old tweens go first, so that a Show during a hide does not have two tweens pulling at the same
  // scale and alpha.
  Tween::KillAll(rtBox);
  Tween::KillAll(imgBg);
  mHidingNow = isHiding;
  SoundManager::instance()->PlaySFX(SFXType::UIMove1);
}

}  // namespace pomble
