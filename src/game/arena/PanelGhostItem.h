#pragma once

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

class MiracleAim;
struct UserItemData;

/// Shows the ghost aiming a miracle, so that the player sees it coming, and then uses it.
class PanelGhostItem : public Component {
 public:
  /// Aims at `offset` from `trnTarget`, or from the world's origin without one.
  void ShowItem(const Shared<UserItemData>& userItemData, const Ref<Node>& trnTarget, Vec2 offset);
  /// Gives up the aim without using the item.
  void Cancel();
  /// Running while a miracle is in progress.
  const RoutineHandle& itemEffect() const { return mItemEffect; }

 private:
  void Bind(Binder& bind) override;
  float GetAITime() const;
  Routine ShowItemIcon(Shared<UserItemData> userItemData, Ref<Node> trnTarget, Vec2 offset);

  Ref<MiracleAim> aim;
  RoutineHandle mItemEffect;
};

}  // namespace pomble
