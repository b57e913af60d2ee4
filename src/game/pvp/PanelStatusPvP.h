#pragma once

#include "game/lobby/StatusBar.h"

namespace pomble {

/// The bar along the top of the PvP scene: tier and trophies, tokens, coins and gems.
class PanelStatusPvP : public StatusBar {
 public:
  /// Empty outside the PvP scene.
  static inline Ref<PanelStatusPvP> instance;

  void SetProfile() override;
  void SetResource(bool isAnim) override;
  void ShowAll(float time) override;
  void HideAll(float time) override;
  /// Does nothing until the tutorial has come to tokens.
  void ShowTokenGroup(float time);
  void HideTokenGroup(float time);
  bool isShowToken() const { return mTokens.isShown; }

  Ref<Node> rtToken;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnAppPause(bool paused) override;

  void TokenUpdate();
  Routine CoTokenUpdate();
  void OnClickCurrency(ShortcutType store);
  void OnClickToken();
  void OnClickProfile();

  Group mTokens{nullptr, -32, 30, false};
  Ref<Image> imgTierIcon, imgTrophyProgress;
  Ref<Text> txtTrophy, txtToken, txtTokenTime;
  RoutineHandle mTokenUpdate;
};

}  // namespace pomble
