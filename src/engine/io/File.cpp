/*
 * Reads whole files and replaces them atomically. A write goes to a draft that is synced and then
 * renamed over the target, with `Descriptor` closing what was opened on every way out.
 */
#include "engine/io/File.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/io/Log.h"

namespace pomble {
namespace {

// Owns the descriptor and cannot be copied, so it is closed once. A negative number stands for a
// failed open.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (isOpen()) close(fd);
  }

  bool isOpen() const { return fd >= 0; }
  bool Sync() const { return fsync(fd) == 0; }

  bool Write(std::string_view bytes) const {
    // `write` may take only part of the bytes, so the rest is offered again; an interrupted call
    // is simply repeated.
    while (!bytes.empty()) {
      const ssize_t written = write(fd, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
  }

 private:
  int fd;
};

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A short read fails the stream and gives nothing, while an empty file gives an empty string.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);

  // The draft lies beside the target because a rename cannot cross file systems. `mkostemp` puts
  // the real name into `draft`.
  std::string draft = path.string() + ".XXXXXX";
  const Descriptor file(mkostemp(draft.data(), O_CLOEXEC));
  // The order matters: the contents are synced before the rename gives them the target's name.
  if (!file.isOpen() || !file.Write(contents) || !file.Sync() || rename(draft.c_str(), path.c_str()) != 0) {
    Log::Warn("Cannot write {}: {}", path.string(), std::strerror(errno));
    if (file.isOpen()) unlink(draft.c_str());
    return false;
  }
  // The rename is only durable once the folder is synced too.
  Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).Sync();
  return true;
}

}  // namespace pomble
