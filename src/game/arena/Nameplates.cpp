#include "game/arena/Nameplates.h"

#include <algorithm>
#include <vector>

namespace pomble {
namespace {

/// Plates that stand shoulder to shoulder.
struct Huddle {
  int count;
  float width;
  /// The sum of the places at which each plate would have the huddle's left edge.
  float wishes;

  float left(float from, float to) const {
    return std::max(from, std::min(wishes / static_cast<float>(count), to - width));
  }

  void Append(const Huddle& next) {
    wishes += next.wishes - width * static_cast<float>(next.count);
    count += next.count;
    width += next.width;
  }
};

}  // namespace

void SpreadNameplates(std::span<Nameplate> plates, float from, float to) {
  std::vector<Huddle> huddles;
  for (const Nameplate& plate : plates) {
    Huddle huddle{1, plate.width, plate.x - plate.width / 2};
    while (!huddles.empty() && huddles.back().left(from, to) + huddles.back().width > huddle.left(from, to)) {
      huddles.back().Append(huddle);
      huddle = huddles.back();
      huddles.pop_back();
    }
    huddles.push_back(huddle);
  }

  auto plate = plates.begin();
  for (const Huddle& huddle : huddles) {
    float edge = huddle.left(from, to);
    for (int i = 0; i < huddle.count; ++i, ++plate) {
      plate->x = edge + plate->width / 2;
      edge += plate->width;
    }
  }
}

Vec2 StackClear(Vec2 wish, Vec2 size, std::span<const Rect> taken, Vec2 gap) {
  const auto blocker = [&](Vec2 place) {
    // Labels that only touch are clear, whatever the rounding.
    const Vec2 margin = gap - Vec2{0.01f, 0.01f};
    const Rect around{place - size / 2 - margin, place + size / 2 + margin};
    return std::ranges::find_if(taken, [&](const Rect& rect) { return rect.Overlaps(around); });
  };
  // The place only rises, so each label can stand in the way once at most.
  for (size_t moves = 0; moves < taken.size(); ++moves) {
    const auto in = blocker(wish);
    if (in == taken.end()) break;
    wish.y = in->max.y + gap.y + size.y / 2;
  }
  return wish;
}

}  // namespace pomble
