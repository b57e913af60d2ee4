#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/protocol/ServerState.h"

namespace httplib {
class Server;
}

namespace pomble {

/// Takes the client's requests, and answers what it was told to, or else with a bare success.
class ScriptedServer {
 public:
  ScriptedServer();
  ~ScriptedServer();

  void Reply(const std::string& json, int status = 200);
  void Reply(ServerState code);
  /// Sent without the cipher.
  void ReplyRaw(std::string body, int status = 200);

  /// The deciphered bodies so far.
  std::vector<std::string> requests();
  std::vector<std::string> actions();

 private:
  std::mutex mLock;
  std::deque<std::pair<int, std::string>> mReplies;
  std::vector<std::string> mRequests;
  std::unique_ptr<httplib::Server> mServer;
  std::thread mThread;
};

}  // namespace pomble
