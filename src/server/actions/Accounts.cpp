// Signing in, linking, and the player's own name, comment and story progress.

#include <regex>

#include "model/Json.h"
#include "model/Utf16.h"
#include "server/Log.h"
#include "server/actions/Actions.h"
#include "server/rules/Identities.h"
#include "server/rules/Leagues.h"
#include "server/rules/Profiles.h"
#include "server/rules/Progress.h"

namespace pomble::server {
namespace {

using enum ConfigType;

constexpr std::u16string_view kDeniedInNames = u"~!@#$%^&*(),.<>/?;:{}[]\"'\\|-_=+ ";
constexpr char16_t kFirstLoneJamo = 0x3131;
constexpr char16_t kLastLoneJamo = 0x3163;
constexpr std::size_t kMaxLogBytes = 400;

Country CountryOf(std::string_view lang) {
  if (lang == "KR") return Country::KR;
  if (lang == "JP") return Country::JP;
  if (lang == "CHS") return Country::CHS;
  return lang == "CHT" ? Country::CHT : Country::US;
}

void SetUpAccount(Player& player) {
  MakeNewcomer(player);
  if (player.world.options.newAccounts == Profile::PastTutorial) PlayTutorial(player);
  if (player.world.options.newAccounts == Profile::Veteran) MakeVeteran(player);
  if (player.world.options.newAccounts == Profile::Challenger) MakeChallenger(player);
}

std::vector<ToggleContentRecord> ToggleRecords(const Bulletin::Toggles& toggles) {
  const auto record = [](ContentType type, int on) { return ToggleContentRecord{static_cast<int>(type), on, on}; };
  return {record(ContentType::Coupon, toggles.Coupon), record(ContentType::Reelshare, toggles.Reelshare),
          record(ContentType::Ads, toggles.Ads)};
}

ResLoginData WholeAccount(Player& player) {
  ResLoginData reply;
  reply.uid = player.uid();
  reply.userdata = player.user();
  reply.areadata = player.areas();
  reply.leaguedata = StageRecords(player);
  reply.itemdata = player.items();
  reply.totemdata = player.AllTotems();
  reply.goodsdata = player.goods();
  reply.totemdeck = player.totemDeck();
  reply.miracledeck = player.miracleDeck();
  reply.userquest = player.questBook().quests;
  reply.userachievement = player.achievements();
  reply.userFaith = player.statues();
  reply.userFighterCollection = player.fighters();
  reply.userTotemCollection = player.totemFamilies();
  reply.userrecord = player.itemUses();
  reply.userpvpdata = player.pvp();
  reply.currentrank = CurrentRank(player);
  reply.pvpseasontime = player.world.seasonEnd;
  reply.linkedplatform = LinkedPlatforms(player.world.database, player.uid());
  reply.togglecontent = ToggleRecords(player.world.bulletin.toggles);
  reply.noticedata = NoticeList(player, {}).noticedata;
  return reply;
}

ResUserInfoData AccountCard(World& world, std::int64_t uid) {
  ResUserInfoData reply;
  reply.uid = uid;
  reply.userdata = Account(world.database, uid).user();
  return reply;
}

/// Besides the control characters, those that break the line or turn the text round on other players' screens.
bool IsControl(char16_t unit) {
  return unit < 0x20 || (unit >= 0x7F && unit < 0xA0) || (unit >= 0x2028 && unit <= 0x202E) ||
         (unit >= 0x2066 && unit <= 0x2069);
}

/// The client counts lengths in UTF-16 units. Refuses a text of the wrong length or with a control character.
std::u16string CheckedText(std::string_view text, int minLength, int maxLength) {
  const std::string bytes = Utf8ToUtf16Le(text);
  std::u16string units;
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    units +=
        static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
  }
  const bool hasControl = std::ranges::any_of(units, IsControl);
  Require(!hasControl && std::ssize(units) >= std::max(1, minLength) && std::ssize(units) <= maxLength,
          ServerState::WrongNickName);
  return units;
}

/// The first text is free, and so is a repeat of the request.
void ReplaceText(Player& player, std::string& current, std::string_view text, ConfigType price) {
  if (!current.empty() && current != text) player.Pay(RewardType::Gem, player.Config(price));
  current = text;
}

}  // namespace

ResLoginData Login(World& world, const Request& request) {
  const int platform =
      request.Int("platform", static_cast<int>(LoginPlatform::Guest), static_cast<int>(LoginPlatform::Facebook));
  const Identity identity(static_cast<LoginPlatform>(platform), request.Text("token"));
  const auto owner = identity.FindOwner(world.database);

  Player player(world, owner ? *owner : Account::Create(world.database));
  if (!owner) {
    identity.AssignTo(world.database, player.uid());
    SetUpAccount(player);
  }
  player.user().Country = static_cast<int>(CountryOf(request.Text("lang")));
  player.CatchUp();
  UpdateProgress(player);

  ResLoginData reply = WholeAccount(player);
  reply.sid = OpenSession(world.database, player.uid());
  player.Save();
  return reply;
}

ResUserInfoData GetUserInfo(Player& player, const Request& request) {
  const Identity identity(request.Text("beforeplatform"), request.Text("beforetoken"));
  return AccountCard(player.world, *Found(identity.FindOwner(player.world.database), ServerState::UserDataNotFound));
}

ResUserInfoData AccountLink(Player& player, const Request& request) {
  Database& database = player.world.database;
  const Identity current(request.Text("beforeplatform"), request.Text("beforetoken"));
  const Identity added(request.Text("changeplatform"), request.Text("changetoken"));
  const bool keepsItsAccount = request.Flag("setchange");
  Require(current.FindOwner(database) == player.uid(), ServerState::UserDataNotFound);

  // The client signs in with the added identity next, so switching to that identity's account needs no change here.
  if (const auto owner = added.FindOwner(database); owner && keepsItsAccount) return AccountCard(player.world, *owner);
  added.AssignTo(database, player.uid());
  return AccountCard(player.world, player.uid());
}

ResChangeNameData ChangeName(Player& player, const Request& request) {
  const std::string_view name = request.Text("name");
  for (const char16_t unit : CheckedText(name, player.Config(MIN_NICKNAME), player.Config(MAX_NICKNAME))) {
    const bool isLoneJamo = unit >= kFirstLoneJamo && unit <= kLastLoneJamo;
    Require(!isLoneJamo && kDeniedInNames.find(unit) == std::u16string_view::npos, ServerState::WrongNickName);
  }
  ReplaceText(player, player.user().Name, name, CHANGE_NAME_PRICE);
  return {};
}

ResChangeNameData ChangeComment(Player& player, const Request& request) {
  const std::string_view comment = request.Text("comment");
  CheckedText(comment, player.Config(MIN_COMMENT), player.Config(MAX_COMMENT));
  ReplaceText(player, player.user().Comment, comment, CHANGE_COMMENT_PRICE);
  return {};
}

// Many steps complete on the device only, so saves jump ahead.
ResUserInfoData SaveMainScenario(Player& player, const Request& request) {
  const bool wasInTutorial = player.inTutorial();
  player.user().MainScenario = std::max(player.user().MainScenario, request.Int("mainscenario", 0, step::kLast));
  if (wasInTutorial && !player.inTutorial()) player.Give(RewardType::Gem, player.Config(TUTORIAL_COMPLETE_REWARD));
  return {};
}

// The client builds the set from a record that may be stale, so flags are only ever added.
ResUserInfoData SaveSubScenario(Player& player, const Request& request) {
  player.user().SubScenario |= request.Int("subscenario");
  return {};
}

ResponseData LogCallback(Player& player, const Request& request) {
  // Tokens, session ids and receipts are all long runs of hexadecimal digits.
  static const std::regex kSecret("[0-9a-fA-F]{12,}");
  const std::string text(request.Text("log").substr(0, kMaxLogBytes));
  // Quoted as JSON, so that it cannot forge a line of the log.
  Log(fmt::format("Account {} reports {}", player.uid(), WriteJson(std::regex_replace(text, kSecret, "***"))));
  return {};
}

}  // namespace pomble::server
