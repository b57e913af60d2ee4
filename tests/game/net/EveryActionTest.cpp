// Client and server together, over HTTP: after each action the caches hold what a fresh login would bring.

#include <set>

#include "game/battle/IngameStatistics.h"
#include "game/data/Data_Achievement.h"
#include "game/data/Data_Goods.h"
#include "game/data/Data_Totem.h"
#include "game/data/Data_Tribe.h"
#include "game/net/NetTest.h"
#include "game/net/NetworkUtil.h"
#include "game/pvp/InDataUserInfoSet.h"
#include "game/state/UserAchievementData.h"
#include "game/state/UserAreaData.h"
#include "game/state/UserAreaStageData.h"
#include "game/state/UserFaithData.h"
#include "game/state/UserFighterCollectionData.h"
#include "game/state/UserGoodsData.h"
#include "game/state/UserItemData.h"
#include "game/state/UserPvPData.h"
#include "game/state/UserQuestData.h"
#include "game/state/UserRecordData.h"
#include "game/state/UserTotemCollectionData.h"
#include "game/state/UserTotemData.h"
#include "model/Json.h"
#include "model/protocol/Responses.h"

namespace pomble {
namespace {

using Api = APIConnecter;
using nlohmann::json;
// Limits for the loops below. Areas, stages and families numbered above them are not looked at.
constexpr int kAreas = 5;
constexpr int kStages = 4;
constexpr int kTotemFamilies = 14;

/// In any order, and without the marks that only say what the player has not looked at yet.
template <class Data>
json Records(const SharedList<Data>& list) {
  // The set sorts the records, so lists that hold b, a and a, b give the same JSON. Equal records
  // count as one.
  std::set<json> records;
  for (const auto& data : list) {
    json record = ToJson(*data);
    record.erase("New");
    record.erase("IsNew");
    records.insert(record);
  }
  return records;
}

// Takes a snapshot of the client's state that two points in time can be compared by. Lists go
// through Records, while the entries filled by the loops keep the loop order, so their position
// tells which one differs.
json Caches() {
  json caches{{"me", ToJson(UserInfoData::me())},
              {"pvp", ToJson(UserPvPData::me())},
              {"areas", Records(UserAreaData::list())},
              {"items", Records(UserItemData::list())},
              {"totems", Records(UserTotemData::list())},
              {"goods", Records(UserGoodsData::list())},
              {"quests", Records(UserQuestData::list())},
              {"achievements", Records(UserAchievementData::list())},
              {"faith", Records(UserFaithData::list())},
              {"totemDeck", ToJson(UserTotemDeckData::GetData(DeckType::Me))},
              {"miracleDeck", ToJson(UserMiracleDeckData::GetData(DeckType::Me))}};
  // Areas run inside stages: area 2 of stage 3 is at index 2 * 5 + 1 = 11, and a difference there
  // is reported under /stages/11.
  for (int stage = 1; stage <= kStages; ++stage) {
    for (int area = 1; area <= kAreas; ++area)
      caches["stages"].push_back(ToJson(UserAreaStageData::GetData(area, stage)));
    for (const auto& tribe : Data_Tribe::list()) {
      caches["fighters"].push_back(ToJson(UserFighterCollectionData::GetData(tribe->TribeID, stage)));
    }
  }
  for (int family = 1; family <= kTotemFamilies; ++family) {
    caches["families"].push_back(UserTotemCollectionData::CategoryRewarded(family));
  }
  for (const bool isPvP : {false, true}) {
    caches["uses"].push_back(ToJson(UserRecordData::GetFrequentMiracle(ItemCategory::Food, isPvP)));
  }
  return caches;
}

// Leaves out the totems in the player's deck, so that selling or merging the result does not touch
// what is equipped.
std::vector<std::int64_t> SpareTotems() {
  std::vector<std::int64_t> ids;
  for (const auto& totem : UserTotemData::list()) {
    if (!UserTotemDeckData::GetData(DeckType::Me)->IsEquip(totem->ID)) ids.push_back(totem->ID);
  }
  return ids;
}

/// A totem family of which the player has had every kind, or 0.
int CompleteFamily() {
  for (int family = 1; family <= kTotemFamilies; ++family) {
    // One kind of the family without an entry is enough to rule it out. The lowest complete family
    // wins.
    if (std::ranges::none_of(Data_Totem::list(), [family](const auto& kind) {
          return kind->Category == family && UserTotemData::GetDataByTotemId(kind->TotemID).empty();
        })) {
      return family;
    }
  }
  return 0;
}

// Plays one account through the actions in a fixed order. Later steps live on what earlier ones
// left behind, such as cleared quests, so moving a call can change what the following ones find.
class EveryActionTest : public NetTest {
 protected:
  EveryActionTest() {
    StartRealServer();
    // The hook serves only to listen. It reads the action's name from each outgoing form and
    // returns an empty Fault, so the request goes out unchanged.
    Http::SetFaultHook([this](std::string_view, std::string_view form) {
      std::string text(form.substr(form.find('=') + 1));
      // Undoes the percent encoding: "%2B" becomes the single character 43, a plus. Stepping on by
      // one afterwards keeps a decoded percent sign from being decoded again.
      for (size_t at = 0; (at = text.find('%', at)) != text.npos; ++at) {
        text.replace(at, 3, 1, static_cast<char>(std::stoi(text.substr(at + 1, 2), nullptr, 16)));
      }
      lastAction = json::parse(*NetworkUtil::DecryptString(text)).at("action");
      return Http::Fault{};
    });
  }

  /// The action has to succeed, and to leave the caches as the next login does.
  template <class Function, class... Args>
  void Check(Function action, const Args&... args) {
    const ServerState state = Call(action, args...);
    // Copied now, because the login further down passes the same hook and overwrites lastAction.
    const std::string name = lastAction;
    // The two reward checks answer with codes of their own when there is something to hand out,
    // and that counts as success too.
    const bool isReward = state == ServerState::PvPTierUpReward || state == ServerState::PvPSeasonReward;
    EXPECT_TRUE(state == ServerState::Success || isReward) << name << " answered " << static_cast<int>(state);
    checked.insert(name);

    // Has to be taken before the login, which refills the caches from the server's records.
    const json applied = Caches();
    ASSERT_EQ(LogIn(), ServerState::Success);
    // An empty patch means no difference. Otherwise the failure prints the paths and values that
    // the action left wrong.
    EXPECT_EQ(json::diff(applied, Caches()).dump(), "[]") << "after " << name;
  }

  /// For the two actions whose replies the client never reads.
  void CheckUnread(const std::string& name) {
    // The body is written out by hand and posted directly, so no client code handles the reply.
    // Only its result code is checked, not the caches.
    const json body{{"action", name},  {"uid", std::to_string(Api::uid)},
                    {"sid", Api::sid}, {"mainVer", "1"},
                    {"subVer", "0"},   {"lang", "US"},
                    {"log", "hello"}};
    const auto reply = Http::Post(NetworkConfig::SERVER_URL, {{"data", NetworkUtil::EncryptString(body.dump())}});
    ASSERT_TRUE(SimulateUntil([&] { return reply.isDone(); }));
    EXPECT_EQ(ParseJson<ResponseData>(*NetworkUtil::DecryptString(reply.body())).resultCode, ServerState::Success)
        << name;
    checked.insert(name);
  }

  // Returns the receipt as the bridge delivers it, ready for Invoice, or an empty text if no
  // success message came.
  std::string Purchase(const std::string& product) {
    sdk().screens.purchase = nullptr;  // Without its sheet, the stand-in sells at once.
    std::string receipt;
    QBP::Instance->BuyProductSuccess = Unowned([&](std::string text) { receipt = text; });
    QBP::BuyProduct("com.quorbit.pomble." + product);
    // The bridge hands its messages out in a frame, so the receipt is still empty until this has
    // run.
    Frames(1);
    return receipt;
  }

  void PlayAccount() {
    // The same platform and token that LogIn uses by default, so the login after each action
    // returns to this account.
    Check(Api::Login, LoginPlatform::Guest, "kim");
    Check(Api::SyncData, LoginPlatform::Guest, "kim");
    Check(Api::GetSummary);
    Check(Api::ChangeName, "Kim");
    Check(Api::ChangeComment, "Hello there");
    Check(Api::SaveMainScenario, 35);
    Check(Api::SaveSubScenario, 1);
    Check(Api::ReportShare, ShareType::Altar);
    // The logins after this still use the guest token, so the link must not detach it from the
    // account.
    Check(Api::AccountLink, "GUEST", "kim", "FACEBOOK", "kim2", true);
    Check(Api::GetUserInfo, "FACEBOOK", "kim2");
    CheckUnread("noticelist");
    CheckUnread("logcallback");
  }

  void PlayStages() {
    Check(Api::UpdateFighterInfoTuto);
    Check(Api::UpdateFighterInfo, 1, 2);
    Check(Api::RefreshFighterInfo, 1, 2);
    // Three rounds compare totals that add up at more than their first value.
    for (int win = 0; win < 3; ++win) {
      Check(Api::StartPlay, 1, 1, 2, 1, 0);
      Check(Api::EndPlay, 1, 2, 1, 1, 2, "{}", statistics);
      Check(Api::ResetStageTime, 1, 2);
    }
  }

  void PlayStore() {
    // The server was given Clock::Now as its clock, so the hour passes on both sides before the
    // coins are collected.
    Clock::Advance(std::chrono::hours(1));
    Check(Api::GetCoin);
    Check(Api::UpgradeCoinBox);
    Check(Api::BuyGoods, kDailyTicket);
    Check(Api::Invoice, Purchase("gem_6"));
    Check(Api::UpdateGoodsInfo, std::vector{kStarterPack});
    Check(Api::UseCoupon, "TALLTOTEM");
    Check(Api::ViewAds, AdsType::Gem);
    Check(Api::SaveAdsViewCount);
  }

  void PlayAltar() {
    // Collecting uses up the opened box, so each of the two ways to collect gets a new one.
    for (const auto collect : {Api::GetTotemBox, Api::GetTotemBoxTuto}) {
      Check(Api::CreateTotemBox, 40, 40, 40, 2);
      Check(Api::FastOpenTotemBox);
      Check(collect);
    }
    std::vector<std::int64_t> rare = SpareTotems();
    // At least five spare totems of grade 2 are needed, or at(4) below throws.
    std::erase_if(rare, [](auto id) { return UserTotemData::GetData(id)->totemData()->Grade != 2; });
    Check(Api::UpgradeTotem, rare.at(0));
    Check(Api::RefreshTotemAbility, rare.at(0));
    // The list of IDs is not refreshed after a sale. Selling the fifth leaves the first four for
    // the merge, which would fail on an ID already sold.
    Check(Api::SellTotem, std::vector{rare.at(4)});
    Check(Api::MergeTotem, std::vector(rare.begin(), rare.begin() + 4));
    Check(Api::UpgradeInven);
    Check(Api::UpgradeItem, kApple);

    const auto totems = UserTotemDeckData::GetData(DeckType::Me);
    // The deck is changed before it is sent, so a server that ignored the request would show up at
    // the next login. The miracle deck below is changed for the same reason.
    totems->RemoveSlot(totems->GetFloorCount() - 1);
    Check(Api::EquipTotem, totems);
    const auto miracles = UserMiracleDeckData::GetData(DeckType::Me);
    miracles->SetItemData(4, 0, 0);
    Check(Api::EquipMiracle, miracles);
  }

  void PlayPvP() {
    Check(Api::EquipTribe, 2);
    Check(Api::GetMatchUserData);
    Check(Api::RefreshMatchUserData);
    Check(Api::StartPlayPvP);
    Check(Api::EndPlayPvP, 1, "{}", InDataUserInfoSet::Cache().name, statistics);
    Check(Api::GetMatchUserData);
    // This second battle is never ended, which gives CheckAbandonPvP an abandoned one to find.
    Check(Api::StartPlayPvP);
    Check(Api::CheckAbandonPvP);
    Check(Api::BuyPvPToken);
    Check(Api::CheckPvPTierUpReward);
    Check(Api::CheckPvPSeasonReward);
    Check(Api::GetRankList, Country::None);
    Check(Api::GetAroundUserList, Country::US);
    Check(Api::GetUserInfoSetData, Api::uid);
  }

  // Comes last because it needs a cleared quest and an unclaimed achievement level, which the
  // earlier play has to supply.
  void ClaimRewards() {
    Check(Api::GetAllquest);
    const auto quest =
        std::ranges::find(UserQuestData::list(), UserQuestStatus::Clear, [](auto& q) { return q->QuestStatus; });
    ASSERT_NE(quest, UserQuestData::list().end());
    Check(Api::GetQuestReward, int{(*quest)->QuestID});
    const auto chain =
        std::ranges::find_if(UserAchievementData::list(), [](auto& a) { return a->ClearedLevel > a->RewardedLevel; });
    ASSERT_NE(chain, UserAchievementData::list().end());
    // Levels are claimed one at a time: with level 3 cleared and level 1 rewarded, this claims
    // level 2.
    Check(Api::GetAchievementReward,
          Data_Achievement::GetData((*chain)->AchievementGroupID, (*chain)->RewardedLevel + 1)->AchievementID);
    Check(Api::BuyFaithPart, 1, FaithPart{});
    Check(Api::RewardFighterCollection, 1);
    DrawUntilAFamilyIsComplete();
    Check(Api::RewardTotemCollection, CompleteFamily());
  }

  // Buys tickets until some family is complete. It uses Call rather than Check, since a comparison
  // and a login for each draw would add nothing new.
  void DrawUntilAFamilyIsComplete() {
    std::vector<int> tickets;
    for (const auto& goods : Data_Goods::list()) {
      if (goods->Category == static_cast<int>(StoreCategory::Ticket) && goods->Price > 0)
        tickets.push_back(goods->GoodsID);
    }
    // The tickets take turns: with three of them, draws 0 to 3 use the first, second, third and
    // first again. The limit keeps bad luck from looping forever.
    for (size_t draw = 0; draw < 1000 && CompleteFamily() == 0; ++draw) {
      const ServerState state = Call(Api::BuyGoods, tickets[draw % tickets.size()]);
      // A refused draw is not repeated. Room or gems are made, and the next round goes on with the
      // next ticket.
      if (state == ServerState::MaxInven) Call(Api::SellTotem, SpareTotems());
      if (state == ServerState::NeedGem) Call(Api::Invoice, Purchase("gem_6"));
    }
  }

  static constexpr int kDailyTicket = 22;
  static constexpr int kStarterPack = 30;
  static constexpr int kApple = 7;
  const IngameStatistics statistics{{{std::to_string(kApple), 2}}, 30};
  std::string lastAction;
  // Names of the actions tried so far, filled by both Check and CheckUnread.
  std::set<std::string> checked;
};

TEST_F(EveryActionTest, LeavesTheCachesAsAFreshLoginDoes) {
  PlayAccount();
  PlayStages();
  PlayStore();
  PlayAltar();
  PlayPvP();
  ClaimRewards();
  // An action added to AllActions without a call in one of the Play methods fails here by name.
  for (const ActionName& action : AllActions()) EXPECT_TRUE(checked.contains(std::string(action.name))) << action.name;
}

}  // namespace
}  // namespace pomble
