/*
 * Maps ranks and grades to the PvP scene's sprites and text colours. Ranks are clamped to the four
 * frames, so sprite and colour of a rank agree. Tier grades are used as they are, and tribe and
 * fighter grades are only raised to at least 1.
 */
#include "game/core/ResourcePvP.h"

#include <algorithm>
#include <array>

namespace pomble {
namespace {

/// Gold, silver, bronze, and everyone else.
constexpr std::array kRankColors{Color::Rgb(0xffe27a), Color::Rgb(0xe8f1f7), Color::Rgb(0xffb784),
                                 Color::Rgb(0xfff8e7)};
/// Wood, stone, jade, gold, crystal, legend.
constexpr std::array kTierColors{Color::Rgb(0xf0c08a), Color::Rgb(0xdcdfe2), Color::Rgb(0x8af0c0),
                                 Color::Rgb(0xffd94f), Color::Rgb(0x9fe3ff), Color::Rgb(0xf2a8ff)};

// Rank 2 gives frame 2, rank 50 gives 4, and a rank of 0 gives 1. The result counts from 1, so an
// index into kRankColors needs 1 less.
int FrameOfRank(int rank) { return Clamp(rank, 1, static_cast<int>(kRankColors.size())); }

}  // namespace

Sprite ResourcePvP::GetRankframeSprite(int rank) { return Sprite::Get(Format("pvp/rankframe/{0}", FrameOfRank(rank))); }

Color ResourcePvP::GetRankTextColor(int rank) { return kRankColors.at(FrameOfRank(rank) - 1); }

Sprite ResourcePvP::GetTierFrameSprite(int grade) { return Sprite::Get(Format("pvp/tierframe/{0}", grade)); }

// The grade must lie within 1 to 6; for any other, at() throws std::out_of_range.
Color ResourcePvP::GetTierTextColor(int grade) { return kTierColors.at(grade - 1); }

// A grade of 0 or less takes the first card. There is no upper limit here.
Sprite ResourcePvP::GetTribeFrameSprite(int grade) {
  return Sprite::Get(Format("ui/kit/card_{0}", std::max(grade, 1)));
}

Sprite ResourcePvP::GetFighterGradeIconSprite(int grade) {
  return Sprite::Get(Format("pvp/grade/{0}", std::max(grade, 1)));
}

}  // namespace pomble
