#include "game/arena/UIEffect_Damage.h"

#include "game/arena/Nameplates.h"

namespace pomble {
namespace {

struct Motion {
  float startScale;
  float popSeconds;
  Ease popEase;
  float shakeSeconds;
  float shakeStrength;
  float rise;
  float endSeconds;
  Ease endEase;
};
constexpr Motion kLight{0.3f, 0.35f, Ease::OutElastic, 0.15f, 1.15f, 30, 0.2f, Ease::InCirc};
constexpr Motion kSoft{0.6f, 0.3f, Ease::OutBack, 0.15f, 1.15f, 30, 0.2f, Ease::InCirc};
constexpr Motion kHeavy{0.2f, 0.5f, Ease::OutElastic, 0.25f, 1.3f, 20, 0.25f, Ease::InCubic};

struct Style {
  Color color;
  float fontSize;
  Motion motion;
};
constexpr Color kSand = Color::Rgb(0xffe180);
/// By DamageType.
constexpr std::array<Style, 6> kStyles{{
    {kWhite, 28, kLight},
    {{0, 1, 0}, 28, kSoft},
    {{1, 0, 0}, 40, kHeavy},
    {kSand, 28, kLight},
    {kSand, 25, kHeavy},
    {Color::Rgb(0xffc93c), 25, kSoft},
}};

const Style& StyleOf(DamageType type) { return kStyles.at(static_cast<size_t>(type)); }

/// Between numbers that stack, and beside each other, where two must not read as one.
constexpr Vec2 kGap{16, 2};
/// How far past its size a number swells as it pops up.
constexpr float kSwell = 1.35f;

}  // namespace

POMBLE_COMPONENT(UIEffect_Damage);

void UIEffect_Damage::Bind(Binder& bind) { BIND(text); }

void UIEffect_Damage::Show(Vec2 pos, std::string value, DamageType type, std::span<const Rect> inTheWay) {
  StopAllRoutines();
  Tween::KillAll(node());
  Tween::KillAll(text);
  text->SetText(std::move(value));
  text->color = StyleOf(type).color;
  text->fontSize = StyleOf(type).fontSize;
  // The text's own scale, its tilt, which makes it a little taller, and the overshoot of its pop.
  mSize = Vec2{text->preferredWidth(), text->fontSize * 1.2f} * text->node().scale() * kSwell;
  pos = StackClear(pos, mSize, inTheWay, kGap);
  mTopY = pos.y + StyleOf(type).motion.rise;
  node().SetAnchoredPosition(pos);
  SetActive(true);
  StartRoutine(CoFloat(type));
}

Rect UIEffect_Damage::reach() const {
  const Vec2 pos = node().anchoredPosition();
  return {{pos.x - mSize.x / 2, pos.y - mSize.y / 2}, {pos.x + mSize.x / 2, mTopY + mSize.y / 2}};
}

Routine UIEffect_Damage::CoFloat(DamageType type) {
  const Motion& motion = StyleOf(type).motion;
  const ShakeOptions shake{.strength = {motion.shakeStrength, motion.shakeStrength}, .vibrato = 20, .randomness = 1};
  node().SetScale(motion.startScale);
  Tween::Scale(node(), 1, motion.popSeconds).SetEase(motion.popEase);
  co_await Tween::Shake(node(), motion.shakeSeconds, shake);
  Tween::AnchorPosY(node(), mTopY, motion.endSeconds).SetEase(motion.endEase);
  co_await Tween::Fade(text, 0, motion.endSeconds).SetEase(motion.endEase);
  hideAction(*this);
}

}  // namespace pomble
