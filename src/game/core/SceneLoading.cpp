/*
 * Runs the loading screen between two scenes. On creation it picks a tip and dresses a random
 * fighter, both of which are left out when there is no player. On start it clears the looping
 * sounds and slides two rows of names in opposite directions. After kStayTime it hands the scene
 * change to ModuleSceneLoading, which covers it with a fade.
 */
#include "game/core/SceneLoading.h"

#include "game/core/GameManager.h"
#include "game/core/ResourceCommon.h"
#include "game/core/SUtil.h"
#include "game/core/SoundManager.h"
#include "game/data/Data_Equip.h"
#include "game/data/Data_LoadingTip.h"
#include "game/data/Data_Tribe.h"
#include "game/state/UserAreaData.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleSceneLoading.h"
#include "game/ui/ModuleText.h"
#include "game/ui/NativeImage.h"

namespace pomble {
namespace {

constexpr float kStayTime = 3;
constexpr float kFadeTime = 0.5f;
constexpr float kBannerSlide = 80;

std::string RandomTip() {
  const auto row = UserInfoData::me() ? Data_LoadingTip::GetData(GameManager::currentScene) : nullptr;
  return row ? ModuleText::Get(row->Tip) : "";
}

// An empty sprite hides the image, so that no blank box is drawn.
void Wear(Image& image, Sprite sprite) {
  image.SetActive(static_cast<bool>(sprite));
  if (sprite) ShowNative(image, sprite);
}

}  // namespace

POMBLE_COMPONENT(SceneLoading);

void SceneLoading::Bind(Binder& bind) {
  BIND(txtTip, imgMask, imgWeapon, rtNameContainerTop, rtNameConainterBottom, imgNameTop, imgNameBottom);
  BIND_ATTRS(nameSprites);
}

void SceneLoading::OnCreate() {
  GameManager::SyncCanvasScaler();
  txtTip->SetText(RandomTip());
  // The tip's parent is hidden too when there is no text.
  txtTip->node().parent()->SetActive(!txtTip->text().empty());
  DressFighter();
}

void SceneLoading::DressFighter() {
  // A failure at the title leads here before there are any tables or a player.
  const int areaCount = static_cast<int>(UserAreaData::list().size());
  // The upper bound of Range is exclusive: with 3 areas it yields 1, 2 or 3.
  const auto tribe = UserInfoData::me() ? Data_Tribe::GetRandomTribe(Random::Range(1, areaCount + 1)) : nullptr;
  Shared<Data_Equip> weapon;
  // A tribe with a second weapon shows either one with equal chance; an id of 0 means that it has
  // only the first.
  if (tribe)
    weapon = Data_Equip::GetData(tribe->WeaponID2 != 0 && !SUtil::Random() ? tribe->WeaponID2 : tribe->WeaponID1);
  // Both images depend on the weapon, so a mask does not appear without one. A weapon also implies
  // a tribe, which makes the access to TribeID valid.
  Wear(*imgMask, weapon ? ResourceCommon::GetMask(tribe->TribeID, 1) : Sprite());
  Wear(*imgWeapon, weapon ? ResourceCommon::GetItemImage(weapon->ItemImage) : Sprite());
}

void SceneLoading::OnStart() {
  StartRoutine(ProcessLoading());
  SoundManager::instance()->ClearLoop();
}

Routine SceneLoading::ProcessLoading() {
  SUtil::Randomize(nameSprites);
  // Names repeat when there are more places than sprites. nameSprites must not be empty, and the
  // bottom row needs at least as many images as the top.
  for (size_t i = 0; i < imgNameTop.size(); ++i) {
    imgNameTop[i]->sprite = imgNameBottom.at(i)->sprite = nameSprites[i % nameSprites.size()];
  }
  // The slide lasts 3.5 seconds, the stay plus the fade, so the rows are still moving while the
  // screen fades.
  Tween::AnchorPosX(rtNameContainerTop, -kBannerSlide, kStayTime + kFadeTime).SetEase(Ease::Linear);
  Tween::AnchorPosX(rtNameConainterBottom, kBannerSlide, kStayTime + kFadeTime).SetEase(Ease::Linear);
  co_await Seconds(kStayTime);
  ModuleSceneLoading::Show([] { GameManager::ChangeScene(); }, kFadeTime);
}

}  // namespace pomble
