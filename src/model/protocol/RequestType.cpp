/*
 * Translates between request types and the action names that stand for them as text. One constant
 * table serves both directions: GetActionName searches it by type, FindAction by name, and
 * AllActions hands out the whole of it. Both searches walk the rows from the top and answer a miss
 * with an empty value instead of an error, so callers have to check for it.
 */
#include "model/protocol/RequestType.h"

#include <algorithm>

namespace pomble {
namespace {

// A request type without a row here has no name and is never found by one, so a new type needs its
// row as well. Types and names should each appear once, since a search stops at the first match.
// The names are matched exactly, capitals included: "getAllQuest" is found, "getallquest" is not.
constexpr ActionName kActions[] = {
    {RequestType::Login, "login"},
    {RequestType::SyncData, "syncdata"},
    {RequestType::GetCoinBox, "getcoinbox"},
    {RequestType::UpdateFighterInfo, "updatefighterinfo"},
    {RequestType::UpgradeItem, "upgradeitem"},
    {RequestType::StartPlay, "startplay"},
    {RequestType::EndPlay, "endplay"},
    {RequestType::CreateTotemBox, "createtotembox"},
    {RequestType::GetTotemBox, "gettotembox"},
    {RequestType::UpgradeCoinBox, "upgradecoinbox"},
    {RequestType::UpgradeTotem, "upgradetotem"},
    {RequestType::SellTotem, "selltotem"},
    {RequestType::EquipTotem, "equiptotem"},
    {RequestType::ChangeName, "changename"},
    {RequestType::GetSummary, "getsummary"},
    {RequestType::Invoice, "invoice"},
    {RequestType::BuyGoods, "buygoods"},
    {RequestType::GetQuestReward, "getquestreward"},
    {RequestType::GetAchievementReward, "getachievementreward"},
    {RequestType::ResetStageTime, "resetstagetime"},
    {RequestType::FastOpenTotemBox, "fastopentotembox"},
    {RequestType::UpgradeInven, "upgradeinven"},
    {RequestType::ViewAds, "viewads"},
    {RequestType::UpdateFighterInfoTuto, "updatefighterinfotuto"},
    {RequestType::GetTotemBoxTuto, "gettotemboxtuto"},
    {RequestType::SaveMainScenario, "savemainscenario"},
    {RequestType::LogCallback, "logcallback"},
    {RequestType::NoticeList, "noticelist"},
    {RequestType::GetRankList, "getranklist"},
    {RequestType::ChangeComment, "changecomment"},
    {RequestType::RefreshTotemAbility, "refreshtotemability"},
    {RequestType::RefreshFighterInfo, "refreshfigterinfo"},
    {RequestType::SaveSubScenario, "savesubscenario"},
    {RequestType::SaveAdsViewCount, "saveadsviewcount"},
    {RequestType::BuyFaith, "buyfaith"},
    {RequestType::RewardTotemCollection, "rewardTotemCollection"},
    {RequestType::RewardFighterCollection, "rewardFighterCollection"},
    {RequestType::GetAllQuest, "getAllQuest"},
    {RequestType::ReportShare, "reportShare"},
    {RequestType::MergeTotem, "mergetotem"},
    {RequestType::GetUserInfo, "getuserinfo"},
    {RequestType::AccountLink, "accountlink"},
    {RequestType::UpdateGoodsInfo, "updategoodsinfo"},
    {RequestType::EquipMiracle, "equipmiracle"},
    {RequestType::GetUserInfoSetData, "getuserinfosetdata"},
    {RequestType::GetAroundUserList, "getarounduserlist"},
    {RequestType::GetMatchUser, "getmatchuser"},
    {RequestType::RefreshMatchUser, "refreshmatchuser"},
    {RequestType::StartPlayPvP, "startplaypvp"},
    {RequestType::EndPlayPvP, "endplaypvp"},
    {RequestType::CheckPvPTierUpReward, "checkpvptierupreward"},
    {RequestType::CheckPvPSeasonReward, "checkpvpseasonreward"},
    {RequestType::BuyPvPToken, "buypvptoken"},
    {RequestType::EquipTribe, "equiptribe"},
    {RequestType::CheckAbandonPvP, "checkabandonpvp"},
    {RequestType::UseCoupon, "usecoupon"},
};

}  // namespace

// The span refers to the constant table itself, so it stays valid for as long as the program runs.
std::span<const ActionName> AllActions() { return kActions; }

// Gives an empty view for a type without a row, RequestType::None among them. The end must be
// tested before the row is read, because a miss leaves `action` one past the table.
std::string_view GetActionName(RequestType type) {
  const auto* action = std::ranges::find(kActions, type, &ActionName::type);
  return action == std::end(kActions) ? std::string_view() : action->name;
}

// The reverse search: "login" gives RequestType::Login, while "Login" or an unknown text gives
// RequestType::None.
RequestType FindAction(std::string_view name) {
  const auto* action = std::ranges::find(kActions, name, &ActionName::name);
  return action == std::end(kActions) ? RequestType::None : action->type;
}

}  // namespace pomble
