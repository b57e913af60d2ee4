#pragma once

#include <optional>

#include "engine/Prelude.h"
#include "game/quest/FaithViewData.h"

namespace pomble {

class FaithGroupUi;

/// A statue's card on the faith page; its node is also its Button.
class CellFaith : public Component {
 public:
  static inline Action<FaithViewData> onClick;

  void Set(const FaithViewData& data);

 private:
  void Bind(Binder& bind) override;
  void OnClick();

  Ref<Text> titleText, progressText, effectText;
  Ref<Node> statueRoot;
  std::vector<Ref<Node>> completeObjects, idleObjects;
  Ref<FaithGroupUi> mStatue;
  std::optional<FaithViewData> mData;
};

}  // namespace pomble
