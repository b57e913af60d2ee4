#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pomble {

struct HttpOptions {
  /// Real seconds from the moment the request goes out.
  float timeout = 10;
  /// A longer reply fails the request.
  size_t maxBytes = size_t{16} << 20;
};

/// A request to be polled. Copies share the request, and dropping them all does not cancel it.
class HttpRequest {
 public:
  struct Reply {
    bool isDone = false;
    int status = 0;
    std::string body;
    std::string error;
  };

  /// No request yet: it is never done.
  HttpRequest() = default;
  explicit HttpRequest(std::shared_ptr<const Reply> reply) : reply(std::move(reply)) {}

  bool isDone() const { return reply->isDone; }
  /// The HTTP status, or 0 when no whole reply came.
  int status() const { return reply->status; }
  const std::string& body() const { return reply->body; }
  /// Why no whole reply came. It is empty after any reply, even a 404.
  const std::string& error() const { return reply->error; }
  bool isOk() const { return status() == 200; }

 private:
  std::shared_ptr<const Reply> reply = std::make_shared<Reply>();
};

/// HTTP and HTTPS without blocking, for the main thread. No request is done in the frame that made it.
namespace Http {

using Form = std::vector<std::pair<std::string, std::string>>;

/// Posts the fields as a form. Posts go out one after another over one connection, so that the server sees them in
/// the order they were made.
HttpRequest Post(std::string_view url, const Form& form, const HttpOptions& options = {});
HttpRequest Get(std::string_view url, const HttpOptions& options = {});

/// Percent-encodes the text for a form or a query.
std::string Escape(std::string_view text);

/// Moves all requests on. The game loop calls it once a frame.
void Poll();

/// Requests that are not done yet.
int pendingCount();

/// Fails every pending request and closes the connections.
void AbortAll();

/// Makes `Poll` wait for everything in flight, so that a reply always comes in the same frame of a scripted run.
void SetLockstep(bool isOn);

/// What a test does to one request.
struct Fault {
  enum class Loss { None, Request, Reply };

  int delayFrames = 0;
  /// A lost request never reaches the server; with a lost reply the server has acted.
  Loss loss = Loss::None;
};

/// Asked once for each request as it is made; `body` is empty for a GET. An empty hook ends the mischief.
using FaultHook = std::function<Fault(std::string_view url, std::string_view body)>;
void SetFaultHook(FaultHook hook);

}  // namespace Http
}  // namespace pomble
