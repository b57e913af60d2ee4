#pragma once

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

class TotemDetails;
struct UserTotemData;

/// The sheet beside the merge picker that describes the totem tapped last.
class ItemTotemMergeStatus : public Component {
 public:
  /// With no totem it slides away.
  void ShowPartInfo(const Shared<UserTotemData>& totem);

 private:
  void Bind(Binder& bind) override;
  void AppearEffect(bool isShow);

  Ref<TotemDetails> details;
  Ref<Node> rtPivot;
  bool mIsAppear = false;
};

}  // namespace pomble
