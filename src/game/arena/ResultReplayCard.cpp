/*
 * Slides a card in from the side, unfolds it around a looping clip and shares that clip with a
 * random caption. Show does not check IsOffered, so the caller has to ask first. It remembers the
 * result because the caption is chosen only when the share button is tapped.
 */
#include "game/arena/ResultReplayCard.h"

#include "game/arena/HudMotion.h"
#include "game/core/GameManager.h"
#include "game/core/ScenarioManager.h"
#include "game/net/Infra.h"
#include "game/services/ClipcastController.h"
#include "game/services/ClipcastPreview.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextInvitation = 582;
constexpr int kTextCaptionPlain = 652;
constexpr int kTextCaptionWin = 653;
constexpr int kTextCaptionLoss = 654;
constexpr int kTextCaptionMiracle = 655;
constexpr int kTextCaptionCrowd = 656;

constexpr Vec2 kOffScreen{200, 28};
constexpr float kOnScreenX = -200;
constexpr Vec2 kFoldedSize{357, 98};
constexpr float kPreviewWidth = 320;
/// What the title and the button need.
constexpr float kHeightAroundPreview = 215;
constexpr float kSlideSeconds = 0.35f;

// The thresholds are tested from the top down. For an even roll between 0 and 1, the result's own
// caption gets 23%, the miracle 22%, the crowd 20% and the plain one the remaining 35%. A roll of
// 0.6 gives the miracle caption.
int CaptionKey(float roll, bool isWin) {
  if (roll > 0.77f) return isWin ? kTextCaptionWin : kTextCaptionLoss;
  if (roll > 0.55f) return kTextCaptionMiracle;
  return roll > 0.35f ? kTextCaptionCrowd : kTextCaptionPlain;
}

}  // namespace

POMBLE_COMPONENT(ResultReplayCard);

void ResultReplayCard::Bind(Binder& bind) {
  BIND(rtReplayPivot, rtReplayBody, rtPreview, clipcastGifPreview);
  bind.Click("btnShare", {this, &ResultReplayCard::OnClickShare});
}

bool ResultReplayCard::IsOffered() {
  return ClipcastController::IsSwitchedOn() && ScenarioManager::IsComplete(MainScenarioType::TUTO_END);
}

void ResultReplayCard::Show(bool isWin) {
  mIsWin = isWin;
  SetActive(true);
  clipcastGifPreview->StartPreview(GameManager::RecordingID());
  StartRoutine(CoShowReplay());
}

Routine ResultReplayCard::CoShowReplay() {
  // The preview keeps the screen's proportions. On a screen of 1080 by 1920 it is about 569 high,
  // and the body unfolds to about 784.
  const float previewHeight = kPreviewWidth * Screen::size().y / Screen::size().x;
  rtReplayPivot->SetAnchoredPosition(kOffScreen);
  rtReplayBody->SetSizeDelta(kFoldedSize);
  rtPreview->SetSizeDelta({kPreviewWidth, previewHeight});
  // The card arrives folded and opens only once the slide has ended.
  co_await Tween::AnchorPosX(rtReplayPivot, kOnScreenX, kSlideSeconds).SetEase(Ease::OutCubic);
  Tween::SizeDelta(rtReplayBody, {kFoldedSize.x, previewHeight + kHeightAroundPreview}, 0.6f).SetEase(Ease::InOutQuad);
}

void ResultReplayCard::OnClickShare() {
  // Rolled anew at each tap, so sharing twice may give two captions.
  const std::string caption = ModuleText::Get(CaptionKey(Random::Value(), mIsWin));
  Infra::ShareGIF(Format("{0} {1}", caption, ModuleText::Get(kTextInvitation)));
  PlaySound(SFXType::UIBtn);
}

}  // namespace pomble
