/*
 * Works out from the player's data and the server clock how many seconds remain until the coin box
 * is full, the totems are made and the ticket is ready, and schedules a notification for what is
 * still ahead. One table ties each type to its setting, text and formula, so scheduling,
 * cancelling and the switches share the same rows.
 */
#include <algorithm>

#include "game/core/PrefsHelper.h"
#include "game/data/ConfigData.h"
#include "game/data/Data_CoinBox.h"
#include "game/data/Data_Goods.h"
#include "game/data/Data_TotemBox.h"
#include "game/lobby/LobbyUnlocks.h"
#include "game/net/Infra.h"
#include "game/state/ServerClock.h"
#include "game/state/UserInfoData.h"
#include "game/ui/ModuleText.h"
#include "platform/LocalNotifications.h"

namespace pomble {
namespace {

constexpr int kTextTitle = 579;
constexpr int kTextTotemsReady = 580;
constexpr int kTextCoinBoxFull = 581;
constexpr int kTextTicketReady = 657;

// Negative while `time` is still ahead, which SecondsUntilTicket relies on.
int SecondsSince(DateTime time) { return WholeSecondsBetween(time, ServerClock::Now()); }

int SecondsUntilCoinBoxIsFull(const UserInfoData& me) {
  const int rate = ConfigData::GetCoinPerSec(1);
  const auto box = Data_CoinBox::GetData(me.CoinBoxLevel);
  // A rate below 1 has to leave here, as it is the divisor below.
  if (!box || rate < 1 || me.Follower < 1) return 0;
  const int have = ConfigData::GetCoinPerSec(SecondsSince(me.LastGetCoinDate));
  // At 2 coins a second, 40 of 100 coins leave (100 - 40) / 2 = 30 seconds. A full box gives 0,
  // which schedules nothing.
  return have < box->MaxCoin ? (box->MaxCoin - have) / rate : 0;
}

int SecondsUntilTotemsAreMade(const UserInfoData& me) {
  // Without any material nothing is being made, so the box counts as absent.
  const auto box =
      me.TotemBoxMat1 + me.TotemBoxMat2 + me.TotemBoxMat3 != 0 ? Data_TotemBox::GetData(me.TotemBoxID) : nullptr;
  // Each totem takes one CoolTime, and a count below 1 is taken as 1. With a CoolTime of 600, a
  // count of 3 and 700 seconds gone, 1800 - 700 = 1100 seconds remain. The result is negative once
  // they are done.
  return box ? box->CoolTime * std::max(1, me.TotemBoxCount) - SecondsSince(me.TotemBoxCreateDate) : 0;
}

int SecondsUntilTicket(const UserInfoData& me) {
  // DailyTicketDate is the moment the ticket is due, so the negated difference is the time left.
  return Data_Goods::CheckOpenGoods(kDailyGoodsID) ? -SecondsSince(me.DailyTicketDate) : 0;
}

struct Reminder {
  NotiType type;
  /// Stores 0 for enabled.
  PrefsType setting;
  int textKey;
  int (*secondsAhead)(const UserInfoData& me);
};

constexpr Reminder kReminders[]{
    {NotiType::CoinBox, PrefsType::NOTI_COIN, kTextCoinBoxFull, SecondsUntilCoinBoxIsFull},
    {NotiType::TotemBox, PrefsType::NOTI_TOTEM, kTextTotemsReady, SecondsUntilTotemsAreMade},
    {NotiType::DailyTicket, PrefsType::NOTI_TICKET, kTextTicketReady, SecondsUntilTicket}};

// The result of the search is not checked, so every NotiType needs a row in kReminders.
PrefsType SettingOf(NotiType type) { return std::ranges::find(kReminders, type, &Reminder::type)->setting; }

}  // namespace

void Infra::StartNoti() {
  const auto me = UserInfoData::me();
  if (!me) return;
  for (const Reminder& reminder : kReminders) {
    // A disabled reminder gets a delay of 0 and is skipped together with those whose moment has
    // passed.
    const std::chrono::seconds delay(IsNotiEnabled(reminder.type) ? reminder.secondsAhead(*me) : 0);
    if (delay.count() < 1) continue;
    LocalNotifications::Schedule(static_cast<int>(reminder.type), delay, ModuleText::Get(kTextTitle),
                                 ModuleText::Get(reminder.textKey));
  }
}

void Infra::CancelNoti() {
  for (const Reminder& reminder : kReminders) LocalNotifications::Cancel(static_cast<int>(reminder.type));
}

// A setting that was never written reads as 0, so reminders start out enabled.
bool Infra::IsNotiEnabled(NotiType type) { return PrefsHelper::GetInt(SettingOf(type), 0) == 0; }
void Infra::SetNotiEnabled(NotiType type, bool isEnabled) { PrefsHelper::SetInt(SettingOf(type), isEnabled ? 0 : 1); }

}  // namespace pomble
