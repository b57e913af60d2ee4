#pragma once

#include "engine/Prelude.h"
#include "game/totem/deck/LobbyTotem.h"

namespace pomble {

/// The player's totem pole on the altar. While the deck is edited it also shows what is selected and what a drop would
/// do. An index that is no floor stands for the inventory, or for nowhere.
class LobbyTotemGroup : public Component {
 public:
  void SetAllTotem(const Shared<UserTotemDeckData>& deck);
  /// Outlines one part and dims all others.
  void SelectMode(int idx, TotemType type);
  void EquipModeStart(int idx, const Shared<Data_Totem>& row);
  /// Previews the dragged totem on floor `idx`.
  void EquipMode(int idx, const Shared<Data_Totem>& row);
  void DefaultMode();

  /// From the bottom up.
  std::vector<Ref<LobbyTotem>> totemList;

 private:
  void Bind(Binder& bind) override { BIND(totemList); }
  void OnCreate() override;
  void LateUpdate() override;
  bool IsPole(int idx) const { return idx >= 0 && idx < std::ssize(totemList); }
  void PreviewCarried(LobbyTotem& pole, const Shared<Data_Totem>& row, bool isHovered);

  int mStartIdx = -1;
  float mOutlinePhase = 0;
  float mPreviewPhase = 0;
};

}  // namespace pomble
