#pragma once

#include "game/net/DialogTerms.h"

namespace pomble {

/// Asks whether the player is old enough, and leads on to the terms, whose node the attribute `dialogTerms` names.
class DialogCheckAge : public Component {
 public:
  /// Whether the player has said yes in this run.
  static inline bool isCheckAge = false;

  /// Does nothing while it is up.
  void Show();

 private:
  void Bind(Binder& bind) override;
  void OnClickYes();
  static void OnClickNo();

  Ref<PopupEffect> mEffect;
  Ref<DialogTerms> dialogTerms;
};

}  // namespace pomble
