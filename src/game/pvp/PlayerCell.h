#pragma once

#include <cstdint>

#include "engine/Prelude.h"

namespace pomble {

/// A row or card that stands for a player, and opens that profile when it is tapped. Its node needs a button.
class PlayerCell : public Component {
 protected:
  void Bind(Binder& bind) override;

  /// 0 is nobody.
  std::int64_t mUid = 0;

 private:
  void OnClick_Info();
};

}  // namespace pomble
