#pragma once

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

struct UserTotemData;
struct UserTotemDeckData;

/// One floor of a small altar.
class ItemTotemInfoSlot : public Component {
 public:
  void HideAll();
  /// Draws the totem in the place of its part.
  void ShowImage(const UserTotemData& totem);

 private:
  void Bind(Binder& bind) override { BIND(imgBody, imgMask, imgWing); }

  Ref<Image> imgBody, imgMask, imgWing;
};

/// A totem deck as a small altar: the template `TotemInfo`, which stands on its node.
/// Attribute: `fitHeight` shrinks a pole that would be taller than that.
class ItemTotemInfo : public Component {
 public:
  static constexpr Color COLOR_PLAYER{0.3f, 1, 0.2f, 0.5f};
  static constexpr Color COLOR_GHOST{1, 0.26f, 0.21f, 0.5f};

  void SetInfo(const Shared<UserTotemDeckData>& deck, bool isPlayer);

 private:
  void Bind(Binder& bind) override;

  std::vector<Ref<ItemTotemInfoSlot>> slotList;
  Ref<Image> imgLight;
  Ref<Node> rtBody;
  float mFitHeight = 0;
};

}  // namespace pomble
