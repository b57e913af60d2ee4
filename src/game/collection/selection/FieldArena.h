#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// The arena of one stage, standing in its area's landscape.
class FieldArena : public Component {
 public:
  void SetLock() { SetLook(true, false); }
  void SetDefault() { SetLook(false, false); }
  void SetClear() { SetLook(false, true); }
  void SetFlags(bool isClear);

 private:
  void Bind(Binder& bind) override { BIND(arenaRenderer, flagRenderers, goLock); }
  void SetLook(bool isLocked, bool isClear);

  Ref<SpriteRenderer> arenaRenderer;
  std::vector<Ref<SpriteRenderer>> flagRenderers;
  Ref<Node> goLock;
};

}  // namespace pomble
