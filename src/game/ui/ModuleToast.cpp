#include "game/ui/ModuleToast.h"

#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr size_t kMaxMessages = 20;
constexpr Vec2 kStartPos{0, -100};
/// The dialogs that raise toasts are centred, and the lowest thing on them that a notice must leave clear is the row of
/// stars under the review's ribbon. Stopping short of it, a notice crosses no dialog's title, nor the status bars.
constexpr float kEndY = 60;
constexpr float kRiseTime = 3;
/// The height of a notice's strip in the game manager's layout. On so short a rise, a notice starts only once the one
/// before has risen that far, so that notices shown together read as lines and do not cover each other.
constexpr float kLineHeight = 34;
constexpr float kMessageInterval = kRiseTime * kLineHeight / (kEndY - kStartPos.y);
constexpr float kFadeTime = 0.3f;
constexpr float kFadeDelay = kRiseTime - kFadeTime - 0.1f;

}  // namespace

POMBLE_COMPONENT(PartToast);
POMBLE_COMPONENT(ModuleToast);

void PartToast::SetText(std::string txt, Action<> onComplete) {
  toast->SetText(std::move(txt));
  node().SetAnchoredPosition(kStartPos);
  toastGroup->alpha = 1;
  SetActive(true);
  Tween::AnchorPosY(this, kEndY, kRiseTime).SetEase(Ease::Linear).OnComplete(std::move(onComplete));
  Tween::Fade(toastGroup, 0, kFadeTime).SetDelay(kFadeDelay);
}

void PartToast::SetDisable() {
  Tween::KillAll(node());
  Tween::KillAll(toastGroup);
  SetActive(false);
}

void ModuleToast::InitModule() {
  mInstance = this;
  const auto labels = node().GetAllInChildren<PartToast>();
  mIdle.assign(labels.begin(), labels.end());
}

void ModuleToast::Show(int key) { Show(ModuleText::Get(key)); }

void ModuleToast::Show(std::string txt) {
  if (!mInstance || mInstance->mMessages.size() > kMaxMessages) return;
  mInstance->mMessages.push_back(std::move(txt));
  if (!mInstance->mShowing.isRunning()) mInstance->mShowing = mInstance->StartRoutine(mInstance->CoShow());
}

Routine ModuleToast::CoShow() {
  while (!mMessages.empty()) {
    if (mIdle.empty()) FinishOldest();
    mOnScreen.push_back(mIdle.front());
    mIdle.pop_front();
    mOnScreen.back()->SetText(std::move(mMessages.front()), {this, &ModuleToast::FinishOldest});
    mMessages.pop_front();
    co_await Seconds(kMessageInterval);
  }
}

void ModuleToast::FinishOldest() {
  mOnScreen.front()->SetDisable();
  mIdle.push_back(mOnScreen.front());
  mOnScreen.pop_front();
}

void ModuleToast::ResetAll() {
  if (!mInstance) return;
  mInstance->mMessages.clear();
  mInstance->mShowing.Stop();
  while (!mInstance->mOnScreen.empty()) mInstance->FinishOldest();
}

}  // namespace pomble
