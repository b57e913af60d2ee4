#pragma once

#include <vector>

#include "engine/Prelude.h"

namespace pomble {

class BackgroundLayer;

/// One place of the lobby's world, a screen wide. It moves the BackgroundLayers below it.
class FieldBase : public Component {
 public:
  virtual void UpdateLayer();

  /// How far the layers are zoomed apart.
  float range = 0;

 protected:
  void Bind(Binder& bind) override;

 private:
  std::vector<Ref<BackgroundLayer>> layerList;
};

/// Where the gate to the Guardian League stands.
class FieldPvP : public FieldBase {};

}  // namespace pomble
