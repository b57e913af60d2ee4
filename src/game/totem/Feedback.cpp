/*
 * Answers a touch with sound, notices, motion and colour, and keeps no state of its own. Spring
 * and SlideY end the node's running tweens before they place it, so an older motion cannot pull it
 * away again.
 */
#include "game/totem/Feedback.h"

#include "game/core/SoundManager.h"
#include "game/data/ConfigData.h"
#include "game/ui/ModuleToast.h"

namespace pomble {
namespace {

constexpr Color kOutline = Color::Rgb(0x2d1a14);
constexpr float kSpringTime = 0.6f;
/// The red and green of a colour, together, above which it is lost on parchment.
constexpr float kPale = 1.6f;

}  // namespace

void Feedback::Sound(SFXType type, float volume) { SoundManager::instance()->PlaySFX(type, volume); }

void Feedback::Refuse(int textKey, SFXType sound) {
  ModuleToast::Show(textKey);
  Sound(sound);
}

void Feedback::Spring(NodeArg node, Vec2 from) {
  Tween::KillAll(*node);
  node->SetScale(from);
  Tween::Scale(node, 1, kSpringTime).SetEase(Ease::OutElastic);
}

void Feedback::Strain(NodeArg node, float pressedScale, float pull) {
  // Squaring makes the start gentle: with a pressed scale of 0.85, a pull of 0.5 gives 1 - 0.15 *
  // 0.25 = 0.9625, and a pull of 1 gives 0.85.
  node->SetScale(Lerp(1.0f, pressedScale, pull * pull));
}

Tween Feedback::SlideY(NodeArg node, Vec2 from, float toY, float seconds) {
  Tween::KillAll(*node);
  node->SetAnchoredPosition(from);
  return Tween::AnchorPosY(node, toY, seconds);
}

void Feedback::SetUsable(const Ref<Image>& button, Color color, bool isUsable) {
  button->color = isUsable ? color : ConfigData::GetButtonColor(ButtonColor::Gray);
  for (const auto& text : button->node().GetAllInChildren<Text>()) {
    text->color = ConfigData::GetTextColor(isUsable);
    text->outline = isUsable ? kOutline : kClear;
  }
}

void Feedback::SetInk(const Ref<Text>& text, Color color) {
  text->color = color;
  // Full yellow sums to 2 and gets the outline; a grey of 0.5 sums to 1 and gets none. Blue does
  // not count.
  text->outline = color.r + color.g > kPale ? kOutline : kClear;
}

}  // namespace pomble
