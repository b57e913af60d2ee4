#pragma once

#include "game/lobby/StatusBar.h"

namespace pomble {

/// The bar along the top of the lobby. Its third group, the materials, is no part of ShowAll and HideAll.
class PanelStatus : public StatusBar {
 public:
  /// Empty outside the lobby.
  static inline Ref<PanelStatus> instance;

  void SetProfile() override;
  /// Clears the whole bar away, for a dialog that wants the screen to itself.
  void MakeRoom();
  /// Does nothing until the tutorial has come to materials.
  void ShowResourceGroup(float time);
  void HideResourceGroup(float time) { Hide(mMaterials, time); }
  bool isShowResource() const { return mMaterials.isShown; }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  void OnClickCurrency(RewardType type);
  void OnClickProfile();

  Group mMaterials{nullptr, -32, 30, false};
  Ref<Text> txtLevel, txtTotalFollower, txtFollower;
  Ref<Image> imgFolllowerProgress;
};

}  // namespace pomble
