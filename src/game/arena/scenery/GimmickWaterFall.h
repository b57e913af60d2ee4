#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// The trigger under a torrent, which slows the fighters who stand in it.
class GimmickWaterFall : public Component {
 public:
  /// Of the buff that it gives.
  float duration = 6;

 private:
  void OnTriggerEnter(const Contact& contact) override;
  void OnTriggerExit(const Contact& contact) override;
};

}  // namespace pomble
