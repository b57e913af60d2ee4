/*
 * Shows a skill's icon and passes taps on it to the scene's callback. Without a skill the icon
 * turns transparent and taps do nothing.
 */
#include "game/collection/selection/ItemSkillInfo.h"

#include "game/core/ResourceCommon.h"
#include "game/data/Data_Skill.h"

namespace pomble {

POMBLE_COMPONENT(ItemSkillInfo);

void ItemSkillInfo::Bind(Binder& bind) {
  BIND(img);
  Ref<Button> button;
  bind.Self(button);
  button->onClick = Guarded([this] {
    if (mData) OnClickSkillCallback(mData);
  });
}

void ItemSkillInfo::Show(Shared<Data_Skill> skill) {
  mData = std::move(skill);
  img->SetAlpha(mData ? 1 : 0);
  if (mData) img->sprite = ResourceCommon::GetSkillIconImage(mData->SkillID);
}

}  // namespace pomble
