/*
 * Holds an exclusive flock on a file in the data folder for as long as the object lives. The
 * constructor either ends with the lock held or throws, and closing the descriptor releases it.
 */
#include "server/store/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "server/ServerOptions.h"

namespace pomble::server {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code ignored;  // Opening the lock file gives the reason.
  std::filesystem::create_directories(folder, ignored);
  // O_CLOEXEC keeps a program started by the server from inheriting the descriptor, and the lock
  // with it.
  file_ = open((folder / "server.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (file_ < 0) {
    throw StartError(fmt::format("The data folder {} cannot be written: {}.", folder.string(), std::strerror(errno)));
  }
  // LOCK_NB makes a taken lock fail at once instead of waiting for it.
  if (flock(file_, LOCK_EX | LOCK_NB) != 0) {
    // A constructor that throws gets no destructor call, so the descriptor is closed here.
    close(file_);
    throw StartError(fmt::format("Another Pomble League is already running on {}.", folder.string()));
  }
}

FolderLock::~FolderLock() { close(file_); }

}  // namespace pomble::server
