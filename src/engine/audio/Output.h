#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Decoder.h"

namespace pomble {

/// An open OpenAL device with what all its voices share. It must outlive them.
class Output {
 public:
  /// Both give nothing when there is no such device.
  static std::unique_ptr<Output> OpenDefault();
  static std::unique_ptr<Output> OpenOffline();

  /// Takes over both.
  Output(ALCdevice* device, ALCcontext* context);
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  ~Output();

  void SetPaused(bool isPaused);
  std::vector<float> Render(int frames);

  /// The whole clip, decoded on first use.
  ALuint BufferOf(const AudioClip& clip);

  /// A filter to put on a voice at once; the next call changes it.
  ALuint LowPass(float muffle) const;

  static void Upload(ALuint buffer, const Decoder& format, std::span<const float> samples);

 private:
  ALCdevice* device;
  ALCcontext* context;
  ALuint filter = 0;
  std::map<std::filesystem::path, ALuint> buffers;
};

}  // namespace pomble
