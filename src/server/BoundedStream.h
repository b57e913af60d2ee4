#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <string>

namespace pomble::server {

/// A connection with limits on the whole of its request and its reply. The HTTP library only limits each silence, and
/// keeps a header of any length, so a client could hold a worker for ever or fill the memory.
class BoundedStream : public httplib::Stream {
 public:
  /// Far above the largest body, so that one that is merely too large is read to its end and gets its status.
  static constexpr std::size_t kMaxRequestBytes = 512 * 1024;
  static constexpr std::chrono::seconds kRequestTime{4};
  /// The game has given up by then.
  static constexpr std::chrono::seconds kConnectionTime{15};

  explicit BoundedStream(httplib::Stream& inner) : inner_(inner) {}

  ssize_t read(char* data, std::size_t size) override {
    if (bytesRead_ >= kMaxRequestBytes || Age() > kRequestTime) return -1;
    const ssize_t count = inner_.read(data, size);
    if (count > 0) bytesRead_ += count;
    return count;
  }

  ssize_t write(const char* data, std::size_t size) override {
    return Age() > kConnectionTime ? -1 : inner_.write(data, size);
  }

  bool is_readable() const override { return inner_.is_readable(); }
  bool is_writable() const override { return inner_.is_writable(); }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { inner_.get_remote_ip_and_port(ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { inner_.get_local_ip_and_port(ip, port); }
  socket_t socket() const override { return inner_.socket(); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::duration Age() const { return Clock::now() - start_; }

  httplib::Stream& inner_;
  const Clock::time_point start_ = Clock::now();
  std::size_t bytesRead_ = 0;
};

}  // namespace pomble::server
