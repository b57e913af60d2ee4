/*
 * Fills the stands and lets the audience react to the fight. Load seats the spectators and splits
 * them by index into normal throwers, bad throwers, extras and the rest; Update then runs them
 * frame by frame. Deaths arrive through OnMsg, which starts the routines for coins and for the
 * verdict, while a separate endless routine throws items. StopGimmickProcess ends the throwing and
 * makes OnMsg ignore further deaths.
 */
#include "game/arena/CrowdController.h"

#include "game/arena/CrowdTalkBox.h"
#include "game/arena/UnitCrowd.h"
#include "game/arena/scenery/ArenaBase.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/ResourceIngame.h"
#include "game/battle/RoleManager.h"
#include "game/battle/Stage.h"
#include "game/battle/UnitFighter.h"
#include "game/core/DialogScenario.h"
#include "game/core/SUtil.h"
#include "game/core/ScenarioManager.h"
#include "game/core/TimeScaleManager.h"
#include "game/data/ConfigData.h"
#include "game/data/ConfigItem.h"
#include "game/data/DataManager.h"
#include "game/data/Data_Config.h"
#include "game/data/Data_Crowd.h"
#include "game/data/Data_League.h"
#include "game/data/Data_PvPTier.h"
#include "game/state/UserItemData.h"
#include "model/rules/Prices.h"

namespace pomble {
namespace {

constexpr int kMaxCrowd = 90;
constexpr int kSeatsPerLine = 30;
constexpr float kSeatWidth = 0.55f;
constexpr float kPvPGap = 2.5f;
constexpr int kLastLeagueStage = 3;
constexpr int kEnemyLook = 0;
/// Half the width of the ground on which things land when they are aimed at nobody.
constexpr float kRandomRange = 3;
constexpr float kBalloonInterval = 0.02f;

Ref<CrowdTalkBox> TakeTalkBox() {
  return ResourceIngame::Get<CrowdTalkBox>(ResourceIngame::instance->trnCrowdTalkBoxParent);
}

// Rounds down but gives at least one spectator: of 40, a weight of 0.1 makes 4 and a weight of
// 0.01 still makes 1.
int ShareOf(int crowdCount, ConfigType weight) {
  return static_cast<int>(Clamp<float>(Data_Config::GetData(weight) * crowdCount, 1, crowdCount));
}

/// Bad spectators throw good things at the player's enemies, and bad things at the player's fighter.
float TargetX(int itemID, CrowdGimmickType crowdType) {
  const auto& env = *IngameEnv::instance;
  if (crowdType == CrowdGimmickType::Bad) {
    if (!ConfigItem::goodItemSet.contains(itemID)) return env.selectFighter->position().x;
    for (const auto& fighter : env.livingFighters()) {
      if (fighter != env.selectFighter) return fighter->position().x;
    }
  } else if (crowdType != CrowdGimmickType::Normal) {
    return 0;
  }
  return Random::Range(-kRandomRange, kRandomRange);
}

// The ground stops only after the 0.3 seconds of lead-in and starts again in the scenario's
// callback. Talk boxes do not age while it is stopped, so the coins being explained cannot run
// out.
Routine TeachCoinBalloons() {
  ScenarioManager::instance()->SetEnd(0.3f).SetBlock(true);
  co_await Seconds(0.3f);
  TimeScaleManager::isStopGround = true;
  ScenarioManager::instance()->SetEnd(0.3f).SetBlock(false);
  DialogScenario::instance()->StartScenario(OtherScenarioType::GET_COIN_0,
                                            [] { TimeScaleManager::isStopGround = false; });
}

}  // namespace

POMBLE_COMPONENT(CrowdController);

void CrowdController::OnCreate() { instance = this; }

std::vector<CrowdController::Seat> CrowdController::SeatsOn(const std::vector<float>& lines, bool isPvP) {
  std::vector<Seat> seats;
  for (int line = 0; line < std::ssize(lines); ++line) {
    // Odd lines start 0.25 further left, about half a seat, so that spectators stand in the gaps
    // of the neighbouring line.
    const float firstX = line % 2 == 1 ? -8 : -7.75f;
    for (int i = 0; i < kSeatsPerLine; ++i) {
      const float x = firstX + kSeatWidth * i;
      if (!isPvP || std::abs(x) >= kPvPGap) seats.push_back({{x, lines[line]}, -0.002f * (line + 1)});
    }
  }
  return seats;
}

void CrowdController::Load(int crowdCount) {
  const auto stage = GameManager::currentStage;
  const auto arena = IngameEnv::instance->arena;
  node().SetParent(arena->crowdParent);
  node().SetLocalPosition({});
  node().SetLocalZ(0);
  RoleManager::AddUnit(MsgType::Dead, this);

  auto seats = SeatsOn(arena->crowdLineList, IsPvPStage());
  // Seats are indexed by spectator later, so the count must not exceed them: 120 asked for on two
  // full lines of 30 gives 60.
  const int count = std::min({crowdCount, kMaxCrowd, static_cast<int>(seats.size())});
  for (int i = 0; i < count; ++i) mCrowdList.push_back(ResourceIngame::Get<UnitCrowd>(node()));

  mTalkBoxCoin = IsPvPStage() ? CoinsPerBalloon(*stage->pvpTierData())
                              : CoinsPerBalloon(DataManager::tables(), *stage->leagueData());
  // Elsewhere data stays null, which leaves the crowd without throwers and without items.
  if (stage->StageID <= kLastLeagueStage && stage->leagueStatus() <= LeagueStatus::TierUp)
    data = Data_Crowd::GetGimmick(stage->LeagueID);
  LoadItems();
  // The routine reads data without a check; a filled mItemDic proves that it is set.
  if (!mItemDic.empty()) gimmickProcess = StartRoutine(CoGimmickProcess());

  // SeatCrowd deals out roles in index order, so the shuffle is what scatters them over the
  // stands.
  SUtil::Randomize(seats);
  SeatCrowd(seats);
}

// Cuts the list into consecutive ranges: normal throwers up to normalEnd, bad ones up to badEnd,
// extra looks up to extraEnd, then plain spectators. With 60 members, both shares at 6 and a roll
// of 3, these are 0..5, 6..11, 12..14 and 15..59. There must be a seat for each member.
void CrowdController::SeatCrowd(const std::vector<Seat>& seats) {
  const int count = static_cast<int>(mCrowdList.size());
  const bool hasNormal = data && data->GetCrowdType() != CrowdGimmickType::Bad;
  const bool hasBad = data && data->GetCrowdType() != CrowdGimmickType::Normal;
  const int normalEnd = hasNormal ? ShareOf(count, ConfigType::CROWD_POMBLE_WEIGHT_NORMAL) : 0;
  const int badEnd = normalEnd + (hasBad ? ShareOf(count, ConfigType::CROWD_POMBLE_WEIGHT_BAD) : 0);

  const auto& looks =
      ConfigData::extraCrowdSet.at(static_cast<CrowdExtraType>(IsPvPStage() ? 0 : GameManager::currentStage->AreaID));
  const int lookCount = static_cast<int>(looks.size());
  const int extraEnd = badEnd + Clamp(Random::Range(0, lookCount), 0, count - 2);
  const int firstLook = Random::Range(0, lookCount);

  for (int k = 0; k < count; ++k) {
    const auto& member = mCrowdList[k];
    if (k < normalEnd) {
      mItemCrowdList.push_back(member);
    } else if (k < badEnd) {
      member->SetExtraLook(kEnemyLook);
      mBadCrowdList.push_back(member);
    } else if (k < extraEnd) {
      // There are no more extras than looks, so stepping on from a random first look and wrapping
      // round uses no entry twice. With 5 looks and firstLook 4, members 12 to 14 take entries 1
      // to 3.
      member->SetExtraLook(looks[(k + firstLook) % lookCount]);
    }
    member->SetActive(true);
    member->SetRole(k >= normalEnd && k < std::max(badEnd, extraEnd) ? CrowdRole::Extra : CrowdRole::Idle,
                    seats[k].position, seats[k].z);
  }
}

void CrowdController::Update() {
  // The crowd holds still with the rest of a paused world.
  if (Time::delta() == 0) return;
  for (const auto& member : mCrowdList) {
    member->Process();
    if (loudWeight > Random::visual().Value()) member->Jump(Random::visual().Range(0.1f, 0.2f), false);
  }
}

std::vector<Ref<UnitCrowd>> CrowdController::PickCrowd(int count) {
  // Shuffling the whole list and taking its head picks nobody twice. The list's order carries no
  // meaning once SeatCrowd is done, and the result is a copy, so routines may hold it across waits
  // while others shuffle again.
  SUtil::Randomize(mCrowdList);
  return {mCrowdList.begin(), mCrowdList.begin() + std::clamp<ptrdiff_t>(count, 0, std::ssize(mCrowdList))};
}

// Throwing.

void CrowdController::LoadItems() {
  if (!data) return;
  const std::array drops{
      std::pair{data->DropItemID1, data->DropItemLevel1}, std::pair{data->DropItemID2, data->DropItemLevel2},
      std::pair{data->DropItemID3, data->DropItemLevel3}, std::pair{data->DropItemID4, data->DropItemLevel4},
      std::pair{data->DropItemID5, data->DropItemLevel5}};
  for (size_t column = 0; column < drops.size(); ++column) {
    const auto [id, level] = drops[column];
    // An ID of 0 marks an empty column, and a repeated ID keeps the level of its first column: 7,
    // 0, 7, 9, 0 fills records 0 and 3.
    if (id == 0 || mItemDic.contains(id)) continue;
    const auto& record = GameManager::crowdSlotList.at(column);
    record->ItemID = id;
    record->Level = level;
    record->isPlayer = false;
    mItemDic.emplace(id, record);
  }
}

Ref<UnitCrowd> CrowdController::GetUnitcrowd(CrowdGimmickType type) const {
  const auto& others = type == CrowdGimmickType::Normal ? mItemCrowdList : mCrowdList;
  const auto& members = type == CrowdGimmickType::Bad ? mBadCrowdList : others;
  return members.empty() ? nullptr : SUtil::RandomPick(members);
}

Routine CrowdController::CoGimmickProcess() {
  const float showTime = Data_Config::GetData(ConfigType::CROWD_SHOW_CURRENT_ITEM);
  const int maxItems = Data_Config::GetInt(ConfigType::CROWD_MAX_ITEM_DROP);
  // Rolled once, so the pause stays the same for as long as the routine runs.
  const float coolTime = Random::Range(data->MinCoolTime, data->MaxCoolTime);
  while (true) {
    co_await Seconds(coolTime);
    const auto env = IngameEnv::instance;
    if (env->gameState != GameState::Play || std::ssize(env->unitItemList) > maxItems) continue;
    const int id = data->GetItemID();
    if (!mItemDic.contains(id)) {
      Log::Debug("관객 아이템 ID:{0}가 없습니다", id);
      continue;
    }
    CrowdGimmickType type = data->GetCrowdType();
    // Settled once, so that the thrower and the target follow from the same type.
    if (type == CrowdGimmickType::All)
      type = Random::Range(0, 2) == 0 ? CrowdGimmickType::Normal : CrowdGimmickType::Bad;
    const auto thrower = GetUnitcrowd(type);
    if (!thrower) continue;

    thrower->Jump(0.2f, false);
    TakeTalkBox()->ShowItem(thrower, id, showTime);
    co_await Seconds(showTime);
    thrower->Jump(0.55f, false);
    // The item leaves 0.05 seconds into the higher jump, not at the moment of take-off.
    co_await Seconds(0.05f);
    DropItem(*thrower, mItemDic.at(id), type);
  }
}

void CrowdController::DropItem(const UnitCrowd& unit, const Shared<UserItemData>& itemData,
                               CrowdGimmickType crowdType) {
  RoleManager::CrowdDropItem(itemData, unit.node().position() + Vec2{0, 0.75f},
                             {TargetX(itemData->ItemID, crowdType), 0});
}

// Reactions.

void CrowdController::OnMsg(const Msg& msg) {
  const auto& env = *IngameEnv::instance;
  // The fighters may brawl on behind the result, after a give-up or among those left standing. The crowd has given
  // its verdict by then, and coins taken now would come after the battle's report.
  if (mHasResult) return;
  const bool isStanding = env.selectFighter->isAlive();
  Surprise(1);
  // A last kill starts both routines. If the player's fighter is dead too, the verdict is hate and
  // no coins are paid.
  if (env.IsEndGame()) StartRoutine(ShowVerdict(isStanding));
  if (isStanding && msg.sender == env.selectFighter) StartRoutine(ShowReward());
}

void CrowdController::Surprise(float percent) {
  for (const auto& member : PickCrowd(FloorToInt(mCrowdList.size() * percent))) member->Surprise();
}

Routine CrowdController::ShowVerdict(bool isLike) {
  co_await Seconds(0.5f);
  // A PvP tier need not have a league of the same number.
  const auto league = Data_League::GetData(GameManager::currentStage->LeagueID);
  // If the state has not reached End after the half second, the crowd stays silent.
  if (IngameEnv::instance->gameState != GameState::End || !league) co_return;
  // One balloon for each follower won or lost, up to the size of the crowd: 120 followers and 60
  // spectators make 60 balloons, spread over 1.2 seconds.
  const auto members = PickCrowd(isLike ? league->GetWinReward(0) : league->LosePenalty);
  for (const auto& member : members) {
    co_await Seconds(kBalloonInterval);
    if (isLike) {
      TakeTalkBox()->ShowLike(*member);
    } else if (member->role() != CrowdRole::Out) {
      TakeTalkBox()->ShowHate(*member);
      member->Out();
    }
  }
}

Routine CrowdController::ShowReward() {
  // Counted at once: the blow that brings them may also end the match, whose result waits for them.
  const auto members = PickCrowd(std::min(Random::Range(2, 6), kMaxCoinBalloons - mCurTalkBoxCount));
  // The size of the pick is counted, not the roll, since the crowd or the balloons left may be
  // fewer: with 3 left, a roll of 5 shows 3. Each talk box takes one off curBalloonCount when it
  // ends, while mCurTalkBoxCount only grows and so caps the whole battle.
  IngameEnv::instance->curBalloonCount += static_cast<int>(members.size());
  mCurTalkBoxCount += static_cast<int>(members.size());
  co_await Seconds(0.2f);
  for (const auto& member : members) {
    TakeTalkBox()->ShowReward(*member, RewardType::Coin, mTalkBoxCoin);
    co_await Seconds(kBalloonInterval);
  }
  if (ScenarioManager::curMainScenario() == static_cast<int>(MainScenarioType::TUTO_INGAME_3))
    co_await TeachCoinBalloons();
}

}  // namespace pomble
