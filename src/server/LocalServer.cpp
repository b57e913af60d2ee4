#include "server/LocalServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "server/BoundedStream.h"
#include "server/GameServer.h"
#include "server/rules/Profiles.h"

namespace pomble::server {
namespace {

constexpr const char* kPath = "/game/action";
/// Actions run one at a time; most of these are for waiting on slow clients.
constexpr int kWorkers = 16;
constexpr int kSilenceSeconds = 2;

/// The HTTP front of a GameServer.
class Listener : public httplib::Server {
 public:
  explicit Listener(GameServer& game) {
    new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    set_read_timeout(kSilenceSeconds);
    set_tcp_nodelay(true);
    set_payload_max_length(GameServer::kMaxBodyBytes);
    // The library's default would let a second server share the port and take half of the requests.
    set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // The library would read, and unpack, the whole body of a request that has no handler.
    set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
      if (request.method == "POST" && request.path == kPath) return HandlerResponse::Unhandled;
      response.status = HttpReply::kNotFound;
      return HandlerResponse::Handled;
    });
    Post(kPath, [&game](const httplib::Request& request, httplib::Response& response,
                        const httplib::ContentReader& read) { Answer(game, request, response, read); });
  }

  /// Returns the port taken.
  int Bind(const std::string& host, int port) {
    const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
    if (bound < 0) throw StartError(fmt::format("The server cannot listen on {}:{}.", host, port));
    ::listen(svr_sock_, SOMAXCONN);  // The library's backlog of 5 stalls a burst of clients for a second.
    return bound;
  }

 private:
  /// An idle connection would hold a worker and delay the shutdown, so each one ends with its reply.
  bool process_and_close_socket(socket_t socket) override {
    const bool served = httplib::detail::process_client_socket(socket, read_timeout_sec_, 0, write_timeout_sec_, 0,
                                                               std::bind_front(&Listener::Serve, this));
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return served;
  }

  bool Serve(httplib::Stream& connection) {
    BoundedStream stream(connection);
    bool closed = false;
    // A list of ranges would have the reply copied once for each of them.
    return process_request(stream, true, closed, [](httplib::Request& request) { request.ranges.clear(); });
  }

  /// Reads the body by hand, because the library limits a form to 8 KB and does not limit a chunked body at all.
  static void Answer(GameServer& game, const httplib::Request& request, httplib::Response& response,
                     const httplib::ContentReader& read) {
    std::string body;
    const auto append = [&body](const char* data, std::size_t size) {
      return body.append(data, size).size() <= GameServer::kMaxBodyBytes;
    };
    if (request.is_multipart_form_data() || !read(append)) {
      if (response.status < HttpReply::kBadRequest) response.status = HttpReply::kBadRequest;
      return;
    }
    const HttpReply reply = game.HandleForm(body);
    response.status = reply.status;
    response.set_content(reply.body, "application/octet-stream");  // Not a text type, which would be compressed.
  }
};

}  // namespace

struct LocalServer::Impl {
  explicit Impl(const ServerOptions& options) : game(options), port(listener.Bind(options.host, options.port)) {}

  GameServer game;
  Listener listener{game};
  int port;
  std::string url;
  std::thread thread;
};

LocalServer::LocalServer(const ServerOptions& options) : impl_(std::make_unique<Impl>(options)) {
  const bool isIPv6 = options.host.find(':') != std::string::npos;
  impl_->url = fmt::format("http://{}:{}{}", isIPv6 ? "[" + options.host + "]" : options.host, impl_->port, kPath);
  impl_->thread = std::thread([this] { impl_->listener.listen_after_bind(); });
  // A listener that is not running yet ignores the call to stop.
  while (!impl_->listener.is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
  impl_->listener.stop();
  impl_->thread.join();
}

const std::string& LocalServer::url() const { return impl_->url; }

int LocalServer::port() const { return impl_->port; }

void LocalServer::MakeVeteran(std::int64_t uid) { impl_->game.Edit(uid, server::MakeVeteran); }

void LocalServer::ForgetLessons(std::int64_t uid, int lessons) {
  impl_->game.Edit(uid, [=](Player& player) { player.user().SubScenario &= ~lessons; });
}

void LocalServer::OpenAllQuests(std::int64_t uid) {
  impl_->game.Edit(uid, [](Player& player) {
    auto& quests = player.questBook().quests;
    for (const auto& row : player.tables.quest) {
      EnsureRecord(quests, &UserQuestRecord::QuestID, row->QuestID).QuestStatus = UserQuestStatus::Progress;
    }
  });
}

void LocalServer::SetBalance(std::int64_t uid, RewardType currency, int amount) {
  impl_->game.Edit(uid, [=](Player& player) {
    const int held = player.user().GetUserDataByRewardType(currency);
    if (amount < held) return player.Pay(currency, held - amount);
    player.Give(currency, amount - held);
  });
}

}  // namespace pomble::server
