/*
 * Fills one row of the title list, comparing the player's level with the row's to choose between
 * the real title and question marks.
 */
#include "game/pvp/CellTitle.h"

#include "game/data/Data_UserLevel.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr Color kUnreached = Color::Rgb(0x5a584b);

}  // namespace

POMBLE_COMPONENT(CellTitle);

void CellTitle::DisplayItem(const Shared<Data_UserLevel>& data) {
  const bool isReached = UserInfoData::me()->Level >= data->Level;
  txtUserTitle->SetText(Format("ㆍ{0}", isReached ? ModuleText::Get(data->Title) : "???"));
  // The count is shown even for a hidden title: a total of 300 with a need of 100 gives 200.
  txtFollower->SetText(std::to_string(data->TotalFollower - data->NeedFollower));
  txtUserTitle->color = txtFollower->color = isReached ? kWhite : kUnreached;
  imgPlate->SetActive(isReached);
}

}  // namespace pomble
