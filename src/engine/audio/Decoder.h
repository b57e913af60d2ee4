#pragma once

#include <sndfile.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace pomble {

/// Reads a mono or stereo sound file. One that cannot be read has no frames.
class Decoder {
 public:
  explicit Decoder(const std::filesystem::path& path);

  int channels() const { return info.channels; }
  int rate() const { return info.samplerate; }
  sf_count_t frames() const { return info.frames; }
  float length() const;

  void Seek(float seconds);

  /// Up to `count` frames, interleaved. With `isLooping` it goes on from the start when it meets the end.
  std::vector<float> Read(sf_count_t count, bool isLooping = false);

 private:
  SF_INFO info{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file;
};

}  // namespace pomble
