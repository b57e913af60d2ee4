#pragma once

#include <map>

#include "engine/Prelude.h"
#include "model/Enums.h"

namespace pomble {

class UINumberText;

/// What the bars along the top of the lobby and of the PvP scene share: a profile and the coins and gems, in groups
/// that slide in and out apart. Showing what is shown, or hiding what is hidden, does nothing.
class StatusBar : public Component {
 public:
  void UpdateInfo(bool isAnim);
  virtual void SetProfile() = 0;
  virtual void SetResource(bool isAnim);

  virtual void ShowAll(float time);
  virtual void HideAll(float time);
  void ShowProfile(float time);
  void HideProfile(float time) { Hide(mProfile, time); }
  void ShowCoinGroup(float time);
  void HideCoinGroup(float time) { Hide(mCoins, time); }
  bool isShowProfile() const { return mProfile.isShown; }
  bool isShowCoin() const { return mCoins.isShown; }

  /// Lets that currency's counter catch up.
  void CountUp(RewardType type);
  /// The same with a sparkle; does nothing for a kind that has no counter.
  void PlayEffect(RewardType type);
  /// Where flying rewards go, in the world; zero for a kind that has no counter.
  Vec2 GetRewardPosition(RewardType type) const;
  /// Whether the coin and gem counters lead to the store.
  void SetStoreLink(bool isEnable);

  Ref<Node> rtProfile;

 protected:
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

  std::map<RewardType, Ref<UINumberText>> mCounters;
  bool mIsEnableLink = true;

 private:
  static Tween Slide(const Group& group, float time);

  Group mProfile{nullptr, -42, 42, true};
  Group mCoins{nullptr, -32, 21, true};
  Ref<Node> rtAddIconCoin, rtAddIconGem;
};

}  // namespace pomble
