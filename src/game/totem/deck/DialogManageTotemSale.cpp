/*
 * Runs the selling side of the totem dialog. The first press of the sell button enters sell mode,
 * and a later press asks for confirmation once something is selected. A yes sends the selected ids
 * to the server. The reply callback shows the coins gained, refreshes the slots and returns to
 * default mode, which empties the selection again.
 */
#include <map>

#include "game/core/DialogScenario.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_Totem.h"
#include "game/data/Data_TotemPrice.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/lobby/PanelStatus.h"
#include "game/net/APIConnecter.h"
#include "game/state/UserInfoData.h"
#include "game/totem/Feedback.h"
#include "game/totem/deck/DialogManageTotem.h"
#include "game/totem/deck/ItemTotemInven.h"
#include "game/ui/DialogCommon.h"
#include "game/ui/ModuleLoading.h"
#include "game/ui/ModuleText.h"
#include "game/ui/ResourceGainEffect.h"

namespace pomble {
namespace {

constexpr int kTextSellQuestion = 159;
constexpr int kTextSellLine = 620;
constexpr int kTextNothingSelected = 621;

}  // namespace

// Each totem's price comes from the row of its level, read at its grade. An empty selection gives
// 0.
int DialogManageTotem::sellPrice() const {
  int price = 0;
  for (const auto& totem : mSelectTotemDataList.totems()) {
    price += Data_TotemPrice::GetData(totem->Level)->GetSellPrice(totem->totemData()->Grade);
  }
  return price;
}

void DialogManageTotem::SetManageMode(TotemManageMode mode) {
  mManageMode = mode;
  // Emptied on entering and on leaving, so ids picked for one sale cannot carry over into the
  // next.
  mSelectTotemDataList.Clear();
  itemTotemInven->ChangeInvenMode(mode == TotemManageMode::Sell);
  if (mode == TotemManageMode::Sell) {
    selectedTotemData = nullptr;
    itemTotemInven->ChangeFilter(TotemType::None);
  }
  ShowInfo();
}

void DialogManageTotem::OnClickSell() {
  // Before the tutorial is over, a press starts the selling scenario and leaves the mode as it is.
  if (!IsPastTutorial()) {
    DialogScenario::instance()->StartScenario(OtherScenarioType::TOTEM_SELL);
    return Feedback::Sound(SFXType::UIBtnDisable2);
  }
  if (mManageMode == TotemManageMode::Default) return SetManageMode(TotemManageMode::Sell);
  if (mSelectTotemDataList.isEmpty()) return Feedback::Refuse(kTextNothingSelected, SFXType::UIBtnDisable2);
  Feedback::Sound(SFXType::Touch);
  DialogCommon::instance()->Yes("", {this, &DialogManageTotem::SellTotem}).No().Open(SaleQuestion());
}

void DialogManageTotem::OnClickCancel() {
  if (mManageMode == TotemManageMode::Sell) BackPress();
  Feedback::Sound(SFXType::Touch);
}

std::string DialogManageTotem::SaleQuestion() const {
  // The map is sorted by key, so lines come in ascending grade. Grades 3, 1, 3 give one line for
  // grade 1 with count 1, then one for grade 3 with count 2.
  std::map<int, int> countByGrade;
  for (const auto& totem : mSelectTotemDataList.totems()) ++countByGrade[totem->totemData()->Grade];
  std::string question;
  for (const auto& [grade, count] : countByGrade) {
    question += ModuleText::GetFormat(kTextSellLine, count, ConfigData::GetTotemGradeColorStr(grade),
                                      ModuleText::GetTotemGrade(grade));
  }
  return question + ModuleText::GetFormat(kTextSellQuestion, sellPrice());
}

void DialogManageTotem::SellTotem() {
  // The balance is copied before the request goes out, and the callback shows the difference: 500
  // before and 620 after gives 120.
  const auto onSold = Guarded([this, coinsBefore = UserInfoData::me()->Coin] {
    ResourceGainEffect::Show(itemTotemInven->node().position(),
                             PanelStatus::instance->GetRewardPosition(RewardType::Coin), RewardType::Coin,
                             UserInfoData::me()->Coin - coinsBefore);
    Feedback::Sound(SFXType::GetRewardM);
    // SetManageMode clears this pointer only when entering sell mode, so on the way out it has to
    // be done here.
    selectedTotemData = nullptr;
    UpdateTotemSlot();
    SetManageMode(TotemManageMode::Default);
  });
  APIConnecter::SellTotem(mSelectTotemDataList.ids(), WhileBusy(onSold));
}

}  // namespace pomble
