/*
 * Runs the store, from filling its cells to sending off a purchase. UpdateInfo loads both goods
 * lists, starts the entrance and lets ShowInfo draw the cells, then reports the limited offers and
 * starts the countdown to midnight, which calls UpdateInfo again for the new day. Cells send
 * purchases to OnPurchaseEvent, which checks the conditions and takes either the in-app or the
 * server route. Entrance, exit, scrolling and countdown each have their own routine handle, so one
 * can be stopped without the others.
 */
#include "game/lobby/store/DialogStore.h"

#include <algorithm>

#include "game/core/ScenarioManager.h"
#include "game/core/SoundManager.h"
#include "game/data/Data_Goods.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/lobby/store/CellGoods.h"
#include "game/lobby/store/CellPackage.h"
#include "game/net/APIConnecter.h"
#include "game/net/InAppManager.h"
#include "game/net/MessageBox.h"
#include "game/state/ServerClock.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserTotemData.h"
#include "game/ui/ModuleBlurPanel.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleText.h"
#include "game/ui/ModuleToast.h"
#include "platform/Handset.h"

namespace pomble {
namespace {

constexpr int kTextNoProduct = 553;
constexpr int kLocalOffline = 36;

constexpr float kAppearTime = 0.25f;
constexpr float kDisappearTime = 0.125f;
constexpr float kBackShownY = 60;
constexpr float kBackHiddenY = -80;
constexpr float kTabsShownY = 250;
constexpr float kTabsHiddenY = 580;
/// What is left free before the cell in focus.
constexpr float kFocusMargin = 30;

StoreCategory CategoryOf(const Shared<Data_Goods>& goods) { return static_cast<StoreCategory>(goods->Category); }

// Tabs count from 0 and categories from 1, so the buttons must stand in the order of the enum.
StoreCategory CategoryOfTab(int index) { return static_cast<StoreCategory>(index + 1); }

// Only tickets need free places. With 100 places and 90 totems owned, a ticket for 10 fits
// exactly, and one for 11 is refused.
bool HasRoomFor(const Shared<Data_Goods>& goods) {
  return CategoryOf(goods) != StoreCategory::Ticket ||
         std::ssize(UserTotemData::list()) + goods->TotalCount <= UserInfoData::me()->InvenCount();
}

}  // namespace

POMBLE_COMPONENT(DialogStore);

void DialogStore::Bind(Binder& bind) {
  BIND(rtBtnBack, scrollRect, itemNormalList, rtTabGroup, rtTerms, goodsGroup, btnTabs, txtBtnTitleList);
  BIND(itemPackageList, rtSpacingList);
  bind.Click("rtBtnBack", {this, &DialogStore::BackPress});
  for (int i = 0; i < std::ssize(btnTabs); ++i) {
    btnTabs[i]->onClick = Guarded([this, i] { OnClickTab(CategoryOfTab(i)); });
  }
  // The handler belongs to StoreCell as a class, so cells of both kinds report here without being
  // bound one by one.
  StoreCell::OnPurchaseEvent = {this, &DialogStore::OnPurchaseEvent};
}

void DialogStore::UpdateInfo() {
  for (int i = 0; i < std::ssize(txtBtnTitleList); ++i) {
    txtBtnTitleList[i]->SetText(ModuleText::GetStoreCategory(CategoryOfTab(i)));
  }
  ConfigData::CloseNoti(PrefsType::NOTI_STORE);
  // The offers go by the play day, which only moves on when the record is set.
  UserInfoData::SetMe(*UserInfoData::me());
  mNormalList = Data_Goods::GetGoodsList(StorePanelType::Normal);
  mPackageList = Data_Goods::GetLimitedGoodsList();
  // The first tab leads to the limited offers and goes away when there are none.
  btnTabs.front()->SetActive(!mPackageList.empty());

  Tween::KillAll(scrollRect->content());
  scrollRect->StopMovement();
  scrollRect->content().SetAnchoredX(0);
  PanelStatus::instance->SetStoreLink(false);
  // An exit still under way would otherwise hide the store that has just been opened again.
  StopEffect();
  mShowEffect = StartRoutine(CoAppear());
  ShowInfo();
  ReportPackages();
  // Restarted with every refresh, so that one countdown runs at a time and its midnight belongs to
  // the current day.
  mPackageListRefreshProcess.Stop();
  mPackageListRefreshProcess = StartRoutine(CoPackageListRefreshProcess());
}

void DialogStore::ShowInfo() {
  SceneLobby& lobby = *SceneLobby::instance;
  lobby.panelBlur->SetBlurPanel(true).SetDefault().SetDuration(0.1f);
  lobby.panelStatus->HideProfile(0.1f);
  lobby.panelStatus->ShowCoinGroup(0.1f);
  lobby.panelStatus->ShowResourceGroup(0.2f);
  UpdateGoodsList();
  SetTwinkles(true);
  // Until this tutorial step is done the main scenario has precedence, and the daily reward is not
  // brought up.
  if (ScenarioManager::IsComplete(MainScenarioType::TUTO_TICKET_1)) {
    lobby.CheckSubScenario(SubScenarioType::DAILY_REWARD);
  } else {
    lobby.CheckMainScenario();
  }
}

void DialogStore::SetTwinkles(bool isOn) {
  for (const auto& cell : itemPackageList) cell->goTwinkle->SetActive(isOn);
}

void DialogStore::UpdateGoodsList() {
  // Offers beyond the number of cells are not shown, and spare cells are switched off.
  for (size_t i = 0; i < itemPackageList.size(); ++i) {
    i < mPackageList.size() ? itemPackageList[i]->DisplayItem(mPackageList[i]) : itemPackageList[i]->SetActive(false);
  }

  for (const auto& spacer : rtSpacingList) spacer->SetActive(false);
  auto spacer = rtSpacingList.begin();
  // Cleared first, because the daily goods may have dropped out of the list since the last
  // drawing.
  freeMatGoods = nullptr;
  for (size_t i = 0; i < itemNormalList.size(); ++i) {
    const Ref<CellGoods>& cell = itemNormalList[i];
    if (i >= mNormalList.size()) {
      cell->DisplayItem(Data_Goods::empty());
      continue;
    }
    // A spacer goes before each new category, and before the first goods if limited offers precede
    // them. Categories 2, 2, 3 get spacers before the first and third cells, or just before the
    // third without offers. This needs a list already grouped by category.
    const bool startsGroup = i == 0 ? !mPackageList.empty() : mNormalList[i]->Category != mNormalList[i - 1]->Category;
    if (startsGroup && spacer != rtSpacingList.end()) {
      (*spacer)->SetActive(true);
      (*spacer++)->SetAsLastSibling();
    }
    // Moving spacers and cells to the end one after another rebuilds the row in list order, with
    // each spacer just ahead of its group.
    cell->node().SetAsLastSibling();
    cell->DisplayItem(mNormalList[i]);
    if (mNormalList[i]->GoodsID == kDailyGoodsID) freeMatGoods = cell;
  }
}

void DialogStore::ReportPackages() {
  std::vector<int> ids;
  for (const auto& goods : mPackageList) ids.push_back(goods->GoodsID);
  // The order counts in this comparison. With no offers and nothing reported so far the lists are
  // equal, and no request is sent.
  if (ids == mReportedPackages) return;
  // A report that did not get through is sent again next time.
  APIConnecter::UpdateGoodsInfo(ids, WhileBusy(Guarded([this, ids] {
                                  mReportedPackages = ids;
                                  // Packages draw their purchase count only when displayed, so the
                                  // cells are displayed again after the answer.
                                  UpdateGoodsList();
                                })));
}

Routine DialogStore::CoPackageListRefreshProcess() {
  // Fixed once for the whole countdown. Worked out inside the loop, it would move on to the next
  // day at midnight and the loop would not end.
  const DateTime midnight = StartOfDay(ServerClock::Now()) + std::chrono::days(1);
  while (ServerClock::Now() < midnight) {
    for (const auto& cell : itemPackageList) cell->UpdateCooltime(WholeSecondsBetween(ServerClock::Now(), midnight));
    co_await Seconds(1);
  }
  UpdateInfo();
}

void DialogStore::OnClickTab(StoreCategory type) {
  SoundManager::instance()->PlaySFX(SFXType::Bubble);
  if (IsPastTutorial()) SetFocus(type);
}

void DialogStore::SetFocus(StoreCategory type) {
  // A newer request replaces one that is still waiting for its frame.
  mDelayFocus.Stop();
  mDelayFocus = StartRoutine(CoFocus(type));
}

Routine DialogStore::CoFocus(StoreCategory type) {
  // Cells may have been moved or switched in this frame. Their positions are read only after a
  // frame has passed and the layout has been rebuilt.
  co_await NextFrame();
  Node& content = scrollRect->content();
  RebuildLayout(content);
  // If the category has no goods, the index equals the length of the list and the check below
  // leaves the target at the start of the row.
  const auto index = std::ranges::find(mNormalList, type, CategoryOf) - mNormalList.begin();
  float target = 0;
  if (type != StoreCategory::Package && index < std::min(std::ssize(mNormalList), std::ssize(itemNormalList))) {
    const Node& cell = itemNormalList[index]->node();
    const float end = std::max(0.0f, content.size().x - scrollRect->node().size().x);
    // For content 2000 wide in a view of 800 the furthest scroll is 1200. A cell 300 wide at 700
    // gives 700 - 150 - 30 = 520, while one at 1900 would give 1720 and is held at 1200.
    target = Clamp(cell.localPosition().x - cell.size().x / 2 - kFocusMargin, 0.0f, end);
  }
  Tween::KillAll(content);
  // Leftover momentum from a swipe would pull against the tween.
  scrollRect->StopMovement();
  Tween::AnchorPosX(content, -target, 0.6f).SetEase(Ease::InOutCubic);
}

void DialogStore::OnPurchaseEvent(Shared<Data_Goods> goods) {
  if (!Handset::isNetworkReachable) {
    return MessageBox().Yes(ModuleText::GetLocal(kLocalRetry)).Open(ModuleText::GetLocal(kLocalOffline));
  }
  // Checked before either route, so that nobody pays for totems that have no place.
  if (!HasRoomFor(goods)) return APIConnecter::CommonFail(ServerState::MaxInven);

  // Cash goods go to the in-app manager under their product ID. Other goods are bought from the
  // server by goods ID, and their receipt opens in the callback.
  if (BuyTypeOf(*goods) == BuyType::Cash) {
    if (goods->ProductID.empty()) return ModuleToast::Show(kTextNoProduct);
    ModuleLoading::Show();
    return InAppManager::instance->BuyProduct(goods->ProductID);
  }
  APIConnecter::BuyGoods(goods->GoodsID, WhileBusy(Guarded([goods] {
                           if (BuyTypeOf(*goods) == BuyType::Gem) PanelStatus::instance->CountUp(RewardType::Gem);
                           SceneLobby::instance->ShowGoodsInfo(goods);
                         })));
}

// Stopping the routines is not enough, since the tweens they started run on their own.
void DialogStore::StopEffect() {
  mShowEffect.Stop();
  mHideEffect.Stop();
  for (const auto& part : {rtBtnBack, rtTabGroup, rtTerms}) Tween::KillAll(part);
  Tween::KillAll(goodsGroup);
}

Routine DialogStore::CoAppear() {
  rtBtnBack->SetAnchoredY(kBackHiddenY);
  rtTabGroup->SetAnchoredY(kTabsHiddenY);
  rtTerms->SetActive(false);
  goodsGroup->alpha = 0;
  // CoDisappear switches this off, and the store would stay dead to taps when opened again.
  goodsGroup->interactable = true;
  Tween::AnchorPosY(rtBtnBack, kBackShownY, kAppearTime).SetEase(Ease::OutCubic);
  Tween::AnchorPosY(rtTabGroup, kTabsShownY, kAppearTime).SetEase(Ease::OutCubic);
  Tween::Fade(goodsGroup, 1, 0.1f);
  SoundManager::instance()->PlaySFX(SFXType::UIMove1);
  if (!IsPastTutorial() || ModuleText::country() != Country::KR) co_return;

  co_await Seconds(kAppearTime / 2);
  rtTerms->SetActive(true);
  // Also undoes the scale of 0 that the last exit left behind.
  rtTerms->SetScale(0.3f);
  Tween::Scale(rtTerms, 1, kAppearTime).SetEase(Ease::OutBack);
}

void DialogStore::BackPress() {
  if (ignoreBackPress || !isShow() || mHideEffect.isRunning()) return;
  SceneLobby::instance->panelBlur->SetBlurPanel(false);
  SoundManager::instance()->PlaySFX(SFXType::UIBtn);
  PanelStatus::instance->HideResourceGroup(0.2f);
  // Left running, the countdown would call UpdateInfo at midnight on a store that is closed.
  mPackageListRefreshProcess.Stop();
  StopEffect();
  mHideEffect = StartRoutine(CoDisappear());
}

Routine DialogStore::CoDisappear() {
  goodsGroup->interactable = false;
  Tween::AnchorPosY(rtBtnBack, kBackHiddenY, kDisappearTime).SetEase(Ease::OutSine);
  Tween::AnchorPosY(rtTabGroup, kTabsHiddenY, kDisappearTime).SetEase(Ease::OutCubic);
  Tween::Scale(rtTerms, 0, kDisappearTime);
  Tween::Fade(goodsGroup, 0, kDisappearTime);
  SoundManager::instance()->PlaySFX(SFXType::UIMove2);
  // As long as the tweens above, so they finish before the store is hidden.
  co_await Seconds(kDisappearTime);
  PanelStatus::instance->SetStoreLink(true);
  Hide();
}

}  // namespace pomble
