/*
 * Draws a totem's card closed or open and plays the turn from one to the other. SetData always
 * closes the card, so it can be used again for another totem, and OpenEvent opens it once, whether
 * the player or the dialog asks. UpdateFace draws the light, ribbon and name from mIsOpen, so it
 * has to run after that flag changes. The silhouette is kept apart from this, as the picture's
 * flash, which SetData sets and OpenEvent fades out.
 */
#include "game/totem/smith/ItemGetTotem.h"

#include "game/core/ResourceCommon.h"
#include "game/core/ResourceLobby.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_Totem.h"
#include "game/state/UserTotemData.h"
#include "game/totem/Feedback.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr Color kSilhouette = Color::Rgb(0x202020);
constexpr float kPopTime = 0.4f;

/// The better the totem, the louder its entrance.
struct Fanfare {
  SFXType sound;
  float startScale;
  /// 0 for none.
  float decorationScale;
};

// The rows are found by grade - 1, so their order matters: grade 4 takes the last one.
constexpr std::array<Fanfare, 4> kFanfares{{{SFXType::GetRewardS, 0.9f, 0},
                                            {SFXType::GetRewardM, 0.83f, 0},
                                            {SFXType::GetRewardM, 0.75f, 0.5f},
                                            {SFXType::GetRewardL, 0.6f, 0.65f}}};

}  // namespace

POMBLE_COMPONENT(ItemGetTotem);

void ItemGetTotem::Bind(Binder& bind) {
  BIND(imgFrame, imgRibbon, imgTotem, rtNameTag, rtTotemGroup, goLight, rtDecoLeft, rtDecoRight, txtName,
       particleGroups);
  node().Get<Button>()->onClick = Guarded([this] { OpenEvent(); });
}

void ItemGetTotem::SetData(const Shared<UserTotemData>& totem) {
  mTotemData = totem;
  mIsOpen = false;
  for (const auto& group : particleGroups) group->SetActive(false);
  rtDecoLeft->SetActive(false);
  rtDecoRight->SetActive(false);
  SetActive(true);

  const auto row = totem->totemData();
  const bool isBody = row->totemType() == TotemType::Body;
  // The frame follows the real grade even while the card is closed.
  imgFrame->sprite = ResourceLobby::GetTotemFrameSprite(row->Grade);
  imgTotem->sprite = ResourceCommon::GetTotemImage(*row);
  imgTotem->SetNativeSize();
  imgTotem->node().SetAnchoredPosition({0, isBody ? -3.0f : 5.0f});
  imgTotem->node().SetScale(isBody ? 0.85f : 1);
  // A pair of wings is spread for a body between them, which is wider than a card.
  if (row->totemType() == TotemType::Wing) imgTotem->node().SetScale(0.55f);
  // A flash left over from an earlier turn would go on changing the silhouette's alpha.
  Tween::KillAll(imgTotem);
  imgTotem->flash = kSilhouette;
  UpdateFace();
}

void ItemGetTotem::UpdateFace() {
  const auto row = mTotemData->totemData();
  goLight->SetActive(mIsOpen);
  // A closed card wears the ribbon of grade 1 and the text colour of grade 0, whatever it holds.
  imgRibbon->sprite = ResourceLobby::GetTotemRibbonSprite(mIsOpen ? row->Grade : 1);
  txtName->SetText(mIsOpen ? ModuleText::Get(row->Name) : "???");
  txtName->color = ConfigData::GetTotemRibbonTextColor(mIsOpen ? row->Grade : 0);
}

bool ItemGetTotem::OpenEvent() {
  // Sets the flag and reads its old value in one step, so a second tap does not repeat the
  // fanfare.
  if (std::exchange(mIsOpen, true)) return false;
  const int grade = mTotemData->totemData()->Grade;
  // A grade that the table does not know is greeted like a common one.
  const int rank = grade >= 1 && grade <= std::ssize(kFanfares) ? grade - 1 : 0;
  const Fanfare& fanfare = kFanfares[rank];
  Feedback::Sound(fanfare.sound);
  if (grade == static_cast<int>(TotemGrade::Legend)) Feedback::Sound(SFXType::GetRewardT);
  if (fanfare.decorationScale > 0) SpreadDecorations(fanfare.decorationScale);

  rtTotemGroup->SetScale(fanfare.startScale);
  Tween::Scale(rtTotemGroup, 1, 2 * kPopTime).SetEase(Ease::OutElastic);
  if (grade != static_cast<int>(TotemGrade::Common)) {
    rtNameTag->SetScale({0.25f, 1});
    Tween::Scale(rtNameTag, 1, kPopTime).SetEase(Ease::OutBack);
  }
  imgTotem->flash = kWhite;
  // The white starts at full strength and thins out to 0, which uncovers the picture.
  Tween::Value(imgTotem, 1, 0, 0.5f, [this](float strength) { imgTotem->flash.a = strength; }).SetEase(Ease::Linear);
  // A rank for which there is no particle group goes without.
  if (rank < std::ssize(particleGroups)) particleGroups[rank]->SetActive(true);
  UpdateFace();
  return true;
}

void ItemGetTotem::SpreadDecorations(float scale) {
  for (const auto& [decoration, side] : {std::pair(rtDecoLeft, 1.0f), {rtDecoRight, -1.0f}}) {
    decoration->SetActive(true);
    // A side of -1 mirrors the right decoration: for a scale of 0.65 its width runs from -0.1 to
    // -0.65, while it turns from -10 to 15.
    decoration->SetScale(Vec2{side, 1} * 0.1f);
    decoration->SetLocalRotation(10 * side);
    Tween::Scale(decoration, Vec2{side, 1} * scale, kPopTime).SetEase(Ease::InOutCirc);
    Tween::Rotate(decoration, -15 * side, kPopTime).SetEase(Ease::OutElastic);
  }
}

}  // namespace pomble
