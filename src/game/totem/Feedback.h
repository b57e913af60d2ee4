#pragma once

#include "engine/Prelude.h"
#include "game/core/SoundTypes.h"

namespace pomble {

/// The small answers to a touch that the altar, the smith and the shaman have in common.
class Feedback {
 public:
  static void Sound(SFXType type, float volume = 1);
  /// A notice of why something cannot be done.
  static void Refuse(int textKey, SFXType sound = SFXType::UIBtnDisable1);
  /// Sets the node to that scale and lets it wobble back to 1.
  static void Spring(NodeArg node, Vec2 from);
  static void Spring(NodeArg node, float from) { Spring(node, {from, from}); }
  /// Shrinks a held thing towards `pressedScale` as the pull on it nears 1, where it comes loose.
  static void Strain(NodeArg node, float pressedScale, float pull);
  /// Puts the node at `from` and slides it to the height `toY`.
  static Tween SlideY(NodeArg node, Vec2 from, float toY, float seconds);
  /// Colours a white button and the texts on it, or greys them. It answers either way.
  static void SetUsable(const Ref<Image>& button, Color color, bool isUsable);
  /// Colours a text on parchment, with an outline if it is too pale to be read without.
  static void SetInk(const Ref<Text>& text, Color color);
};

}  // namespace pomble
