/*
 * Holds small self-contained widgets of the quest scene: reward icons, page headers, the reset
 * hour, the token count, background sounds and the opening fade. Most set themselves up once when
 * they start, from the layout and the player's data. Two go on from there: the token count follows
 * changes to the player's record, and the fade switches itself off when done. The reward icon
 * instead waits for its owner to call Set.
 */
#include "game/quest/QuestWidgets.h"

#include <array>
#include <ctime>

#include "game/core/SoundManager.h"
#include "game/quest/QuestContainers.h"
#include "game/quest/QuestDataResetter.h"
#include "game/state/UserDataObserver.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleText.h"
#include "game/ui/UINumberText.h"

namespace pomble {
namespace {

constexpr int kTextQuestTitle = 13001;
constexpr int kTextQuestSubtitle = 13002;
constexpr int kTextAchievementTitle = 13007;
constexpr int kTextAchievementSubtitle = 13009;
constexpr int kTextFaithTitle = 13008;
constexpr int kTextFaithSubtitle = 13013;
constexpr int kTextResetHour = 13006;

/// By TitleType.
constexpr std::array kHeaderKeys{std::pair(kTextQuestTitle, kTextQuestSubtitle),
                                 std::pair(kTextAchievementTitle, kTextAchievementSubtitle),
                                 std::pair(kTextFaithTitle, kTextFaithSubtitle)};

constexpr float kFadeInTime = 2;

// Turns an hour of the day in UTC into the device's local hour by placing it on a fixed date,
// which also handles the step over midnight: 15 in a zone nine hours ahead gives 0.
int LocalHour(std::chrono::hours utc) {
  using namespace std::chrono;
  const std::time_t moment = system_clock::to_time_t(sys_days(1971y / 1 / 1) + utc);
  std::tm local{};
  localtime_r(&moment, &local);
  return local.tm_hour;
}

void StartLoop(AudioSource& source, SFXType sound, float volume) {
  source.SetClip(SoundManager::ClipOf(sound));
  // The player's effect volume is read here, when the loop starts, and scales the loop's own
  // volume.
  source.SetVolume(volume * SoundManager::instance()->SfxVolume());
  source.Play();
}

}  // namespace

POMBLE_COMPONENT(QuestItemUi);
POMBLE_COMPONENT(QuestTitleUi);
POMBLE_COMPONENT(QuestResetTimeText);
POMBLE_COMPONENT(QuestFaithTokenUi);
POMBLE_COMPONENT(QuestAmbSound);
POMBLE_COMPONENT(QuestFadeIn);

void QuestItemUi::Set(RewardSlot reward) {
  // An empty slot hides the whole widget, so its icon and "x0" aren't seen.
  SetActive(reward.type != RewardType::None);
  iconImage->sprite = QuestIconContainer::RewardIcon(reward.type);
  amountText->SetText(Format("x{0}", reward.amount));
}

void QuestTitleUi::Bind(Binder& bind) {
  using enum TitleType;
  BIND(titleText, subtitleText, backgroundImage);
  BIND_ATTRS(sprites);
  bind.Choice("titleType", titleType, {{"Quest", Quest}, {"Achievement", Achievement}, {"Faith", Faith}});
}

void QuestTitleUi::OnStart() {
  // The enum's value picks both the sprite and the text keys, so the layout's sprites must stand
  // in the order of TitleType.
  const auto index = static_cast<size_t>(titleType);
  Set(sprites.at(index), kHeaderKeys[index].first, kHeaderKeys[index].second);
}

void QuestTitleUi::Set(Sprite sprite, int titleKey, int subtitleKey) {
  backgroundImage->sprite = sprite;
  ModuleText::Set(titleText, titleKey);
  ModuleText::Set(subtitleText, subtitleKey);
}

void QuestResetTimeText::OnStart() {
  node().Get<Text>()->SetText(ModuleText::GetFormat(kTextResetHour, LocalHour(QuestDataResetter::resetHour())));
}

void QuestFaithTokenUi::Bind(Binder& bind) { bind.Self(mNumber); }

void QuestFaithTokenUi::OnStart() {
  // The first number is put up directly; later ones go through UpdateInfo. The observer must sit
  // on this same node.
  mNumber->SetNumberText(UserInfoData::me()->FaithToken);
  node().Get<UserDataObserver>()->infoEvent.Add(
      Guarded([this](Shared<UserInfoData> user) { mNumber->UpdateInfo(user->FaithToken); }));
}

void QuestAmbSound::OnCreate() {
  StartLoop(caveSource, SFXType::AmbWind, mVolumeCave);
  StartLoop(torchSource, SFXType::FireLoop, mVolumeTorch);
}

void QuestFadeIn::OnStart() {
  const auto cover = node().Get<Image>();
  cover->color = kBlack;
  // Deactivated at the end, so the invisible cover doesn't stay in the scene as an active image.
  Tween::Fade(cover, 0, kFadeInTime).OnComplete(Guarded([this] { SetActive(false); }));
}

}  // namespace pomble
