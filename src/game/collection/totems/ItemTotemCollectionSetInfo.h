#pragma once

#include "engine/Prelude.h"

namespace pomble {

class CollectionTotemSlot;
class ItemTotemCollectionIndividualInfo;
struct ViewDataTotemCollectionSetInfo;

/// A set's page: its parts slide in from the left and its totem from the right. The layout is Collection/SetInfo.
class ItemTotemCollectionSetInfo : public Component {
 public:
  void Show(const ViewDataTotemCollectionSetInfo& info);
  /// Slides out and deactivates, unless it is doing so already.
  void Hide();

 private:
  void Bind(Binder& bind) override;
  void OnDisable() override;
  void ShowEffect(const std::string& effect);
  void Appear();
  void StopTweens();

  Ref<ItemTotemCollectionIndividualInfo> wingInfo, maskInfo, bodyInfo;
  Ref<CollectionTotemSlot> totemSlot;
  Ref<Text> titleText, setEffectText;
  Ref<Image> titleCircleImage, imgBg;
  Ref<Node> rtBox, rtSlot;
  float mInitXPos = 0, mTotemSlotInitXPos = 0;
  bool mHidingNow = false;
};

}  // namespace pomble
