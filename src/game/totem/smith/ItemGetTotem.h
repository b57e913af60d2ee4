#pragma once

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

struct UserTotemData;

/// A card with a new totem, which is a silhouette until it is turned.
class ItemGetTotem : public Component {
 public:
  void SetData(const Shared<UserTotemData>& totem);
  /// Answers whether it was still closed.
  bool OpenEvent();

 private:
  void Bind(Binder& bind) override;
  void UpdateFace();
  void SpreadDecorations(float scale);

  Ref<Image> imgFrame, imgRibbon, imgTotem;
  Ref<Node> rtNameTag, rtTotemGroup, goLight, rtDecoLeft, rtDecoRight;
  Ref<Text> txtName;
  /// By grade.
  std::vector<Ref<Node>> particleGroups;
  Shared<UserTotemData> mTotemData;
  bool mIsOpen = false;
};

}  // namespace pomble
