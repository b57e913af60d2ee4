// Making totems from materials, and merging four into a better one.

#include "server/actions/Actions.h"
#include "server/rules/Totems.h"

namespace pomble::server {
namespace {

constexpr int kMaxBoxes = 5;
constexpr int kMergedTotems = 4;
/// The smith's level from which he merges, and makes several boxes at once.
constexpr int kSkilledSmith = 3;

int RemainingSeconds(Player& player) {
  Require(player.user().totalMat() > 0);
  return TotemBoxRemaining(player.tables, player.user(), player.world.now);
}

void RequireFinishedJob(Player& player) {
  // Taps on the smith shorten his last stretch, and the server never hears of them.
  Require(RemainingSeconds(player) <= player.Config(ConfigType::SMITH_SPURT_TIME));
}

ResUserInfoData HandOver(Player& player, TotemList totems) {
  UserInfoRecord& user = player.user();
  player.Give(RewardType::Mat4, player.Config(ConfigType::TOTEMBOX_MAT4) * user.TotemBoxCount);
  user.TotemBoxID = user.TotemBoxMat1 = user.TotemBoxMat2 = user.TotemBoxMat3 = user.TotemBoxCount = 0;
  ResUserInfoData reply;
  reply.totemdata = std::move(totems);
  return reply;
}

}  // namespace

// The three materials are totals over all the boxes.
ResUserInfoData CreateTotemBox(Player& player, const Request& request) {
  UserInfoRecord& user = player.user();
  const auto smith = FindTotemBoxByTotalMat(player.tables, user.TotemTotalMat);
  const int count = request.Int("boxcount", 1, smith->BoxLevel >= kSkilledSmith ? kMaxBoxes : 1);
  const auto material = [&](std::string_view key) {
    const int total = request.Int(key, 0, smith->MinMat * count);
    Require(total % count == 0);
    return total;
  };
  Require(user.totalMat() == 0);
  user.TotemBoxMat1 = material("mat1");
  user.TotemBoxMat2 = material("mat2");
  user.TotemBoxMat3 = material("mat3");
  const int perBox = user.totalMat() / count;
  Require(perBox >= player.tables.totembox.first()->MinMat && perBox <= smith->MinMat);
  Require(player.CountTotems() < user.InvenCount(), ServerState::MaxInven);

  const TotemBoxQuote quote = QuoteTotemBox(player.tables, perBox, count);
  player.Pay(RewardType::Mat1, user.TotemBoxMat1);
  player.Pay(RewardType::Mat2, user.TotemBoxMat2);
  player.Pay(RewardType::Mat3, user.TotemBoxMat3);
  player.Pay(RewardType::Coin, quote.price);

  user.TotemBoxID = quote.boxID;
  user.TotemBoxCount = count;
  user.TotemBoxCreateDate = player.world.now;
  Increase(user.TotemTotalMat, SmithExp(user.totalMat(), player.faith()));
  Increase(user.TotemCreateCount, count);
  player.CountForQuests(QuestCompleteType::MakeTotem, count);
  return {};
}

ResUserInfoData FastOpenTotemBox(Player& player, const Request&) {
  player.Pay(RewardType::Mat4, FastOpenPrice(player.tables, RemainingSeconds(player)));
  // The whole duration lies behind the date now, and a second more for a client whose clock lags.
  const std::chrono::seconds duration(TotemBoxDuration(player.tables, player.user()) + 1);
  player.user().TotemBoxCreateDate = player.world.now - duration;
  return {};
}

// The totems may overfill the inventory: they have been paid for.
ResUserInfoData GetTotemBox(Player& player, const Request&) {
  RequireFinishedJob(player);
  const UserInfoRecord& user = player.user();
  Dice& dice = player.world.dice;
  const TotemBoxQuote quote = QuoteTotemBox(player.tables, user.totalMat() / user.TotemBoxCount, user.TotemBoxCount);
  const auto box = player.tables.totembox.Find(quote.level);

  TotemList totems;
  for (int i = 0; i < user.TotemBoxCount; ++i) {
    const int grade = 1 + static_cast<int>(dice.Weighted({quote.chances.begin(), quote.chances.end()}));
    const TotemType part =
        kTotemParts[dice.Weighted({1.0 * user.TotemBoxMat1, 1.0 * user.TotemBoxMat2, 1.0 * user.TotemBoxMat3})];
    const auto kind = DrawTotemKind(player, grade, part);
    totems.push_back(GiveTotem(player, *kind, dice.Between(box->MinLevel, box->MaxLevel)));
  }
  return HandOver(player, std::move(totems));
}

// The tutorial goes on to build one whole floor, so its box holds a set. Any later box is an ordinary one.
ResUserInfoData GetTotemBoxTuto(Player& player, const Request& request) {
  if (!player.inTutorial() || player.received().tutorialBox) return GetTotemBox(player, request);
  RequireFinishedJob(player);
  player.received().tutorialBox = true;
  constexpr int kCommon = static_cast<int>(TotemGrade::Common);
  const auto first = player.tables.totemset.FindIf([](const TotemSetRow& set) { return set.Grade == kCommon; });
  return HandOver(player, GiveTotemSet(player, first->Category, kCommon));
}

ResTotemData MergeTotem(Player& player, const Request& request) {
  const auto ids = request.Ids("totemlist");
  Require(ids.size() == kMergedTotems && SmithLevel(player.tables, player.user()) >= kSkilledSmith);

  SharedList<TotemRow> kinds;
  int levelSum = 0;
  for (const auto id : ids) {
    const UserTotemRecord totem = *Found(player.FindTotem(id));
    kinds.push_back(player.tables.totem.Find(totem.TotemID));
    Require(!player.totemDeck().IsEquip(id) && kinds.back()->Grade == kinds.front()->Grade);
    levelSum += totem.Level;
    RemoveTotem(player, totem);
  }
  const int grade = kinds.front()->Grade;
  Require(grade < static_cast<int>(TotemGrade::Legend));
  player.Pay(RewardType::Mat4, TotemMergePrice(player.tables, grade));
  Increase(player.user().TotemTotalMat, SmithExp(TotemMergeExp(player.tables, grade), player.faith()));

  const auto kind = DrawTotemKind(player, grade + 1, player.world.dice.Pick(kinds)->totemType());
  ResTotemData reply;
  reply.totemdata = GiveTotem(player, *kind, MergedTotemLevel(levelSum));
  reply.totemid = reply.totemdata->ID;
  reply.totemlist = ids;
  reply.totemdeck = player.totemDeck();
  return reply;
}

}  // namespace pomble::server
