/*
 * Runs HTTP requests through libcurl's multi interface, driven by `Poll`. `Post` and `Get` only
 * add a `Transfer` to the one `Client` and return a request that shares its reply; the network is
 * first touched in a later `Poll`. There a transfer goes from Waiting through InFlight to
 * Finished, and its draft is then published and the transfer dropped. `AbortAll` publishes an
 * error to whatever is left.
 */
#include "engine/io/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <optional>

namespace pomble::Http {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kLockstepWaitMs = 100;

// The deleter is a lambda type without captures, so the pointer needs no deleter argument.
// `unique_ptr` does not call it for null.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;

struct Transfer {
  enum class Stage { Waiting, InFlight, Finished };

  std::string url;
  std::optional<std::string> form;
  HttpOptions options;
  Fault fault;
  Stage stage = Stage::Waiting;
  /// A request outlasts its first poll, so it is never done in its own frame, wherever in the frame the poll is.
  bool isFresh = true;
  Owned<CURL, curl_easy_cleanup> curl;
  // Collects the answer privately; the shared `reply` is untouched until `Publish`, so its holder
  // sees no half-received body.
  HttpRequest::Reply draft;
  std::shared_ptr<HttpRequest::Reply> reply = std::make_shared<HttpRequest::Reply>();

  // Replaces the whole draft, so an error does not come with part of a body or a status.
  void Fail(std::string_view why) {
    draft = {.error = std::string(why)};
    stage = Stage::Finished;
  }

  // Moves into the shared object instead of replacing the pointer, because the `HttpRequest` was
  // built from that same pointer.
  void Publish() {
    draft.isDone = true;
    *reply = std::move(draft);
  }
};

size_t Receive(char* bytes, size_t /*one*/, size_t count, void* context) {
  Transfer& transfer = *static_cast<Transfer*>(context);
  // Taking fewer bytes than offered makes libcurl stop with `CURLE_WRITE_ERROR`, which `Finish`
  // words as too large. With a limit of 100 and 90 held, 10 more fit and 11 do not.
  if (transfer.draft.body.size() + count > transfer.options.maxBytes) return 0;
  transfer.draft.body.append(bytes, count);
  return count;
}

// libcurl keeps the addresses of the form's text and of the transfer itself, so neither may move
// or change until the handle is done.
void Configure(Transfer& transfer) {
  CURL* curl = transfer.curl.get();
  curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  // The option is in seconds: 2.5 becomes 2500 ms.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.options.timeout * 1000));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Setting the fields makes the request a POST. Only a GET follows redirects; for a POST the
  // redirect's own status is the reply.
  if (transfer.form) {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, transfer.form->c_str());
  } else {
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  }
}

class Client {
 public:
  Client() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~Client() { AbortAll(); }

  HttpRequest Add(std::string_view url, std::optional<std::string> form, const HttpOptions& options) {
    // The hook is asked once per request, when it is added; changing it later does not affect
    // those already waiting.
    const Fault fault = faultHook ? faultHook(url, form.value_or("")) : Fault{};
    transfers.push_back({.url = std::string(url), .form = std::move(form), .options = options, .fault = fault});
    return HttpRequest(transfers.back().reply);
  }

  void Poll() {
    if (transfers.empty()) return;
    Advance();
    // Lockstep blocks until nothing is in flight, waking on network activity or after the wait
    // limit. Transfers still held back by a delay are Waiting, so they do not keep the loop going.
    while (isLockstep && isAnyInFlight()) {
      curl_multi_poll(multi.get(), nullptr, 0, kLockstepWaitMs, nullptr);
      Advance();
    }
    transfers.remove_if([](Transfer& transfer) {
      // Counted once per poll, after `Advance`: a delay of 2 holds the request through two polls
      // and starts it in the third.
      --transfer.fault.delayFrames;
      // The exchange comes first so that the first poll clears the mark even on an unfinished
      // transfer. The earliest poll that can publish is thus the second.
      if (std::exchange(transfer.isFresh, false) || transfer.stage != Transfer::Stage::Finished) return false;
      transfer.Publish();
      return true;
    });
  }

  void AbortAll() {
    for (Transfer& transfer : transfers) {
      // Handles must leave the multi handle before `clear` frees them. The multi handle goes last,
      // and `Advance` makes a new one when needed.
      if (transfer.stage == Transfer::Stage::InFlight) curl_multi_remove_handle(multi.get(), transfer.curl.get());
      transfer.Fail("Aborted");
      transfer.Publish();
    }
    transfers.clear();
    multi.reset();
  }

  int pendingCount() const { return static_cast<int>(transfers.size()); }

  bool isLockstep = false;
  FaultHook faultHook;

 private:
  bool isAnyInFlight() const {
    return std::ranges::find(transfers, Transfer::Stage::InFlight, &Transfer::stage) != transfers.end();
  }

  /// Does all that can be done without waiting.
  void Advance() {
    if (!multi) multi.reset(curl_multi_init());
    // Goes round again after something finished, since the end of one post may let the next start
    // in the same poll.
    do {
      StartDue();
      int running = 0;
      curl_multi_perform(multi.get(), &running);
    } while (CollectFinished());
  }

  // Posts go out one at a time in the order they were added, so a delayed post also holds back
  // those behind it. Gets wait only for their own delay.
  void StartDue() {
    bool isPostAhead = false;
    for (Transfer& transfer : transfers) {
      const bool isHeld = transfer.fault.delayFrames > 0 || (transfer.form && isPostAhead);
      if (transfer.stage == Transfer::Stage::Waiting && !isHeld) Start(transfer);
      // Checked after `Start`, so a post that failed at once does not hold back the next.
      if (transfer.form && transfer.stage != Transfer::Stage::Finished) isPostAhead = true;
    }
  }

  void Start(Transfer& transfer) {
    // A lost request never reaches the server. A lost reply, in `Finish`, is dropped only after
    // the whole exchange has taken place.
    if (transfer.fault.loss == Fault::Loss::Request) return transfer.Fail("The request was lost");
    transfer.curl.reset(curl_easy_init());
    Configure(transfer);
    const CURLMcode result = curl_multi_add_handle(multi.get(), transfer.curl.get());
    if (result != CURLM_OK) return transfer.Fail(curl_multi_strerror(result));
    transfer.stage = Transfer::Stage::InFlight;
  }

  bool CollectFinished() {
    bool isAnyFinished = false;
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
      const auto isItsOwn = [&](const Transfer& transfer) { return transfer.curl.get() == message->easy_handle; };
      // The search needs no check for the end: a transfer stays in the list until it is Finished,
      // and by then its handle has left the multi handle. The result is passed by value because
      // libcurl's message does not outlive that removal.
      Finish(*std::ranges::find_if(transfers, isItsOwn), message->data.result);
      isAnyFinished = true;
    }
    return isAnyFinished;
  }

  void Finish(Transfer& transfer, CURLcode result) {
    curl_multi_remove_handle(multi.get(), transfer.curl.get());
    if (result == CURLE_WRITE_ERROR) return transfer.Fail("The reply is too large");
    if (result != CURLE_OK) return transfer.Fail(curl_easy_strerror(result));
    if (transfer.fault.loss == Fault::Loss::Reply) return transfer.Fail("The reply was lost");
    // A status such as 404 is still a finished reply without an error; the caller has to look at
    // the status.
    long status = 0;
    curl_easy_getinfo(transfer.curl.get(), CURLINFO_RESPONSE_CODE, &status);
    transfer.draft.status = static_cast<int>(status);
    transfer.stage = Transfer::Stage::Finished;
  }

  Owned<CURLM, curl_multi_cleanup> multi;
  /// In the order they were made. A list, since libcurl holds their addresses.
  std::list<Transfer> transfers;
};

Client& TheClient() {
  static Client client;
  return client;
}

}  // namespace

HttpRequest Post(std::string_view url, const Form& form, const HttpOptions& options) {
  std::string body;
  // The fields a = "1 2" and b = "&" become "a=1%202&b=%26". Escaping both sides keeps "&" and "="
  // free as separators.
  for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + Escape(name) + '=' + Escape(value);
  return TheClient().Add(url, std::move(body), options);
}

HttpRequest Get(std::string_view url, const HttpOptions& options) {
  return TheClient().Add(url, std::nullopt, options);
}

std::string Escape(std::string_view text) {
  // libcurl takes a length of 0 as a request to measure the text with `strlen`, which a view
  // without a terminator does not allow.
  if (text.empty()) return "";
  const Owned<char, curl_free> escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
  return escaped ? escaped.get() : "";
}

void Poll() { TheClient().Poll(); }

// Counts finished transfers too until `Poll` has published them.
int pendingCount() { return TheClient().pendingCount(); }

void AbortAll() { TheClient().AbortAll(); }

void SetLockstep(bool isOn) { TheClient().isLockstep = isOn; }

void SetFaultHook(FaultHook hook) { TheClient().faultHook = std::move(hook); }

}  // namespace pomble::Http
