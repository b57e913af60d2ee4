/*
 * Shows a receipt or a plain notice, and hands over the rewards when it closes. Each SetData
 * overload picks the page; the two receipt versions go through ShowReceipt, which empties
 * mRewards, and then refill it with AddReward. BackPress starts CoClose, where Deliver turns that
 * list into flying icons or the totem display before the panel fades. Material amounts come from
 * APIConnecter::cacheGetMatData, which must be filled before SetData is called.
 */
#include "game/lobby/store/DialogStatusInfo.h"

#include <algorithm>

#include "game/core/ResourceLobby.h"
#include "game/core/SoundManager.h"
#include "game/data/Data_Goods.h"
#include "game/data/Data_GoodsReward.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/net/APIConnecter.h"
#include "game/state/UserTotemData.h"
#include "game/ui/ModuleText.h"
#include "game/ui/ResourceGainEffect.h"

namespace pomble {
namespace {

using enum RewardType;

constexpr int kLocalRewardReceived = 1006;
constexpr float kFadeTime = 0.1f;
/// What one of the scarcer currencies counts for in flying icons, beside a coin.
constexpr int kScarceWeight = 50;

bool IsTotem(RewardType type) { return type == Totem || type == GradeTotem || type == Gacha || type == GradeTotemSet; }
bool IsMaterial(RewardType type) { return type >= Mat1 && type <= Mat4; }
// Gives 0 for Mat1 up to 3 for Mat4, which relies on the four enum values following one another.
int MaterialIndex(RewardType type) { return static_cast<int>(type) - static_cast<int>(Mat1); }

int MaterialGain(int index) {
  // The cache may be shorter than the list of rows; a material it does not reach counts as 0.
  return index < std::ssize(APIConnecter::cacheGetMatData) ? APIConnecter::cacheGetMatData[index] : 0;
}

int PictureOf(RewardType type) {
  constexpr int kTicketPicture = 1;
  constexpr std::pair<RewardType, int> kPictures[] = {{Coin, 10}, {Gem, 5},   {Mat1, 25},     {Mat2, 24},
                                                      {Mat3, 28}, {Mat4, 33}, {Materials, 26}};
  for (const auto& [kind, picture] : kPictures) {
    if (kind == type) return picture;
  }
  return IsTotem(type) ? kTicketPicture : 0;
}

}  // namespace

POMBLE_COMPONENT(DialogStatusInfo);

void DialogStatusInfo::Bind(Binder& bind) {
  bind.Self(canvasGroup);
  BIND(goStatus, goGoods, goGetMat, txtTitle, txtDesc, txtGoodsTitle, imgGoods, goMatList, txtMatList);
  bind.Click("imgBg", {this, &DialogStatusInfo::BackPress});
  bind.Click("btnOk", {this, &DialogStatusInfo::BackPress});
}

void DialogStatusInfo::SetData(std::string title, std::string desc) {
  // Leaves nothing to deliver, so closing this page only fades it out.
  mRewards.clear();
  goStatus->SetActive(true);
  goGoods->SetActive(false);
  txtTitle->SetText(std::move(title));
  txtDesc->SetText(std::move(desc));
}

void DialogStatusInfo::SetData(const Shared<Data_Goods>& goods) {
  ShowReceipt(goods->AssetID, ModuleText::Get(goods->Name));
  for (const auto& row : Data_GoodsReward::GetData(goods->GoodsID)) AddReward(row->rewardType(), row->MaxCount);
  if (!IsPastTutorial()) SceneLobby::instance->CheckMainScenario();
}

void DialogStatusInfo::SetData(RewardType type, int count) {
  ShowReceipt(PictureOf(type), Format("{0}\n{1}x{2}", ModuleText::GetLocal(kLocalRewardReceived),
                                      ModuleText::GetRewardType(type) + " ", count));
  // Three gems weigh as 150 here, while the title still says 3. Materials get their weight in
  // AddReward and must not be given it twice.
  AddReward(type, type == Gem ? count * kScarceWeight : count);
}

void DialogStatusInfo::ShowReceipt(int pictureID, std::string title) {
  mRewards.clear();
  goStatus->SetActive(false);
  goGoods->SetActive(true);
  SoundManager::instance()->PlaySFX(SFXType::RewardShort);
  imgGoods->sprite = ResourceLobby::GetGoodsSprite(pictureID);
  txtGoodsTitle->SetText(std::move(title));
  goGetMat->SetActive(!APIConnecter::cacheGetMatData.empty());
  for (int i = 0; i < std::ssize(goMatList); ++i) {
    goMatList[i]->SetActive(MaterialGain(i) > 0);
    txtMatList[i]->SetText(std::to_string(MaterialGain(i)));
  }
}

void DialogStatusInfo::AddReward(RewardType type, int count) {
  if (type == Materials) {
    // A bundle is split into its three materials, with the amounts from the cache in place of the
    // count passed in. A cache of 2, 0 and 1 yields values of 100, 0 and 50.
    for (const RewardType part : {Mat1, Mat2, Mat3}) AddReward(part, MaterialGain(MaterialIndex(part)));
  } else {
    mRewards.push_back({type, IsMaterial(type) ? count * kScarceWeight : count});
  }
}

void DialogStatusInfo::UpdateInfo() {
  Tween::KillAll(canvasGroup);
  canvasGroup->alpha = 0;
  Tween::Fade(canvasGroup, 1, kFadeTime);
  SoundManager::instance()->PlaySFX(SFXType::UIMove1);
}

void DialogStatusInfo::BackPress() {
  // A second tap during the fade is ignored; it would deliver the rewards again.
  if (!mClosing.isRunning()) mClosing = StartRoutine(CoClose());
}

Routine DialogStatusInfo::CoClose() {
  // Delivery comes before the fade, while the receipt is still on screen for the icons to start
  // from.
  if (!mRewards.empty()) Deliver();
  SoundManager::instance()->PlaySFX(SFXType::UIMove2);
  Tween::KillAll(canvasGroup);
  co_await Tween::Fade(canvasGroup, 0, kFadeTime);
  Hide();
}

void DialogStatusInfo::Deliver() {
  for (const auto& [type, value] : mRewards) {
    if (type != Coin && type != Gem && !IsMaterial(type)) continue;
    // Materials start from their own label in the list, the other currencies from the panel
    // itself.
    const Node& source = IsMaterial(type) ? txtMatList[MaterialIndex(type)]->node() : node();
    ResourceGainEffect::Show(source.position(), PanelStatus::instance->GetRewardPosition(type), type, value);
  }
  // Totems have no icon to fly and are shown by the lobby instead, once for the whole receipt.
  // Without a cached list it gets an empty one.
  if (std::ranges::any_of(mRewards, IsTotem, &Reward::type)) {
    SceneLobby::instance->ShowGetTotem(UserTotemData::cacheList().value_or(SharedList<UserTotemData>{}));
  } else {
    SoundManager::instance()->PlaySFX(SFXType::GetRewardT);
  }
}

}  // namespace pomble
