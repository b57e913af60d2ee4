/*
 * Runs a balloon that follows its fighter and plays one show at a time. Both kinds of show go
 * through Appear, which stops the running routine, picks the icon group and starts the entry
 * animation; then CoItem or CoSkill takes over and ends in CoHide, which deactivates the node.
 * Init must come before a show, because ShowItem reads the fighter's tribe. UpdateInfo has to be
 * called repeatedly for the balloon to keep up.
 */
#include "game/arena/ItemTalkbox.h"

#include "game/arena/HudMotion.h"
#include "game/battle/UnitFighter.h"
#include "game/core/NameHash.h"
#include "game/core/ResourceCommon.h"
#include "game/core/SUtil.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeScaleManager.h"
#include "game/data/Data_Item.h"
#include "game/data/Data_Tribe.h"
#include "game/state/UserFighterData.h"
#include "game/state/UserItemData.h"

namespace pomble {
namespace {

constexpr Vec2 kOffset{0, 1.2f};
constexpr float kFlashFadeSpeed = 4;
/// How far the balloon swells when a cast completes.
constexpr float kSwell = 1.3f;
/// The tilt from which it swings in, and a little past upright.
constexpr float kSwing = 18;

}  // namespace

POMBLE_COMPONENT(ItemTalkbox);

void ItemTalkbox::Bind(Binder& bind) {
  BIND(bubble, skillIconGroup, itemGroup, likeIconObj, hateIconObj, skillIconImage, skillIconFiledImage, itemImage);
  bind.Self(anim);
}

void ItemTalkbox::Init(const Ref<UnitFighter>& target) {
  mTarget = target;
  target->talkbox = this;
}

void ItemTalkbox::UpdateInfo() {
  if (!mTarget) return;
  // The scale comes first because KeepInView converts the balloon's corners to world units through
  // this node.
  ScaleWithWorld(node());
  // Starting from the fighter again on each call keeps the shifts of KeepInView from adding up.
  node().SetPosition(mTarget->node().drawPosition() + kOffset);
  KeepInView();
}

void ItemTalkbox::KeepInView() {
  // Where the balloon reaches at its fullest and as it swings in, whatever its animation is doing now, so that it
  // does not jerk about.
  const Rect rect = bubble->rect();
  // Starts as a single point and grows to enclose the four corners at each of three tilts, twelve
  // points in all.
  Rect reach{bubble->localPosition(), bubble->localPosition()};
  for (const float tilt : {-kSwing, 0.0f, kSwing}) {
    const Affine swollen = Affine::From(bubble->localPosition(), tilt, {kSwell, kSwell});
    for (const Vec2 corner : {rect.min, rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}}) {
      const Vec2 point = swollen.Point(corner);
      reach.min = {std::min(reach.min.x, point.x), std::min(reach.min.y, point.y)};
      reach.max = {std::max(reach.max.x, point.x), std::max(reach.max.y, point.y)};
    }
  }
  const Vec2 low = node().ToWorld(reach.min), high = node().ToWorld(reach.max);
  const Camera& camera = Camera::main();
  const Vec2 viewLow = camera.ViewportToWorld({0, 0}), viewHigh = camera.ViewportToWorld({1, 1});
  // Gives the move along one axis that brings a span into view. In a view from -5 to 5, a span
  // from 4 to 5.6 moves by -0.6, and one that already fits moves by 0. A span that overruns both
  // ends is aligned to the high end.
  const auto shift = [](float lowEnd, float highEnd, float viewLowEnd, float viewHighEnd) {
    if (highEnd > viewHighEnd) return viewHighEnd - highEnd;
    return lowEnd < viewLowEnd ? viewLowEnd - lowEnd : 0.0f;
  };
  node().SetPosition(node().position() +
                     Vec2{shift(low.x, high.x, viewLow.x, viewHigh.x), shift(low.y, high.y, viewLow.y, viewHigh.y)});
}

void ItemTalkbox::Show_GetItem(int itemID) { ShowItem(itemID, Data_Item::GetData(itemID)->ItemImageIndex()); }
void ItemTalkbox::Show_GetItem(const UserItemData& data) { ShowItem(data.ItemID, data.ItemImageIndex()); }

void ItemTalkbox::ShowItem(int itemID, int imageIndex) {
  const auto item = Data_Item::GetData(itemID);
  const auto tribe = mTarget->data->fighterData->tribeData();
  itemImage->sprite = ResourceCommon::GetItemImage(imageIndex);
  likeIconObj->SetActive(item->GetPreference(static_cast<ItemType>(tribe->GoodItem)));
  hateIconObj->SetActive(item->GetPreference(static_cast<ItemType>(tribe->BadItem)));
  Appear(false);
  PlaySound(SFXType::Bubble, 0.5f);
  StartRoutine(CoItem());
}

void ItemTalkbox::Show_UseSkill(int skillID, float castTime) {
  skillIconImage->sprite = ResourceCommon::GetSkillIconImage(skillID);
  Appear(true);
  StartRoutine(CoSkill(castTime));
}

void ItemTalkbox::Hide() {
  StopAllRoutines();
  StartRoutine(CoHide());
}

void ItemTalkbox::Appear(bool isSkill) {
  StopAllRoutines();
  skillIconGroup->SetActive(isSkill);
  itemGroup->SetActive(!isSkill);
  // The node is activated and placed before the animation plays, so the balloon does not first
  // show where it was last left.
  SetActive(true);
  UpdateInfo();
  anim->Play(NameHash::ANIM_TALKBOX_APPEAR, 0);
}

Routine ItemTalkbox::CoItem() {
  co_await SUtil::WaitForComplete(anim);
  co_await CoHide();
}

Routine ItemTalkbox::CoSkill(float castTime) {
  PlaySound(SFXType::CastingStart, 0.2f);
  SoundManager::instance()->PlayLoop(SFXType::CastingLoop, 0.1f);
  skillIconFiledImage->color = kBlack.WithAlpha(0.6f);
  skillIconFiledImage->fillAmount = 1;
  for (float remaining = castTime; remaining > 0;) {
    // While the ground is stopped the countdown holds, but the routine still waits a frame each
    // time round. A castTime of 0 skips the loop and so the division.
    if (!TimeScaleManager::isStopGround) {
      skillIconFiledImage->fillAmount = remaining / castTime;
      remaining -= Time::delta();
    }
    co_await NextFrame();
  }

  skillIconFiledImage->color = kWhite;
  skillIconFiledImage->fillAmount = 1;
  anim->Play(NameHash::ANIM_TALKBOX_COMPLETE, 0);
  PlaySound(SFXType::CastingEnd, 0.25f);
  SoundManager::instance()->EndLoop(SFXType::CastingLoop);
  // The white flash loses 4 of alpha a second, so it is gone in about a quarter of a second.
  while (skillIconFiledImage->alpha() > 0) {
    skillIconFiledImage->SetAlpha(std::max(0.0f, skillIconFiledImage->alpha() - kFlashFadeSpeed * Time::delta()));
    co_await NextFrame();
  }
  co_await SUtil::WaitForComplete(anim);
  co_await CoHide();
}

Routine ItemTalkbox::CoHide() {
  // Hide can stop CoSkill before it reaches its own EndLoop, so the casting sound is ended here as
  // well.
  SoundManager::instance()->EndLoop(SFXType::CastingLoop);
  anim->Play(NameHash::ANIM_TALKBOX_DISAPPEAR, 0);
  co_await SUtil::WaitForComplete(anim);
  SetActive(false);
}

}  // namespace pomble
