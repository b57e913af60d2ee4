#pragma once

#include "engine/render/Image.h"

namespace pomble {

/// Shows a sprite at its own size, with its own pivot on the node.
inline void ShowNative(Image& image, Sprite sprite) {
  image.sprite = sprite;
  image.SetNativeSize();
  image.SetPivotFromSprite();
}

}  // namespace pomble
