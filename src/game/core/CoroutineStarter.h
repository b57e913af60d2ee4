#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// A host for routines that must not depend on any scene object. It is made on first use and survives scene changes.
class CoroutineStarter : public Component {
 public:
  static CoroutineStarter& Inst();
};

}  // namespace pomble
