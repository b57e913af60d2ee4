#pragma once

#include "engine/Prelude.h"
#include "model/Shared.h"

namespace pomble {

struct Data_Item;

/// Shows where a miracle is about to fall: its picture, over a shaft of light as wide as its effect.
class MiracleAim : public Component {
 public:
  void Show(const Shared<Data_Item>& item, int imageIndex);
  /// Puts the picture at that point of the world, and the light under it.
  void PointAt(Vec2 point);
  Routine FadeOut();
  void Hide();

  bool coversArena() const;

 private:
  void Bind(Binder& bind) override;
  void ShowArea();
  void ShowPicture(Sprite picture);

  Ref<Node> rectAreaEffect;
  Ref<Particles> particle;
  Ref<Image> itemImage;
  Ref<CanvasGroup> canvasGroup;
  /// In world units.
  float mRange = 1;
};

}  // namespace pomble
