/*
 * Plays back and encodes a clip of pictures shown at a fixed rate. FrameAt maps a time to a frame
 * of the loop. Save gives each frame and its start time to a WebP encoder, with the first frame
 * setting the size of all, and writes the file only once the whole animation is assembled.
 */
#include "platform/VideoClip.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <cmath>

#include "engine/io/File.h"

namespace pomble {
namespace {

constexpr int kChannels = 4;
constexpr int kMillisecondsPerSecond = 1000;
constexpr float kQuality = 85;

bool AddFrame(WebPAnimEncoder& encoder, const Picture& frame, int milliseconds, const Picture& first) {
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, kQuality) || !WebPPictureInit(&picture)) return false;
  config.method = 0;  // The quickest.
  picture.use_argb = 1;
  picture.width = frame.width;
  picture.height = frame.height;
  // Import and rescaling allocate pixels inside `picture`, so this guard stands before both and
  // frees them on every return.
  const std::unique_ptr<WebPPicture, decltype(&WebPPictureFree)> pixels(&picture, WebPPictureFree);
  if (!WebPPictureImportRGBA(&picture, frame.pixels.data(), kChannels * frame.width)) return false;
  // The window may have changed shape during the recording.
  const bool fits = frame.width == first.width && frame.height == first.height;
  return (fits || WebPPictureRescale(&picture, first.width, first.height)) &&
         WebPAnimEncoderAdd(&encoder, &picture, milliseconds, &config);
}

}  // namespace

std::shared_ptr<const Picture> VideoClip::FrameAt(double seconds) const {
  if (frames.empty()) return nullptr;
  // The loop's length in frames, with the delay converted to frames. 20 frames at 10 per second
  // and a delay of 500 ms make 25: at 2.2 s position 22 is capped to the last frame, 19, and at
  // 2.65 s the loop is back at frame 1.
  const double length = static_cast<double>(frames.size()) + 1.0 * lastFrameDelay * frameRate / kMillisecondsPerSecond;
  return frames[std::min(static_cast<size_t>(std::fmod(seconds * frameRate, length)), frames.size() - 1)];
}

bool VideoClip::Save(const std::filesystem::path& file) const {
  if (frames.empty()) return false;
  const Picture& first = *frames.front();
  const std::unique_ptr<WebPAnimEncoder, decltype(&WebPAnimEncoderDelete)> encoder(
      WebPAnimEncoderNew(first.width, first.height, nullptr), WebPAnimEncoderDelete);
  if (!encoder) return false;

  // Multiplying before dividing keeps rounding errors from adding up: at 30 frames per second,
  // frames 1, 2 and 3 start at 33, 66 and 100 ms.
  const auto startOf = [this](size_t frame) { return static_cast<int>(frame) * kMillisecondsPerSecond / frameRate; };
  for (size_t i = 0; i < frames.size(); ++i) {
    if (!AddFrame(*encoder, *frames[i], startOf(i), first)) return false;
  }
  WebPData data{};
  const std::unique_ptr<WebPData, void (*)(WebPData*)> bytes(&data, [](WebPData* used) { WebPDataClear(used); });
  // A null frame ends the animation, and its time settles how long the last frame stays.
  return WebPAnimEncoderAdd(encoder.get(), nullptr, startOf(frames.size()) + lastFrameDelay, nullptr) &&
         WebPAnimEncoderAssemble(encoder.get(), &data) &&
         WriteFileAtomically(file, {reinterpret_cast<const char*>(data.bytes), data.size});
}

}  // namespace pomble
