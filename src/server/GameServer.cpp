/*
 * Turns a client's form into a game action and an enciphered reply. HandleForm deciphers the text,
 * and Handle parses it and runs Dispatch inside Transact. Edit also goes through Transact, for
 * changes that come from no request. Transact holds the mutex for the whole transaction, because
 * all actions share one database and one set of dice.
 */
#include "server/GameServer.h"

#include <httplib.h>

#include "model/Json.h"
#include "server/Log.h"
#include "server/Player.h"
#include "server/actions/Dispatch.h"
#include "server/rules/Ladder.h"

namespace pomble::server {
namespace {

TableTexts ReadTables(const std::filesystem::path& folder) try {
  return ReadTableFolder(folder);
} catch (const std::runtime_error& error) {
  throw StartError(error.what());
}

// Without a configured file, the tables folder "assets/tables" leads to
// "assets/server/bulletin.json".
std::filesystem::path BulletinFile(const ServerOptions& options) {
  if (!options.bulletinFile.empty()) return options.bulletinFile;
  return (options.tablesFolder / "../server/bulletin.json").lexically_normal();
}

}  // namespace

// Members are initialised in the order of their declaration, which matters here: the options come
// first because the others read them, and the tables are built from the texts that `sync_` has
// loaded.
GameServer::GameServer(ServerOptions options)
    : options_(std::move(options)),
      cipher_(options_.cipherPassword.empty() ? Cipher::ConfiguredPassword() : options_.cipherPassword),
      sync_(ReadTables(options_.tablesFolder)),
      tables_(GameTables::FromTexts(sync_.texts(), Log)),
      bulletin_(Bulletin::Read(BulletinFile(options_))),
      database_(options_.dataFolder),
      dice_(options_.seed.value_or(std::random_device()())) {
  auto transaction = database_.Begin();
  World world = CurrentWorld();
  Ladder(world).Open();
  transaction.commit();
}

// A missing field, data that cannot be deciphered and text that is no request all get the default
// reply, status 400 with an empty body.
HttpReply GameServer::HandleForm(const std::string& body) {
  httplib::Params fields;
  httplib::detail::parse_query_text(body, fields);
  const auto data = fields.find("data");
  const auto request = data == fields.end() ? std::nullopt : cipher_.DecryptString(data->second);
  const auto reply = request ? Handle(*request) : std::nullopt;
  if (!reply) return {};
  return {HttpReply::kOk, cipher_.EncryptString(*reply)};
}

std::optional<std::string> GameServer::Handle(std::string_view json) {
  const auto request = Request::Parse(json);
  if (!request) return std::nullopt;

  nlohmann::json reply;
  // An exception has left Transact before it is caught here, so the action's changes are not
  // committed, and the client still gets a reply with a result code.
  try {
    Transact([&](World& world) { reply = Dispatch(world, sync_, *request); });
  } catch (const Refusal& refusal) {
    reply = ToJson(ResponseData{.time = Now(), .resultCode = refusal.code});
  } catch (const std::exception& error) {
    Log(fmt::format("An action failed: {}", error.what()));
    reply = ToJson(ResponseData{.time = Now(), .resultCode = ServerState::ServerFail});
  }
  // Bytes that are not valid UTF-8 are replaced, since dump would otherwise throw outside the try
  // block.
  return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void GameServer::Edit(std::int64_t uid, const std::function<void(Player&)>& change) {
  Transact([&](World& world) {
    if (!Account::Exists(database_, uid)) throw std::out_of_range(fmt::format("There is no account {}", uid));
    Player player(world, uid);
    // Tokens and season are brought up to date first, so that the change works on the account's
    // present state.
    player.CatchUp();
    change(player);
    player.Save();
  });
}

DateTime GameServer::Now() const { return std::chrono::floor<std::chrono::seconds>(options_.clock()); }

// The season is settled before the work starts. A hook that throws at Due prevents the commit,
// while one that throws at Done comes too late to undo it. Both stages run under the lock, which
// is not recursive, so a hook must not call Handle or Edit.
void GameServer::Transact(const std::function<void(World&)>& work) {
  const std::scoped_lock lock(mutex_);
  auto transaction = database_.Begin();
  World world = CurrentWorld();
  Ladder(world).KeepSeason();
  work(world);
  Witness(CommitStage::Due);
  transaction.commit();
  Witness(CommitStage::Done);
}

void GameServer::Witness(CommitStage stage) {
  if (options_.onCommit) options_.onCommit(database_, stage);
}

}  // namespace pomble::server
