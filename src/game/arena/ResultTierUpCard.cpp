/*
 * Presents the outcome of a promotion fight: an icon group pops up, a scroll unrolls and its text
 * types itself out. Open has FillWin or FillLoss set icons and texts before the card becomes
 * visible, then staggers the three movements. FillLoss also reaches outside the card and starts
 * the fail effect on the stage's panel. Close reverses the pop and switches the card off.
 */
#include "game/arena/ResultTierUpCard.h"

#include "game/arena/HudMotion.h"
#include "game/arena/PanelStageInterface.h"
#include "game/battle/InDataGhost.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/SceneIngame.h"
#include "game/collection/selection/Leagues.h"
#include "game/core/ResourceCommon.h"
#include "game/data/Data_League.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextPromoted = 697;
constexpr int kTextPromotedDesc = 698;
constexpr int kTextFailed = 699;
constexpr int kTextFailedDesc = 700;
constexpr int kTextAreaWon = 701;
constexpr int kTextAreaWonDesc = 702;

// A win at this tier takes the whole area, so the card names the area instead of a next grade.
constexpr int kLastTier = kLeaguesPerArea - 1;
constexpr float kBeat = 0.4f;
constexpr Vec2 kRolledUp{40, 90};
constexpr Vec2 kUnrolled{930, 90};

/// From 1, as the tier icons count.
int TierOf(const Data_League& league) { return (league.Grade - 1) * kLevelsPerGrade + league.Level; }

}  // namespace

POMBLE_COMPONENT(ResultTierUpCard);

void ResultTierUpCard::Bind(Binder& bind) {
  BIND(rtTierUpDesc, rtTierUpIconGroup, goTierUpWin, goTierUpLose, txtTierUpTitle, txtTierUpDesc);
  BIND(imgTierUpIcon_Before, imgTierUpIcon_After, imgTierUpFailIcon);
}

Routine ResultTierUpCard::Open(Shared<Data_League> league, bool isWin) {
  co_await Seconds(0.15f);
  const auto ghost = IngameEnv::instance->ghostData;
  // There may be no ghost, and then the rival's name is left blank.
  const std::string rival = Format("<color=#961E15>{0}</color>", ghost ? ghost->name : "");
  isWin ? FillWin(*league, rival) : FillLoss(*league, rival);
  goTierUpWin->SetActive(isWin);
  goTierUpLose->SetActive(!isWin);
  SetActive(true);

  // The text is already set but hidden, because the typing below needs its character count.
  txtTierUpDesc->visibleCharacters = 0;
  rtTierUpDesc->SetSizeDelta(kRolledUp);
  rtTierUpDesc->SetScale(0);
  rtTierUpIconGroup->SetScale(0.15f);
  Tween::Scale(rtTierUpIconGroup, 1, kBeat).SetEase(Ease::OutBack);
  co_await Seconds(kBeat * 0.33f);

  PopIn(rtTierUpDesc, kBeat);
  Tween::SizeDelta(rtTierUpDesc, kUnrolled, kBeat).SetEase(Ease::InOutSine);
  co_await Seconds(kBeat * 0.33f);

  // Rounding up shows a character as soon as the count starts on it, so 0.3 already shows the
  // first.
  Tween::Value(txtTierUpDesc, 0, txtTierUpDesc->characterCount(), kBeat,
               [text = txtTierUpDesc](float count) { text->visibleCharacters = CeilToInt(count); });
  // Open returns about 0.13 seconds before the last character: the typing takes 0.4 seconds and
  // this waits 0.27.
  co_await Seconds(kBeat * 0.67f);
}

void ResultTierUpCard::FillWin(const Data_League& league, const std::string& rival) {
  const int tier = TierOf(league);
  imgTierUpIcon_Before->sprite = ResourceCommon::GetTierIconLargeImage(tier);
  imgTierUpIcon_After->sprite = ResourceCommon::GetTierIconLargeImage(tier + 1);
  const bool isLast = tier == kLastTier;
  // The tier counts from 1, so it is also the next league's index from 0. Supposing three levels
  // to a grade, tier 6 leads to grade 6 / 3 + 1 = 3 and level 6 % 3 + 1 = 1.
  const std::string prize = isLast ? ModuleText::GetAreaName(league.AreaID)
                                   : ModuleText::GetLeagueGrade(tier / kLevelsPerGrade + 1, tier % kLevelsPerGrade + 1);
  ModuleText::Set(txtTierUpTitle, isLast ? kTextAreaWon : kTextPromoted);
  txtTierUpDesc->SetText(ModuleText::GetFormat(isLast ? kTextAreaWonDesc : kTextPromotedDesc, rival,
                                               Format("<color=#FEDE1D>{0}</color>", prize)));
}

void ResultTierUpCard::FillLoss(const Data_League& league, const std::string& rival) {
  imgTierUpFailIcon->sprite = ResourceCommon::GetTierIconLargeImage(TierOf(league));
  ModuleText::Set(txtTierUpTitle, kTextFailed);
  txtTierUpDesc->SetText(ModuleText::GetFormat(kTextFailedDesc, rival));
  SceneIngame::instance->panelStageInterface->ShowFailEffect();
}

Routine ResultTierUpCard::Close() {
  PopOut(rtTierUpIconGroup, kBeat / 2);
  PopOut(rtTierUpDesc, kBeat / 2);
  // Waits twice as long as the pops take, which leaves a short pause before whatever comes next.
  co_await Seconds(kBeat);
  SetActive(false);
}

}  // namespace pomble
