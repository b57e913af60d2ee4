#pragma once

#include <filesystem>

namespace pomble::server {

/// Keeps other servers out of a data folder. The system lets go of it however the process ends.
class FolderLock {
 public:
  /// Makes the folder when it is missing. Throws StartError when it is taken or cannot be written.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int file_;
};

}  // namespace pomble::server
