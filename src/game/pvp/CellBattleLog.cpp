/*
 * Turns one stored fight into a row of texts. DisplayItem sets colour and outline for a win and a
 * loss alike, so a cell used again for another fight keeps nothing of the last.
 */
#include "game/pvp/CellBattleLog.h"

#include "game/net/APIConnecter.h"
#include "game/pvp/PvPTexts.h"
#include "game/state/UserPvPResultData.h"
#include "game/ui/ModuleText.h"

namespace pomble {
namespace {

constexpr int kTextWon = 734;
constexpr int kTextLost = 735;
constexpr int kResultWon = 0;
constexpr Color kGain = Color::Rgb(0x8ed931);
constexpr Color kLoss = Color::Rgb(0xaa3443);
constexpr Color kInk = Color::Rgb(0x2d1a14);

}  // namespace

POMBLE_COMPONENT(CellBattleLog);

void CellBattleLog::Bind(Binder& bind) {
  PlayerCell::Bind(bind);
  BIND(txtDesc, txtTrophy, txtTime);
}

void CellBattleLog::DisplayItem(const Shared<UserPvPResultData>& data) {
  mUid = data->EnemyUserID;
  // Every result other than 0 is shown as a loss.
  const bool isWon = data->BattleResult == kResultWon;
  const std::string enemy = Format("<color=#e0ddd0>{0}</color>", Text::Literal(data->EnemyName));
  txtDesc->SetText(ModuleText::GetFormat(isWon ? kTextWon : kTextLost, enemy));
  // Only a win gets a sign added: 12 reads "+12", while a loss of -8 already brings its own minus.
  txtTrophy->SetText(Format(isWon ? "+{0}" : "{0}", data->ChangeTrophy));
  txtTrophy->color = isWon ? kGain : kLoss;
  txtTrophy->outline = isWon ? kInk : kClear;
  txtTime->SetText(AgeText(WholeSecondsBetween(data->BattleDate, APIConnecter::serverTime())));
}

}  // namespace pomble
