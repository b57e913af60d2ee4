#pragma once

#include <algorithm>

#include "engine/render/RawImage.h"
#include "engine/scene/Node.h"

namespace pomble {

/// Makes an image as large as its parent allows, in the shape of the picture that it holds.
inline void FitPicture(RawImage& image) {
  const Vec2 picture(image.picture()->width, image.picture()->height);
  const Vec2 room = image.node().parent()->size();
  image.node().SetSize(picture * std::min(room.x / picture.x, room.y / picture.y));
}

}  // namespace pomble
