#include "game/arena/ItemFighterHP.h"

#include "game/arena/HudMotion.h"
#include "game/arena/Nameplates.h"
#include "game/battle/InDataBuff.h"
#include "game/battle/UnitFighter.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceCommon.h"
#include "game/data/Data_Buff.h"
#include "game/state/UserAreaStageData.h"

namespace pomble {
namespace {

constexpr Color kGhostName = Color::Rgb(0xf83333);
constexpr Color kOwnName = Color::Rgb(0xa2ff38);
constexpr Color kOtherName = Color::Rgb(0xfff8e7);
constexpr Color kOwnHealth = Color::Rgb(0x91ff00);
constexpr Color kOtherHealth = Color::Rgb(0xed7000);
constexpr float kSliderHeight = 0.85f;
/// Half a health bar and a rim, in canvas units, which the plate under it keeps clear of the screen's edge and of
/// the other bars.
constexpr float kSliderReach = 50;
/// Bars a second, at which the pale trace of a hit drains.
constexpr float kTrailSpeed = 0.35f;
constexpr float kPlateGap = 10;
/// The share of the way to its place that a name covers in a second, were it not to slow down.
constexpr float kPlateSpeed = 24;
/// How much a name's present place counts beside its fighter's in ordering them, so that a scuffle does not shuffle
/// them.
constexpr float kPlateInertia = 0.35f;

}  // namespace

POMBLE_COMPONENT(ItemFighterHP);

void ItemFighterHP::Bind(Binder& bind) {
  BIND(trnSlider, rtPlate, rtBadges);
  BIND(imgHpSlider, imgHpTrail, imgStaminaSlider, txtName, buffImages, starImages, starSockets, particles);
}

void ItemFighterHP::Show(const Ref<UnitFighter>& target, float targetPosY, bool isSelectFighter, bool isGhost) {
  mTarget = target;
  node().SetPosition({target->position().x, targetPosY});
  txtName->SetText(target->data->name);
  mNameWidth = txtName->preferredWidth();
  mPlateX = target->position().x;
  rtPlate->SetLocalX(0);
  trnSlider->SetLocalX(0);
  const Color nameColor = isSelectFighter ? kOwnName : kOtherName;
  txtName->color = isGhost ? kGhostName : nameColor;
  imgHpSlider->color = isSelectFighter ? kOwnHealth : kOtherHealth;
  for (int i = 0; i < std::ssize(starImages); ++i) {
    starSockets[i]->SetActive(i < GameManager::currentStage->round());
    starImages[i]->SetActive(i < target->data->winCount);
    particles[i]->SetActive(false);
  }
  UpdateInfo();
}

void ItemFighterHP::UpdateInfo() {
  SetActive(mTarget && mTarget->isAlive());
  if (!node().activeSelf()) return;
  const Vec2 position = mTarget->node().drawPosition();
  ScaleWithWorld(node());
  node().SetX(position.x);
  // Its x stays over the name's, which keeps it clear of the others and on screen.
  trnSlider->SetY(position.y + kSliderHeight);
  const float health = Clamp01(mTarget->data->curHp / mTarget->GetStatus(UnitStatus::Hp));
  imgHpSlider->fillAmount = health;
  imgHpTrail->fillAmount = std::max(health, imgHpTrail->fillAmount - kTrailSpeed * Time::delta());
  imgStaminaSlider->fillAmount = Clamp01(mTarget->data->curStamina / mTarget->GetStatus(UnitStatus::Stamina));
  RefreshBuffInfo();
}

void ItemFighterHP::RefreshBuffInfo() {
  const auto& fighter = *mTarget->data;
  for (int idx = 0; idx < std::ssize(buffImages); ++idx) {
    Image& icon = *buffImages[idx];
    icon.sprite =
        idx < fighter.BuffCount() ? ResourceCommon::GetBuffIconImage(fighter.GetBuff(idx)->data->IconID) : Sprite();
    icon.SetActive(static_cast<bool>(icon.sprite));
  }
  // The plate's width counts the row's, which must not wait for the end of the frame to take in a new icon.
  RebuildLayout(rtBadges);
}

float ItemFighterHP::plateWidth() const {
  return ToWorldUnits(std::max({mNameWidth, rtBadges->size().x, 2 * kSliderReach}) + kPlateGap);
}

float ItemFighterHP::ToWorldUnits(float canvasUnits) const {
  return canvasUnits * node().scale().x / CanvasUnitsPerWorldUnit();
}

void ItemFighterHP::KeepNamesApart(std::vector<Ref<ItemFighterHP>> bars) {
  std::erase_if(bars, [](const auto& bar) { return !bar->node().activeSelf(); });
  std::ranges::stable_sort(bars, {},
                           [](const auto& bar) { return Lerp(bar->node().position().x, bar->mPlateX, kPlateInertia); });

  std::vector<Nameplate> plates;
  plates.reserve(bars.size());
  for (const auto& bar : bars) plates.push_back({bar->node().position().x, bar->plateWidth()});
  // Within the view, which leans towards the fight.
  const float from = Camera::main().ViewportToWorld({0, 0}).x, to = Camera::main().ViewportToWorld({1, 1}).x;
  SpreadNameplates(plates, from, to);

  for (size_t i = 0; i < bars.size(); ++i)
    plates[i].x = Lerp(bars[i]->mPlateX, plates[i].x, kPlateSpeed * Time::unscaledDelta());
  // On their way, plates that change sides would pass through each other, and one that grew would cover its
  // neighbour. Spread again, they swap at once and make room, while those that were apart stay where they eased to.
  SpreadNameplates(plates, from, to);
  for (size_t i = 0; i < bars.size(); ++i) {
    ItemFighterHP& bar = *bars[i];
    bar.mPlateX = plates[i].x;
    bar.rtPlate->SetX(bar.mPlateX);
    // Over its own plate the health bar is clear of the others, so it stays as near its fighter as that allows.
    const float slack = plates[i].width / 2 - bar.ToWorldUnits(kSliderReach);
    bar.trnSlider->SetX(std::clamp(bar.node().position().x, bar.mPlateX - slack, bar.mPlateX + slack));
  }
}

void ItemFighterHP::AddStar(const Ref<UnitFighter>& winUnit) {
  if (!winUnit || winUnit != mTarget) return;
  const auto star = std::ranges::find_if(starImages, [](const auto& image) { return !image->node().activeSelf(); });
  if (star == starImages.end()) return;
  (*star)->SetActive(true);
  (*star)->SetAlpha(0);
  Tween::Fade(*star, 1, 0.8f).SetEase(Ease::InCubic);
  particles[star - starImages.begin()]->SetActive(true);
  PlaySound(SFXType::GetStar);
}

}  // namespace pomble
