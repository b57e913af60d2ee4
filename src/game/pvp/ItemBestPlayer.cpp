/*
 * Fills the card of the best player, or placeholders if there is none, and runs the two keys that
 * switch between the top list and the one around the player. A key sinks on press and settles on
 * release according to mIsShowRank; a click that changes the choice reports it and settles both
 * keys again.
 */
#include "game/pvp/ItemBestPlayer.h"

#include "game/core/ResourceCommon.h"
#include "game/core/SoundManager.h"
#include "game/pvp/PvPTexts.h"
#include "game/pvp/ScenePvP.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr float kKeyDownY = -5;
constexpr float kKeyUpY = 12;

}  // namespace

POMBLE_COMPONENT(ItemBestPlayer);

void ItemBestPlayer::Bind(Binder& bind) {
  PlayerCell::Bind(bind);
  BIND(txtLevel, txtTrophy, txtName, txtComment, imgTier, btnTop, btnAround);
  for (const bool isRank : {true, false}) {
    KeyOf(isRank)->onDown = Guarded([=, this] { OnPress_Btn(isRank); });
    KeyOf(isRank)->onUp = Guarded([=, this] { OnRelease_Btn(isRank); });
    KeyOf(isRank)->onClick = Guarded([=, this] { OnClick_Btn(isRank); });
  }
}

void ItemBestPlayer::SetData(const std::optional<RankData>& data) {
  // Runs on the first call only, since the exchange returns false just once.
  if (!std::exchange(mHadData, true)) ScenePvP::instance->SetUI(false, true);
  mUid = data ? data->uid : 0;
  txtLevel->SetText(data ? std::to_string(data->level) : "?");
  txtTrophy->SetText(data ? std::to_string(data->trophy) : "-");
  txtName->SetText(data ? data->name : ModuleText::Get(kTextNoRecord));
  txtComment->SetText(data ? data->comment : ModuleText::Get(kTextNoRecord));
  imgTier->sprite = ResourceCommon::GetPvPTierIconImage(data ? data->tier : 1);
}

void ItemBestPlayer::OnPress_Btn(bool isRank) {
  Node& key = KeyOf(isRank)->node();
  // Stops the running move, which would otherwise pull the key against the new one.
  Tween::KillAll(key);
  Tween::AnchorPosY(key, kKeyDownY, 0.2f).SetEase(Ease::OutCubic);
}

void ItemBestPlayer::OnRelease_Btn(bool isRank) {
  Node& key = KeyOf(isRank)->node();
  const bool isChosen = isRank == mIsShowRank;
  key.Get<Image>()->sprite = Sprite::Get(isChosen ? "ui/kit/tab_on" : "ui/kit/tab_off");
  Tween::KillAll(key);
  Tween::AnchorPosY(key, isChosen ? kKeyDownY : kKeyUpY, 0.4f).SetEase(Ease::OutElastic);
}

void ItemBestPlayer::OnClick_Btn(bool isRank) {
  SoundManager::instance()->PlaySFX(SFXType::Touch);
  // Stores the new choice and compares the old one, so tapping the chosen key reports nothing.
  if (std::exchange(mIsShowRank, isRank) == isRank) return;
  OnClickListToggleCallback(isRank);
  // Both keys need it: one has to go down to -5 and the other up to 12, each with its new sprite.
  OnRelease_Btn(true);
  OnRelease_Btn(false);
}

}  // namespace pomble
