/*
 * Turns three material sliders and a box count into a quote for a batch of totem boxes, and shows
 * it. A new count goes to ResetAll, which empties and refits the sliders; a moved slider goes to
 * OnChangeMat, which keeps the recipe within one box's capacity. Both end in UpdateGauge, which
 * asks QuoteTotemBox once and hands the result to the Show methods, so that chances, fill, time
 * and price agree. The sliders hold amounts for one box, and the count is multiplied in where a
 * total is needed.
 */
#include "game/totem/smith/ItemSmithTotemCreate.h"

#include "game/data/ConfigData.h"
#include "game/data/DataManager.h"
#include "game/data/Data_TotemBox.h"
#include "game/lobby/PanelStatus.h"
#include "game/state/UserInfoData.h"
#include "game/totem/Feedback.h"
#include "game/totem/smith/ItemMat.h"
#include "game/totem/smith/ItemTotemBoxCountButton.h"
#include "game/totem/smith/SmithJob.h"
#include "game/totem/smith/TotemShares.h"
#include "game/ui/UIProgressBar.h"
#include "model/rules/Prices.h"

namespace pomble {
namespace {

constexpr Vec2 kGaugeSize{360, 40};
constexpr float kAbsentGradeAlpha = 0.3f;
// In the order of matList: the index of a type here is the index of its slider.
constexpr std::array kMaterials{RewardType::Mat1, RewardType::Mat2, RewardType::Mat3};

Shared<Data_TotemBox> LevelRow() { return Data_TotemBox::GetDataByTotalMat(UserInfoData::me()->TotemTotalMat); }

/// The most that the smith can put into one box.
int Capacity() { return LevelRow()->MinMat; }

// Width follows the level's share of all rows, capped at the full gauge. If there were 8 rows,
// level 2 would give 360 * 2 / 8 = 90.
Vec2 GaugeSizeAt(float level) {
  return {kGaugeSize.x * Clamp01(level / static_cast<float>(Data_TotemBox::totemCount())), kGaugeSize.y};
}

}  // namespace

POMBLE_COMPONENT(ItemSmithTotemCreate);

void ItemSmithTotemCreate::Bind(Binder& bind) {
  BIND(matList, itemCountButton, shares, tierGroup, txtTierProbList, rtTotalFill, rtTotalBlock);
  BIND(txtTotalMat, txtCooltime, txtCoinPrice, btnCreate);
  for (const auto& slider : matList) slider->OnChangeCallback = {this, &ItemSmithTotemCreate::OnChangeMat};
  itemCountButton->OnChangeCount = {this, &ItemSmithTotemCreate::ResetAll};
}

int ItemSmithTotemCreate::GetCurrentTotalMatCount(bool isMultiple) const {
  int sum = 0;
  for (const auto& slider : matList) sum += slider->curCount;
  return isMultiple ? sum * itemCountButton->Count() : sum;
}

int ItemSmithTotemCreate::GetCurrentMatCount(RewardType type) const {
  const auto material = std::ranges::find(kMaterials, type);
  if (material == kMaterials.end()) return -1;
  return matList.at(material - kMaterials.begin())->curCount * itemCountButton->Count();
}

void ItemSmithTotemCreate::ResetAll() {
  rtTotalBlock->SetSize(GaugeSizeAt(static_cast<float>(LevelRow()->BoxLevel)));
  const int count = itemCountButton->Count();
  for (size_t i = 0; i < kMaterials.size(); ++i) {
    const int owned = UserInfoData::me()->GetUserDataByRewardType(kMaterials[i]);
    // The division rounds down, so that all the boxes together never take more than the player
    // owns: 10 owned for 3 boxes allows 3 each, 9 in all. This caps each slider alone; OnChangeMat
    // caps their sum.
    matList.at(i)->SetData(std::min(owned / count, Capacity()), count);
  }
  PanelStatus::instance->UpdateInfo(true);
  UpdateGauge();
}

void ItemSmithTotemCreate::OnChangeMat(ItemMat& item) {
  // Room is what the other two sliders leave free. With a capacity of 100, the others at 70 and
  // this one moved to 50, it is 100 - (120 - 50) = 30, and the slider is cut back to 30.
  const int room = Capacity() - (GetCurrentTotalMatCount(false) - item.curCount);
  item.curCount = std::min(item.curCount, room);
  item.progress->limitCount = room;
  item.UpdateInfo(itemCountButton->Count());
  UpdateGauge();
}

void ItemSmithTotemCreate::UpdateGauge() {
  const int count = itemCountButton->Count();
  const int sum = GetCurrentTotalMatCount(false);
  const TotemBoxQuote quote = QuoteTotemBox(DataManager::tables(), sum, count);
  shares->SetData({matList[0]->curCount, matList[1]->curCount, matList[2]->curCount});
  ShowChances(quote);
  ShowFill(quote);
  ShowCooltime(quote);
  // Must be stored before UpdateInfo, which shows this price and compares it with the player's
  // coins.
  mPrice = quote.price;
  UpdateInfo();
  OnUpdateGuage(sum * count);

  std::string total = Format("{0:D}/{1:D}", sum * count, Capacity() * count);
  // Compared before the new text is set, so that the sound plays only when the shown total
  // changes.
  if (total != txtTotalMat->text()) Feedback::Sound(SFXType::Scroll, 0.5f);
  txtTotalMat->SetText(std::move(total));
}

void ItemSmithTotemCreate::ShowChances(const TotemBoxQuote& quote) {
  for (size_t grade = 0; grade < quote.chances.size(); ++grade) {
    txtTierProbList.at(grade)->SetText(Format("{0:F0}%", quote.chances[grade] * 100));
    tierGroup.at(grade)->alpha = quote.chances[grade] > 0 ? 1 : kAbsentGradeAlpha;
  }
}

void ItemSmithTotemCreate::ShowFill(const TotemBoxQuote& quote) {
  // Below the first level the fill is the sum's share of the first row's MinMat: 30 of 40 would
  // fill three quarters of a level.
  const float towardsFirst =
      static_cast<float>(GetCurrentTotalMatCount(false)) / static_cast<float>(Data_TotemBox::min()->MinMat);
  const float level = quote.level == 0 ? towardsFirst : static_cast<float>(quote.level) + quote.progress;
  Tween::KillAll(rtTotalFill);
  Tween::SizeDelta(rtTotalFill, GaugeSizeAt(level), 0.15f).SetEase(Ease::OutCirc);
}

void ItemSmithTotemCreate::ShowCooltime(const TotemBoxQuote& quote) {
  const auto timeOf = [this](int boxLevel) {
    // The clamp keeps the lookup on existing rows: 0 reads row 1, and one past the top level reads
    // the last row again.
    const auto row = Data_TotemBox::GetData(Clamp(boxLevel, 1, Data_TotemBox::max()->BoxLevel));
    return SmithJob::HoursMinutesText(row->CoolTime * itemCountButton->Count());
  };
  txtCooltime->SetText(Format("{0} ~ {1}", timeOf(quote.boxID), timeOf(quote.level + 1)));
}

void ItemSmithTotemCreate::UpdateInfo() {
  const bool isEnough = GetCurrentTotalMatCount(false) >= Data_TotemBox::min()->MinMat;
  txtCoinPrice->SetText(Format("{0}", mPrice));
  Feedback::SetUsable(btnCreate, ConfigData::GetButtonColor(ButtonColor::Purple),
                      isEnough && UserInfoData::me()->Coin >= mPrice);
}

}  // namespace pomble
