#pragma once

#include "engine/Prelude.h"
#include "model/Enums.h"

namespace pomble {

class UnitCrowd;

/// A balloon over a spectator. It returns to its pool by itself.
class CrowdTalkBox : public Component {
 public:
  static constexpr std::string_view kPrefab = "Prefabs/Crowd/CrowdTalkBox";

  /// What the spectator is about to throw.
  void ShowItem(const Ref<UnitCrowd>& target, int itemID, float duration);
  void ShowLike(const UnitCrowd& target);
  void ShowHate(const UnitCrowd& target);
  /// Floats for a while, and pays if it is touched.
  void ShowReward(const UnitCrowd& target, RewardType rewardType, int count);
  void Return();

 private:
  void Bind(Binder& bind) override;
  void ShowFace(const Ref<Node>& face, Vec2 position);
  void ShowVerdict(const Ref<Node>& face, const UnitCrowd& target);
  bool IsTouched() const;
  Routine CoItem(Ref<UnitCrowd> target, float duration);
  Routine CoReward(RewardType rewardType, int count);
  Routine OnTouchItem(RewardType rewardType, int count);

  Ref<Node> rectIcon, rectReward, goLike, goHate, goReward, goItem, goParticle;
  Ref<Image> imgReward, imgItem;
  Ref<CanvasGroup> iconGroup, rewardGroup;
  Ref<Text> txtItemCount;
  Ref<Animator> anim;
};

}  // namespace pomble
