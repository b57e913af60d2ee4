/*
 * Draws the body, mask and wings of one floor and the effects laid over them. SetTotemSlot draws
 * what the deck holds, while PreviewEffect puts another totem's image in its place for the time
 * being. Each part remembers a look, which SelectEffect, PreviewEffect and SetDim change and
 * SetPulse turns into an outline or a flash.
 */
#include "game/totem/deck/LobbyTotem.h"

#include "game/core/ResourceCommon.h"
#include "game/data/Data_Totem.h"
#include "game/data/Data_TotemSet.h"
#include "game/state/UserTotemData.h"
#include "game/state/UserTotemDeckData.h"
#include "game/totem/Feedback.h"
#include "game/totem/deck/TotemDrop.h"

namespace pomble {
namespace {

constexpr Vec2 kBounceScale{0.85f, 0.95f};
constexpr Color kDimColor{0.3f, 0.3f, 0.3f, 1};
constexpr float kDimTime = 0.2f;

}  // namespace

POMBLE_COMPONENT(LobbyTotem);

void LobbyTotem::Bind(Binder& bind) {
  BIND(trnSet, goBackLight);
  bind.Field("body", PartOf(TotemType::Body).renderer);
  bind.Field("mask", PartOf(TotemType::Mask).renderer);
  bind.Field("wing", PartOf(TotemType::Wing).renderer);
}

LobbyTotem::Part& LobbyTotem::PartOf(TotemType type) { return mParts.at(PartIndex(type)); }

Ref<Node> LobbyTotem::GetPartTransform(TotemType type) const {
  return type == TotemType::None ? trnSet : mParts.at(PartIndex(type)).renderer->node();
}

void LobbyTotem::SetTotemSlot(int floor, const UserTotemDeckData& deck) {
  // Looked up before the loop, because it decides whether the other parts may be drawn at all.
  const bool hasBody = static_cast<bool>(UserTotemData::GetData(deck.GetTotem(floor, TotemType::Body)));
  for (const TotemType type : kTotemParts) {
    // Switched off first, so a part that has left the deck does not keep its old image.
    PartOf(type).renderer->SetActive(false);
    const auto totem = UserTotemData::GetData(deck.GetTotem(floor, type));
    if (hasBody && totem) SetTotem(*totem->totemData());
  }
  goBackLight->SetActive(static_cast<bool>(Data_TotemSet::GetData(deck, floor)));
}

void LobbyTotem::SetTotem(const Data_Totem& row) {
  const auto& renderer = PartOf(row.totemType()).renderer;
  renderer->sprite = ResourceCommon::GetTotemImage(row);
  // Undoes any squeeze or bounce left on the part by the totem drawn before.
  renderer->node().SetScale(1);
  renderer->SetActive(true);
}

void LobbyTotem::SelectEffect(TotemType type, bool isSelect) {
  Feedback::Spring(GetPartTransform(type), kBounceScale);
  // None stands for the whole floor, which bounces but has no look of its own to set.
  if (type != TotemType::None) PartOf(type).look = isSelect ? Look::Selected : Look::Plain;
}

void LobbyTotem::PreviewEffect(const Shared<Data_Totem>& row, bool isImpact) {
  SetTotem(*row);
  if (isImpact) Feedback::Spring(GetPartTransform(row->totemType()), kBounceScale);
  PartOf(row->totemType()).look = Look::Previewed;
}

void LobbyTotem::SetDim(TotemType type, bool isDim, float alpha) {
  Part& part = PartOf(type);
  // Every call takes away the outline or flash, so selecting or previewing a part has to come
  // after dimming it.
  part.look = Look::Plain;
  Tween::KillAll(part.renderer->node());
  Tween::Scale(part.renderer, 1, kDimTime).SetEase(Ease::OutCubic);
  Tween::KillAll(part.renderer);
  // Dimming and transparency are separate: an undimmed part with alpha 0.3 is white but mostly
  // see-through.
  Tween::Tint(part.renderer, (isDim ? kDimColor : kWhite).WithAlpha(alpha), kDimTime);
}

void LobbyTotem::SetDimAll(bool isDim, float alpha) {
  for (const TotemType type : kTotemParts) SetDim(type, isDim, alpha);
}

void LobbyTotem::SetPulse(float outline, float light) {
  for (const Part& part : mParts) {
    // Both effects are written for every part, so one that has gone back to Plain loses them on
    // the next call.
    part.renderer->outline = part.look == Look::Selected ? kWhite.WithAlpha(outline) : kClear;
    part.renderer->flash = part.look == Look::Previewed ? kWhite.WithAlpha(light) : kClear;
  }
}

}  // namespace pomble
