#pragma once

#include "engine/Prelude.h"
#include "engine/audio/AudioSource.h"
#include "model/tables/QuestRows.h"

namespace pomble {

class UINumberText;

/// A reward's icon and amount.
class QuestItemUi : public Component {
 public:
  /// An empty slot hides the widget.
  void Set(RewardSlot reward);

 private:
  void Bind(Binder& bind) override { BIND(amountText, iconImage); }

  Ref<Text> amountText;
  Ref<Image> iconImage;
};

/// A page's header. Attributes: `titleType` (Quest, Achievement or Faith), and `sprites`, one for each type.
class QuestTitleUi : public Component {
 public:
  enum class TitleType { Quest, Achievement, Faith };

  void Set(Sprite sprite, int titleKey, int subtitleKey);

 private:
  void Bind(Binder& bind) override;
  void OnStart() override;

  TitleType titleType = TitleType::Quest;
  std::vector<Sprite> sprites;
  Ref<Text> titleText, subtitleText;
  Ref<Image> backgroundImage;
};

/// Makes the Text on its node tell the local hour at which the quests are renewed.
class QuestResetTimeText : public Component {
 private:
  void OnStart() override;
};

/// The player's faith tokens. Its node also has a UINumberText and a UserDataObserver.
class QuestFaithTokenUi : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnStart() override;

  Ref<UINumberText> mNumber;
};

/// The sounds of the cave and of its torches. Attributes: `volumeCave`, `volumeTorch`.
class QuestAmbSound : public Component {
 private:
  void Bind(Binder& bind) override { BIND_ATTRS(mVolumeCave, mVolumeTorch); }
  void OnCreate() override;

  AudioSource caveSource{AudioGroup::SFX, /*isLooping=*/true};
  AudioSource torchSource{AudioGroup::SFX, /*isLooping=*/true};
  float mVolumeCave = 1;
  float mVolumeTorch = 1;
};

/// Fades the Image on its node from black to nothing as the scene opens.
class QuestFadeIn : public Component {
 private:
  void OnStart() override;
};

}  // namespace pomble
