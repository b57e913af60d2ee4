/*
 * Introduces the winner of a match in three overlapping steps: title, player, then comment. Fill
 * chooses whose data to show and returns the floor count, from which Open works out how far to
 * spread title and player. Open and Close are routines, and the card remains active between them.
 */
#include "game/arena/ResultCommentCard.h"

#include "game/arena/HudMotion.h"
#include "game/arena/ItemIngamePlayerGroup.h"
#include "game/pvp/InDataUserInfoSet.h"
#include "game/state/UserInfoData.h"
#include "game/state/UserPvPData.h"
#include "game/state/UserTotemDeckData.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextWinnerSays = 774;
constexpr float kBeat = 0.4f;
// The title's scale for a pole of one floor and of five. Three floors give a tallness of (3 - 1) *
// 0.25 = 0.5, so a scale of 1.125 by 1.35.
constexpr Vec2 kTitleScale{1.25f, 1.5f};
constexpr Vec2 kTallTitleScale{1.0f, 1.2f};

}  // namespace

POMBLE_COMPONENT(ResultCommentCard);

void ResultCommentCard::Bind(Binder& bind) {
  BIND(itemIngamePlayerGroup, rtPvPWinnerTitle, rtCommentGroup, imgCommentLight, txtComment, txtCommentDesc);
}

// After a loss the winner is the opponent, so name, comment and deck come from the cached opponent
// instead of the player's own data.
int ResultCommentCard::Fill(bool isWin) {
  const auto me = UserInfoData::me();
  const auto& opponent = InDataUserInfoSet::Cache();
  if (isWin) {
    itemIngamePlayerGroup->SetProfile(*me, *UserPvPData::me(), true);
  } else {
    itemIngamePlayerGroup->SetProfile(opponent, true);
  }
  const std::string name = Format("<color=#FEDE1D>{0}</color>", Text::Literal(isWin ? me->Name : opponent.name));
  txtCommentDesc->SetText(ModuleText::GetFormat(kTextWinnerSays, name));
  txtComment->SetText(isWin ? me->Comment : opponent.comment);
  return (isWin ? UserTotemDeckData::GetData(DeckType::Me) : opponent.totemDeckData)->GetFloorCount();
}

Routine ResultCommentCard::Open(bool isWin) {
  co_await Seconds(0.15f);
  // A taller pole pushes the title up and the player down.
  const float tallness = (Fill(isWin) - 1) * 0.25f;
  // There is no wait between here and the first tween, so the card is not seen with the end values
  // of an earlier showing.
  SetActive(true);
  imgCommentLight->SetAlpha(0);
  itemIngamePlayerGroup->node().SetScale(0);
  rtCommentGroup->SetScale(0);
  rtPvPWinnerTitle->SetScale(0);
  rtPvPWinnerTitle->SetAnchoredPosition({0, 150});
  // Over the tallest pole the title shrinks, so that its plumes stay on screen.
  Tween::Scale(rtPvPWinnerTitle, Lerp(kTitleScale, kTallTitleScale, tallness), kBeat).SetEase(Ease::OutBack);
  // With one floor the title stays at its starting height of 150; with three it rises to 195, and
  // the player below goes to 82.5.
  Tween::AnchorPosY(rtPvPWinnerTitle, Lerp(150.0f, 240.0f, tallness), kBeat).SetEase(Ease::OutBack);
  co_await Seconds(kBeat * 0.15f);

  Tween::Fade(imgCommentLight, 1, kBeat);
  PopIn(itemIngamePlayerGroup, kBeat);
  Tween::AnchorPosY(itemIngamePlayerGroup, Lerp(120.0f, 45.0f, tallness), kBeat).SetEase(Ease::OutBack);
  co_await Seconds(kBeat * 0.15f);
  // The comment starts last and runs as long as the others, so awaiting it alone covers them too.
  co_await PopIn(rtCommentGroup, kBeat);
}

Routine ResultCommentCard::Close() {
  Tween::Fade(imgCommentLight, 0, kBeat / 2);
  PopOut(itemIngamePlayerGroup, kBeat / 2);
  PopOut(rtPvPWinnerTitle, kBeat / 2);
  co_await PopOut(rtCommentGroup, kBeat / 2);
  SetActive(false);
}

}  // namespace pomble
