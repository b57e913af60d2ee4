#pragma once

#include "engine/Prelude.h"

namespace pomble {

class UnitFighter;
struct UserItemData;

/// The balloon over a fighter, which shows what it picked up or the skill that it is casting.
class ItemTalkbox : public Component {
 public:
  static constexpr std::string_view kPrefab = "Prefabs/Hud/ItemTalkbox";

  void Init(const Ref<UnitFighter>& target);
  /// Follows the fighter, but stays whole on screen when the fighter leaps near an edge.
  void UpdateInfo();
  void Show_GetItem(int itemID);
  void Show_GetItem(const UserItemData& data);
  void Show_UseSkill(int skillID, float castTime);
  void Hide();

 private:
  void Bind(Binder& bind) override;
  void ShowItem(int itemID, int imageIndex);
  void Appear(bool isSkill);
  void KeepInView();
  Routine CoItem();
  Routine CoSkill(float castTime);
  Routine CoHide();

  Ref<Animator> anim;
  Ref<Node> bubble, skillIconGroup, itemGroup, likeIconObj, hateIconObj;
  Ref<Image> skillIconImage, skillIconFiledImage, itemImage;
  Ref<UnitFighter> mTarget;
};

}  // namespace pomble
