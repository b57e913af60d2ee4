/*
 * Owns an OpenAL device and its context, either the default device or a loopback that renders on
 * request, and the buffers and filter shared by the voices. A clip stays in its buffer from first
 * use until the output is destroyed. The macro must come before the headers, or the extension
 * functions called here would not be declared.
 */
#define AL_ALEXT_PROTOTYPES
#include "engine/audio/Output.h"

#include <AL/alext.h>
#include <AL/efx.h>

#include <cmath>

#include "engine/audio/Audio.h"

namespace pomble {
namespace {

/// What is left of the treble when fully muffled: -60 dB, the least that OpenAL allows.
constexpr float kMuffledTreble = 0.001f;

std::unique_ptr<Output> OpenOn(ALCdevice* device, std::vector<ALCint> attributes) {
  if (!device) return nullptr;
  // The sound is flat, so it needs no head model; the limiter keeps a crowded fight from clipping.
  attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
  if (ALCcontext* context = alcCreateContext(device, attributes.data())) {
    return std::make_unique<Output>(device, context);
  }
  // No `Output` was made to take over the device, so it is closed here.
  alcCloseDevice(device);
  return nullptr;
}

}  // namespace

std::unique_ptr<Output> Output::OpenDefault() { return OpenOn(alcOpenDevice(nullptr), {}); }

std::unique_ptr<Output> Output::OpenOffline() {
  return OpenOn(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                     ALC_FLOAT_SOFT, ALC_FREQUENCY, Audio::kOfflineRate});
}

Output::Output(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
  // The filter calls below act on the current context, so this comes first.
  alcMakeContextCurrent(context);
  alGenFilters(1, &filter);
  alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

Output::~Output() {
  // Buffers and filter are deleted while their context is still current. The context then has to
  // go before its device can close.
  for (const auto& [path, buffer] : buffers) alDeleteBuffers(1, &buffer);
  alDeleteFilters(1, &filter);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

void Output::SetPaused(bool isPaused) { isPaused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device); }

std::vector<float> Output::Render(int frames) {
  // The loopback is opened as mono float, so one float holds one frame.
  std::vector<float> samples(frames);
  alcRenderSamplesSOFT(device, samples.data(), frames);
  return samples;
}

ALuint Output::BufferOf(const AudioClip& clip) {
  // A new path starts at 0, which OpenAL never hands out as a buffer name, so 0 marks a clip not
  // yet decoded.
  ALuint& buffer = buffers[clip.path];
  if (buffer == 0) {
    alGenBuffers(1, &buffer);
    Decoder decoder(clip.path);
    Upload(buffer, decoder, decoder.Read(decoder.frames()));
  }
  return buffer;
}

ALuint Output::LowPass(float muffle) const {
  if (muffle <= 0) return AL_FILTER_NULL;
  // The power makes the muffling even in decibels: 0.5 gives about 0.032, or -30 dB, half of the
  // full -60.
  alFilterf(filter, AL_LOWPASS_GAINHF, std::pow(kMuffledTreble, muffle));
  return filter;
}

void Output::Upload(ALuint buffer, const Decoder& format, std::span<const float> samples) {
  alBufferData(buffer, format.channels() == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), format.rate());
}

}  // namespace pomble
