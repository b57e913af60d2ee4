/*
 * Runs the HTTP client against a real httplib server on the loopback address. The server listens
 * on a thread of its own, while a test moves the client forward by calling Http::Poll until a
 * request is done. Lockstep and the fault hook are settings of Http as a whole, so the fixture
 * turns lockstep on before each test and clears both afterwards.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

#include "engine/io/Http.h"

namespace pomble {
namespace {

using testing::ElementsAre;

class HttpTest : public testing::Test {
 protected:
  HttpTest() {
    server.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
      // Handlers run on the server's threads, so the list they share is locked.
      const std::scoped_lock lock(mutex);
      received.push_back(request.get_param_value("data"));
      response.set_content(received.back(), "text/plain");
    });
    server.Get("/large",
               [](const auto&, auto& response) { response.set_content(std::string(5000, 'x'), "text/plain"); });
    // Holds the reply back until the fixture sets the promise. The future is shared, so several
    // requests can wait on it.
    server.Get("/stuck", [this](const auto&, auto&) { released.wait(); });
    server.set_tcp_nodelay(true);
    // The system picks a free port. Binding comes before the thread starts, so the address is
    // known and can be connected to.
    base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    Http::SetLockstep(true);
  }

  ~HttpTest() override {
    Http::AbortAll();
    Http::SetFaultHook({});
    Http::SetLockstep(false);
    // Must come before the join: a handler still waiting in /stuck would keep the server's thread
    // from ending.
    release.set_value();
    server.stop();
    thread.join();
  }

  HttpRequest Echo(const std::string& data) const { return Http::Post(base + "/echo", {{"data", data}}); }

  // Counts the calls of Poll, zero for a request that is already done. It has no limit, so the
  // request must be one that ends.
  static int PollsUntilDone(const HttpRequest& request) {
    int polls = 0;
    for (; !request.isDone(); ++polls) Http::Poll();
    return polls;
  }

  httplib::Server server;
  std::thread thread;
  std::string base;
  std::mutex mutex;
  std::vector<std::string> received;
  std::promise<void> release;
  // Initialised from `release`, which therefore has to be declared first.
  std::shared_future<void> released = release.get_future();
};

TEST_F(HttpTest, InLockstepAPostAlwaysEndsAtTheSecondPoll) {
  // These characters have a meaning in form data or need encoding, so they come back intact only
  // if the client escapes them.
  const HttpRequest request = Echo("a+b/c== &é");
  EXPECT_EQ(PollsUntilDone(request), 2);
  EXPECT_TRUE(request.isOk());
  EXPECT_EQ(request.body(), "a+b/c== &é");
}

TEST_F(HttpTest, PostsKeepTheirOrderThroughDelaysAndLosses) {
  // The hook sees the encoded body, hence the "data=" in front of each value.
  Http::SetFaultHook([](std::string_view, std::string_view body) {
    using enum Http::Fault::Loss;
    if (body == "data=slow") return Http::Fault{.delayFrames = 5};
    return Http::Fault{.loss = body == "data=unsent" ? Request : body == "data=unanswered" ? Reply : None};
  });
  Echo("slow");
  const HttpRequest unsent = Echo("unsent");
  const HttpRequest unanswered = Echo("unanswered");
  // Without faults a post ends at the second poll. This one has to wait behind the slow post and
  // ends at the sixth.
  EXPECT_EQ(PollsUntilDone(Echo("last")), 6);
  // A lost request never reaches the server, but one whose reply is lost does. The client cannot
  // tell them apart: both end with status 0.
  EXPECT_THAT(received, ElementsAre("slow", "unanswered", "last"));
  for (const HttpRequest& lost : {unsent, unanswered}) {
    EXPECT_TRUE(lost.isDone());
    EXPECT_EQ(lost.status(), 0);
    EXPECT_EQ(lost.body(), "");
  }
}

TEST_F(HttpTest, AStuckRequestHoldsUpNeitherTheFrameNorOtherRequests) {
  Http::SetLockstep(false);
  // The timeout is far longer than the test, so the echo can finish only by overtaking this
  // request.
  const HttpRequest stuck = Http::Get(base + "/stuck", {.timeout = 60});
  PollsUntilDone(Echo("hello"));
  EXPECT_FALSE(stuck.isDone());
}

TEST_F(HttpTest, OnlyAWholeReplyHasAStatus) {
  const HttpRequest missing = Http::Get(base + "/missing");
  // Four ways to get no whole reply: a body one byte over the limit of 4999, a timeout, a scheme
  // that is not HTTP, and a port where no server is expected. A 404 is still a whole reply, with a
  // status and no error.
  const HttpRequest failures[] = {Http::Get(base + "/large", {.maxBytes = 4999}),
                                  Http::Get(base + "/stuck", {.timeout = 0.05f}), Http::Get("file:///etc/hostname"),
                                  Http::Post("http://127.0.0.1:1/", {})};
  PollsUntilDone(missing);
  EXPECT_EQ(missing.status(), 404);
  EXPECT_EQ(missing.error(), "");
  for (const HttpRequest& failure : failures) {
    EXPECT_EQ(failure.status(), 0);
    EXPECT_NE(failure.error(), "");
  }
}

}  // namespace
}  // namespace pomble
