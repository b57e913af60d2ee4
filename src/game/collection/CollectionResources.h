#pragma once

#include <array>

#include "engine/Prelude.h"

namespace pomble {

/// What the lists of fighters and totems share.
struct CollectionResources {
  /// By grade, from 1.
  static constexpr std::array totemIconColors{kWhite, Color::Rgb(0xb9ab94), Color::Rgb(0x3b82e0), Color::Rgb(0x8b5cd6),
                                              Color::Rgb(0xffb030)};
};

}  // namespace pomble
