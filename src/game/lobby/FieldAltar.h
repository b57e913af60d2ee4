#pragma once

#include <vector>

#include "game/lobby/FieldBase.h"

namespace pomble {

/// The player's home. Attribute: `altarSprites`, one for each number of totem floors.
class FieldAltar : public FieldBase {
 public:
  void UpdateInfo();
  /// Leans in on the totem pole and puts it in a spotlight, or steps back again.
  void SetTotemManageMode(bool isShow);

 private:
  void Bind(Binder& bind) override;

  Ref<SpriteRenderer> sprDark, sprLight, sprAltar;
  std::vector<Sprite> altarSprites;
};

}  // namespace pomble
