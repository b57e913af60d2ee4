/*
 * Fills one row of a ranking and picks its look from the player's rank, identity and place in the
 * list. The values are copied first, then the frame, text position and background follow from
 * them.
 */
#include "game/pvp/CellRank.h"

#include "game/core/ResourceCommon.h"
#include "game/core/ResourcePvP.h"
#include "game/net/APIConnecter.h"

namespace pomble {
namespace {

constexpr float kRankedShift = 22;
constexpr Color kOwnRow{0.31f, 0.64f, 0.26f, 0.4f};
constexpr Color kEvenRow{0, 0, 0, 0.1f};

}  // namespace

POMBLE_COMPONENT(CellRank);

void CellRank::Bind(Binder& bind) {
  PlayerCell::Bind(bind);
  BIND(txtRank, txtTrophy, txtLevel, txtName, imgBg, imgRankFrame, imgTier, rtText);
}

void CellRank::DisplayItem(const RankData& data) {
  mUid = data.uid;
  txtRank->SetText(std::to_string(data.rank));
  txtTrophy->SetText(std::to_string(data.trophy));
  txtLevel->SetText(std::to_string(data.level));
  txtName->SetText(data.name);
  imgTier->sprite = ResourceCommon::GetPvPTierIconImage(data.tier);

  // A rank of 0 or less means unranked: the frame is hidden and the text sits at 0 instead of 22.
  const bool isRanked = data.rank > 0;
  imgRankFrame->SetActive(isRanked);
  imgRankFrame->sprite = ResourcePvP::GetRankframeSprite(data.rank);
  txtRank->color = ResourcePvP::GetRankTextColor(data.rank);
  rtText->SetAnchoredX(isRanked ? kRankedShift : 0);
  // The player's own row wins over the stripes; otherwise cells 0, 2, 4 are shaded and odd ones
  // stay clear.
  imgBg->color = data.uid == APIConnecter::uid ? kOwnRow : data.cellNum % 2 == 0 ? kEvenRow : kClear;
}

}  // namespace pomble
