#pragma once

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

struct UserTotemData;

/// A totem's icon in its grade's frame, with its part and level.
class TotemTile : public Component {
 public:
  /// Nothing, or the blank record, shows an empty hollow.
  void SetData(const Shared<UserTotemData>& totem);

 private:
  void Bind(Binder& bind) override;

  Ref<Node> goEmpty, goTotem;
  Ref<Image> imgIcon, imgBg, imgCell, imgTotemType;
  Ref<Text> txtLevel;
};

}  // namespace pomble
