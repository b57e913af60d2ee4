/*
 * Runs the screen with the two doors: fills in their progress, plays the entrance, and turns a tap
 * on a door into an event. A tap goes through Open, which starts the statue's animation and raises
 * the door's event from its callback. Both doors share mMovingNow, so a tap on either is dropped
 * while one is opening.
 */
#include "game/collection/PanelCollectionSelect.h"

#include <cmath>

#include "game/collection/CollectionSelectStatue.h"
#include "game/core/CameraShaker.h"
#include "game/core/SoundManager.h"

namespace pomble {
namespace {

constexpr float kAppearTime = 0.3f;
constexpr Vec2 kTitleStart{0, 200};
constexpr float kDoorStartScale = 1.5f;

}  // namespace

POMBLE_COMPONENT(PanelCollectionSelect);

// The name is the prefix of the layout's names: "fighter" binds "fighterDoor", "fighterStatue" and
// so on, so both doors share this code.
void PanelCollectionSelect::Door::Bind(Binder& bind, std::string_view name, Action<> onClick) {
  bind.Field(Format("{0}Door", name), frame);
  bind.Field(Format("{0}Statue", name), statue);
  bind.Field(Format("{0}GaugeImage", name), gauge);
  bind.Field(Format("{0}ProgressText", name), progressText);
  bind.Click(Format("{0}Button", name), std::move(onClick));
}

void PanelCollectionSelect::Door::SetProgress(float progress) const {
  gauge->fillAmount = progress;
  progressText->SetText(GetProgressText(progress));
}

void PanelCollectionSelect::Bind(Binder& bind) {
  BIND(rtTitle);
  bind.Self(shaker);
  // Must be read before the first entrance, which moves the title away and brings it back to this
  // place.
  mTitleRest = rtTitle->anchoredPosition();
  // The event is read when the door is tapped, so a handler set after Bind still counts.
  mFighter.Bind(bind, "fighter", Guarded([this] { Open(mFighter, OnSelectFighter); }));
  mTotem.Bind(bind, "totem", Guarded([this] { Open(mTotem, OnSelectTotem); }));
}

// Takes a fraction, not a percentage: 0.5 gives "50.0%", and 1 or more gives "100%" with no
// decimal.
std::string PanelCollectionSelect::GetProgressText(float progress) {
  if (progress >= 1) return "100%";
  const float percent = progress * 100;
  return Format("{0:0.0}%", std::floor(percent * 100) / 100);
}

void PanelCollectionSelect::Open(const Door& door, Action<> onOpened) {
  // Reads the old flag and sets it in one step, so a second tap leaves here and starts nothing.
  if (std::exchange(mMovingNow, true)) return;
  door.statue->ShowOpenAnimation(Guarded([this, onOpened] {
    // Cleared before the event is raised, and also when the screen is no longer active, in which
    // case the event is dropped.
    mMovingNow = false;
    if (node().isActive()) onOpened();
  }));
}

void PanelCollectionSelect::ShowFighterCloseEffect() {
  // The other door is put straight into its closed state, so that one statue alone is seen
  // closing.
  mTotem.statue->ForceClose();
  mFighter.statue->ShowCloseAnimation();
}

void PanelCollectionSelect::ShowTotemCloseEffect() {
  mFighter.statue->ForceClose();
  mTotem.statue->ShowCloseAnimation();
}

void PanelCollectionSelect::ShowAppearEffect() {
  // An entrance still running is stopped first, or its delayed shake would come in the middle of
  // the new one.
  mAppear.Stop();
  mAppear = StartRoutine(CoAppear());
}

Routine PanelCollectionSelect::CoAppear() {
  SoundManager::instance()->PlaySFX(SFXType::CollectionEnter);
  Tween::KillAll(rtTitle);
  rtTitle->SetAnchoredPosition(kTitleStart);
  Tween::AnchorPos(rtTitle, mTitleRest, kAppearTime).SetEase(Ease::OutCubic);
  for (const Door* door : {&mFighter, &mTotem}) {
    door->statue->ForceClose();
    Tween::KillAll(door->frame);
    Tween::KillAll(door->frame->node());
    door->frame->node().SetScale(kDoorStartScale);
    door->frame->alpha = 0;
    Tween::Scale(door->frame, 1, kAppearTime).SetEase(Ease::InCirc);
    Tween::Fade(door->frame, 1, kAppearTime).SetEase(Ease::InCubic);
  }
  // The same time as the tweens above, so the shake falls as the doors reach full size.
  co_await Seconds(kAppearTime);
  shaker->Shake();
}

}  // namespace pomble
