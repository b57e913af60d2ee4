#pragma once

#include <array>

#include "engine/Prelude.h"
#include "model/Enums.h"
#include "model/Shared.h"

namespace pomble {

struct Data_Totem;
struct UserTotemDeckData;

/// One floor of the totem pole on the altar.
class LobbyTotem : public Component {
 public:
  /// A mask or wings are never drawn without a body. A complete set lights up.
  void SetTotemSlot(int floor, const UserTotemDeckData& deck);
  /// The whole floor for None.
  Ref<Node> GetPartTransform(TotemType type) const;

  /// Bounces a part, or for None the floor, and gives it an outline or takes that away.
  void SelectEffect(TotemType type, bool isSelect);
  /// Draws a totem that is not there yet, until the next SetTotemSlot.
  void PreviewEffect(const Shared<Data_Totem>& row, bool isImpact);
  void SetDim(TotemType type, bool isDim, float alpha = 1);
  void SetDimAll(bool isDim, float alpha = 1);
  /// How strongly selected parts are outlined and previewed ones lit, this frame.
  void SetPulse(float outline, float light);

 private:
  enum class Look { Plain, Selected, Previewed };
  struct Part {
    Ref<SpriteRenderer> renderer;
    Look look = Look::Plain;
  };

  void Bind(Binder& bind) override;
  Part& PartOf(TotemType type);
  void SetTotem(const Data_Totem& row);

  Ref<Node> trnSet, goBackLight;
  std::array<Part, 3> mParts;
};

}  // namespace pomble
