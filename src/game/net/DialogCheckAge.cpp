/*
 * Puts an age question before the terms: yes records the answer and opens them, no offers to quit.
 */
#include "game/net/DialogCheckAge.h"

#include "engine/app/Engine.h"
#include "game/net/MessageBox.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kLocalTooYoung = 28;

}  // namespace

POMBLE_COMPONENT(DialogCheckAge);

void DialogCheckAge::Bind(Binder& bind) {
  bind.Self(mEffect);
  BIND(dialogTerms);
  bind.Click("btnYes", {this, &DialogCheckAge::OnClickYes});
  bind.Click("btnNo", &DialogCheckAge::OnClickNo);
}

void DialogCheckAge::Show() {
  if (node().activeSelf()) return;
  // Asking again withdraws an earlier yes.
  isCheckAge = false;
  SetActive(true);
  mEffect->Open();
}

void DialogCheckAge::OnClickYes() {
  isCheckAge = true;
  // The node goes inactive only when the closing effect has ended, so Show does nothing until
  // then. The terms open without waiting for it.
  mEffect->Close(Guarded([this] { SetActive(false); }));
  dialogTerms->Show();
}

void DialogCheckAge::OnClickNo() {
  MessageBox().Yes(ModuleText::GetLocal(kLocalQuit), &Engine::Quit).Open(ModuleText::GetLocal(kLocalTooYoung));
}

}  // namespace pomble
