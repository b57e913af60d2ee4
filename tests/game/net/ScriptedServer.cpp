/*
 * Runs a small HTTP server on a thread of its own for tests that dictate the replies. Queued
 * replies go out in order, one per request, and each request is recorded in deciphered form. The
 * test's thread and the server's share both lists under one lock.
 */
#include "game/net/ScriptedServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include "game/net/NetworkConfig.h"
#include "game/net/NetworkUtil.h"
#include "model/Json.h"

namespace pomble {

ScriptedServer::ScriptedServer() : mServer(std::make_unique<httplib::Server>()) {
  mServer->set_keep_alive_max_count(1);
  mServer->Post("/game/action", [this](const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(mLock);
    mRequests.push_back(NetworkUtil::DecryptString(request.get_param_value("data")).value_or("undecipherable"));
    // An empty queue gets a success first, so the lines below always have a front to send and
    // remove.
    if (mReplies.empty()) mReplies.emplace_back(200, NetworkUtil::EncryptString(R"({"resultCode":1})"));
    std::tie(response.status, response.body) = mReplies.front();
    mReplies.pop_front();
  });
  // Binding comes before the thread starts, so the free port is known and the client has its
  // address when the constructor returns.
  NetworkConfig::SetServerUrl(fmt::format("http://127.0.0.1:{}", mServer->bind_to_any_port("127.0.0.1")));
  mThread = std::thread([this] { mServer->listen_after_bind(); });
  while (!mServer->is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
  // Stopping makes the listening call return. Without it the join would wait forever.
  mServer->stop();
  mThread.join();
}

void ScriptedServer::Reply(const std::string& json, int status) { ReplyRaw(NetworkUtil::EncryptString(json), status); }

void ScriptedServer::Reply(ServerState code) { Reply(fmt::format(R"({{"resultCode":{}}})", static_cast<int>(code))); }

void ScriptedServer::ReplyRaw(std::string body, int status) {
  const std::scoped_lock lock(mLock);
  mReplies.emplace_back(status, std::move(body));
}

std::vector<std::string> ScriptedServer::requests() {
  const std::scoped_lock lock(mLock);
  return mRequests;
}

std::vector<std::string> ScriptedServer::actions() {
  std::vector<std::string> names;
  // Works on a copy, so the lock is not held while parsing. A body that could not be deciphered
  // makes the parse throw.
  for (const std::string& body : requests()) names.push_back(nlohmann::json::parse(body).at("action"));
  return names;
}

}  // namespace pomble
