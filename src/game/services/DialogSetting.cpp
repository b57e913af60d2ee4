/*
 * Drives the settings page and connects its buttons to the sound, language, account and service
 * code. Moving a slider changes SoundManager at once, while StoreVolumes writes both volumes to
 * the settings on leaving by BackPress or on reloading the lobby for a new language. UpdateInfo
 * fills in the values and calls ShowInfo, which fades the page in and raises the back button;
 * BackPress and HideInfo reverse that.
 */
#include "game/services/DialogSetting.h"

#include "game/core/GameManager.h"
#include "game/core/PrefsHelper.h"
#include "game/core/SoundManager.h"
#include "game/lobby/Fading.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/net/DialogAccountLink.h"
#include "game/net/LoginManager.h"
#include "game/net/ToggleContentData.h"
#include "game/services/SupportMail.h"
#include "game/ui/DialogCommon.h"
#include "game/ui/ModuleBlurPanel.h"
#include "game/ui/ModuleSceneLoading.h"
#include "game/ui/UIProgressBar.h"
#include "platform/Handset.h"

namespace pomble {
namespace {

constexpr int kTextChangeLanguage = 647;
constexpr int kTextServiceIPhone = 673;
constexpr int kTextServiceAndroid = 674;
constexpr int kTextSignInFirst = 675;
constexpr int kLocalNotNow = 19;

// The bars count in steps and the sound code takes a fraction, so 250 steps give a volume of 0.25.
constexpr int kVolumeSteps = 1000;
constexpr float kFadeSeconds = 0.1f;
constexpr float kBackButtonDownY = -80;
constexpr float kBackButtonUpY = 60;

void PlayClick() { SoundManager::instance()->PlaySFX(SFXType::UIBtn); }

// Takes a plain function pointer, so a lambda passed here must capture nothing.
Action<> WithClick(void (*action)()) {
  return Unowned([action] {
    PlayClick();
    action();
  });
}

// Linux gets a local text of its own; elsewhere the sign-in text is filled with the name of the
// service, where every platform but Android takes the iPhone one.
std::string NeedPlatformConnectDesc() {
  if (Handset::platform == RuntimePlatform::LinuxPlayer) return ModuleText::GetLocal(kLocalNotNow);
  const bool isAndroid = Handset::platform == RuntimePlatform::Android;
  return ModuleText::GetFormat(kTextSignInFirst, ModuleText::Get(isAndroid ? kTextServiceAndroid : kTextServiceIPhone));
}

void ShowServiceScreen(void (*show)()) {
  Infra::IsConnectedPlatfrom() ? show() : DialogCommon::instance()->Open(NeedPlatformConnectDesc());
}

/// The sliders change the volumes at once; they are kept only when the dialog goes away.
void StoreVolumes() {
  PrefsHelper::SetFloat(PrefsType::SFX, SoundManager::instance()->SfxVolume());
  PrefsHelper::SetFloat(PrefsType::BGM, SoundManager::instance()->BgmVolume());
}

/// Loading the lobby anew is what brings every text in it up to date. The dialog goes with the old lobby.
void ReloadLobbyIn(Country country) {
  // This way out does not pass through BackPress, so the volumes have to be stored here.
  StoreVolumes();
  SoundManager::instance()->PlayBGM(BGMType::Home, FadeType::OutIn, 2);
  // The language changes in the callback given to the scene change, just before the fade-in,
  // rather than at the moment the player confirms.
  const Action<> onLoaded = Unowned([country] {
    ModuleText::ChangeCountry(country);
    GameManager::FadeIn();
  });
  ModuleSceneLoading::Show(Unowned([onLoaded] { GameManager::ChangeSceneDirect(SceneType::Lobby, onLoaded); }));
}

// Nothing is changed until the player confirms; the country is captured by value because the
// callback runs after this function has returned.
void OnClickLanguageType(Country country) {
  PlayClick();
  DialogCommon::instance()
      ->Yes("", Unowned([country] { ReloadLobbyIn(country); }))
      .No()
      .Open(ModuleText::Get(kTextChangeLanguage));
}

}  // namespace

POMBLE_COMPONENT(DialogSetting);

void DialogSetting::Bind(Binder& bind) {
  bind.Self(canvasGroup);
  BIND(languageGroup, progressBgm, progressSfx, imgLanguageBtn, goAccountLinkReddot, goCoupon, goMoreGame);
  for (const auto& bar : {progressBgm, progressSfx}) bar->maxCount = bar->limitCount = kVolumeSteps;
  progressBgm->onChange = [](float steps) { SoundManager::instance()->SetBgmVolume(steps / kVolumeSteps); };
  progressSfx->onChange = [](float steps) { SoundManager::instance()->SetSfxVolume(steps / kVolumeSteps); };

  rtBtnBack = bind.Click("btnBack", {this, &DialogSetting::BackPress});
  bind.Click("btnLanguage", {this, &DialogSetting::OnClickLanguage});
  // The language buttons need no WithClick, as OnClickLanguageType plays the click itself.
  bind.Click("btnKR", [] { OnClickLanguageType(Country::KR); });
  bind.Click("btnUS", [] { OnClickLanguageType(Country::US); });
  bind.Click("btnJP", [] { OnClickLanguageType(Country::JP); });
  bind.Click("btnCHS", [] { OnClickLanguageType(Country::CHS); });
  bind.Click("btnCHT", [] { OnClickLanguageType(Country::CHT); });
  bind.Click("btnAchievement", WithClick([] { ShowServiceScreen(&Infra::ShowAchieveUI); }));
  bind.Click("btnLeaderboard", WithClick([] { ShowServiceScreen(&Infra::ShowRankUI); }));
  bind.Click("btnCredits", WithClick([] { SceneLobby::instance->ShowCredit(); }));
  bind.Click("btnSupport", WithClick(&WriteToSupport));
  bind.Click("btnCommunity", WithClick(&Infra::ShowCommunity));
  bind.Click("goMoreGame", WithClick(&Infra::ShowDeveloperPage));
  bind.Click("goCoupon", [] { SceneLobby::instance->ShowInputCoupon(); });
  bind.Click("btnAccountLink", [] { DialogAccountLink::instance()->ShowDialog(); });
}

void DialogSetting::UpdateInfo() {
  progressBgm->SetValue(SoundManager::instance()->BgmVolume());
  progressSfx->SetValue(SoundManager::instance()->SfxVolume());
  ShowInfo();
  const bool hasCoupons = ToggleContentData::GetData(ContentType::Coupon);
  // The two buttons exclude each other: goMoreGame shows only while coupons are switched off.
  goCoupon->SetActive(hasCoupons);
  goMoreGame->SetActive(!hasCoupons);
}

void DialogSetting::ShowInfo() {
  canvasGroup->alpha = 0;
  // BackPress switches this off, so it must be restored each time the page is shown.
  canvasGroup->interactable = true;
  FadeIn(canvasGroup, node(), kFadeSeconds);
  // Ends a lowering that is still running, which would otherwise pull against the rise.
  Tween::KillAll(rtBtnBack->node());
  rtBtnBack->node().SetAnchoredY(kBackButtonDownY);
  Tween::AnchorPosY(rtBtnBack, kBackButtonUpY, 0.3f).SetEase(Ease::OutCubic);
  goAccountLinkReddot->SetActive(!LoginManager::IsConnected());
}

void DialogSetting::HideInfo() {
  LowerBackButton();
  FadeOut(canvasGroup, node(), kFadeSeconds);
}

void DialogSetting::BackPress() {
  PlayClick();
  SceneLobby::instance->panelBlur->SetBlurPanel(false).SetDuration(kFadeSeconds);
  PanelStatus::instance->ShowAll(kFadeSeconds);
  // Keeps the page's buttons from taking taps during the fade; Hide follows when it completes.
  canvasGroup->interactable = false;
  Tween::KillAll(canvasGroup);
  Tween::Fade(canvasGroup, 0, kFadeSeconds).OnComplete({this, &DialogSetting::Hide});
  LowerBackButton();
  StoreVolumes();
}

void DialogSetting::LowerBackButton() {
  Tween::KillAll(rtBtnBack->node());
  Tween::AnchorPosY(rtBtnBack, kBackButtonDownY, 0.15f).SetEase(Ease::OutSine);
}

void DialogSetting::OnClickLanguage() {
  PlayClick();
  mIsShowLanguageMenu = !mIsShowLanguageMenu;
  (mIsShowLanguageMenu ? FadeIn : FadeOut)(languageGroup, languageGroup, kFadeSeconds);
  // Half opacity marks the menu as closed.
  imgLanguageBtn->SetAlpha(mIsShowLanguageMenu ? 1 : 0.5f);
}

}  // namespace pomble
