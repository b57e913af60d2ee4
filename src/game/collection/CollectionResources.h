#pragma once

#include <array>

#include "engine/Prelude.h"

namespace pomble {

/// What the lists of fighters and totems share.
struct CollectionResources {
  /// By grade, from 1.
  static constexpr std::array totemIconColors{kWhite, Color::Rgb(0xb9ab94), Color::Rgb(0x3b82e0), Color::Rgb(0x8b5cd6),
                                              Color::Rgb(0xffb030)};

  static Sprite FighterBackground(int grade) { return Sprite::Get(Format("collection/grade/background{0}", grade)); }
  /// White, to be tinted with the grade's colour.
  static Sprite TotemIcon(int grade) { return Sprite::Get(Format("collection/grade/icon{0}", grade)); }
  static Sprite TotemBase(int grade) { return Sprite::Get(Format("collection/grade/pedestal{0}", grade)); }
};

}  // namespace pomble
