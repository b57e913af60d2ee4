#pragma once

#include <map>

#include "engine/Prelude.h"
#include "model/Enums.h"

namespace pomble {

class UINumberText;

/// The bar along the top of the lobby. Its three groups slide in and out apart: the profile, coins and gems, and the
/// materials. Showing what is shown, or hiding what is hidden, does nothing.
class PanelStatus : public Component {
 public:
  /// Empty outside the lobby.
  static inline Ref<PanelStatus> instance;

  void UpdateInfo(bool isAnim);
  void SetProfile();
  void SetResource(bool isAnim);

  /// The profile and the coins; never the materials.
  void ShowAll(float time);
  void HideAll(float time);
  /// Clears the whole bar away, for a dialog that wants the screen to itself.
  void MakeRoom();
  void ShowProfile(float time);
  void HideProfile(float time) { Hide(mProfile, time); }
  void ShowCoinGroup(float time);
  void HideCoinGroup(float time) { Hide(mCoins, time); }
  /// Does nothing until the tutorial has come to materials.
  void ShowResourceGroup(float time);
  void HideResourceGroup(float time) { Hide(mMaterials, time); }
  bool isShowProfile() const { return mProfile.isShown; }
  bool isShowCoin() const { return mCoins.isShown; }
  bool isShowResource() const { return mMaterials.isShown; }

  /// Lets that currency's counter catch up, with a sparkle.
  void PlayEffect(RewardType type);
  /// Where flying rewards go, in the world; zero for a kind that has no counter.
  Vec2 GetRewardPosition(RewardType type) const;
  /// Whether the coin and gem counters lead to the store.
  void SetStoreLink(bool isEnable);

  Ref<Node> rtProfile;

 private:
  struct Group {
    Ref<CanvasGroup> fade;
    float shownY, hiddenY;
    bool isShown;
  };

  void Bind(Binder& bind) override;
  void OnCreate() override;
  /// Answers whether it was hidden.
  static bool Show(Group& group, float time);
  static void Hide(Group& group, float time);
  static Tween Slide(const Group& group, float time);
  void OnClickCurrency(RewardType type);
  void OnClickProfile();

  Group mProfile{nullptr, -42, 42, true};
  Group mCoins{nullptr, -32, 21, true};
  Group mMaterials{nullptr, -32, 30, false};
  std::map<RewardType, Ref<UINumberText>> mCounters;
  Ref<Text> txtLevel, txtTotalFollower, txtFollower;
  Ref<Image> imgFolllowerProgress;
  Ref<Node> rtAddIconCoin, rtAddIconGem;
  bool mIsEnableLink = true;
};

}  // namespace pomble
