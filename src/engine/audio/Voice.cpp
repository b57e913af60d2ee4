/*
 * Plays one clip on an OpenAL source in one of two ways. A short clip uses the output's shared
 * buffer and leaves looping to OpenAL. A long one is read from its file into a few chunks, which
 * `Update` takes back once heard, refills and queues again.
 */
#include "engine/audio/Voice.h"

#include <AL/efx.h>

namespace pomble {
namespace {

constexpr float kStreamAboveSeconds = 10;

}  // namespace

Voice::Voice(Output& output, const AudioClip& clip, float startSeconds, bool isLooping)
    : output(output), isLooping(isLooping) {
  alGenSources(1, &source);
  if (clip.length > kStreamAboveSeconds) {
    stream.emplace(clip.path).Seek(startSeconds);
    queueStart = startSeconds;
    alGenBuffers(kChunkCount, chunks.data());
    for (const ALuint chunk : chunks) Queue(chunk);
  } else {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(output.BufferOf(clip)));
    alSourcei(source, AL_LOOPING, isLooping);
    alSourcef(source, AL_SEC_OFFSET, startSeconds);
  }
}

Voice::~Voice() {
  // The source goes first, as OpenAL will not delete buffers that are still queued on one. A short
  // clip's buffer belongs to the output and stays.
  alDeleteSources(1, &source);
  if (stream) alDeleteBuffers(kChunkCount, chunks.data());
}

void Voice::SetLevel(float gain, float muffle) {
  alSourcef(source, AL_GAIN, gain);
  alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(output.LowPass(muffle)));
}

void Voice::Play() { alSourcePlay(source); }

bool Voice::Update() {
  // Read first: were it to stop during the refill, playing again would repeat chunks already heard.
  const bool isPlaying = Get(AL_SOURCE_STATE) == AL_PLAYING;
  if (!stream) return isPlaying;
  for (ALint spent = Get(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
    ALuint chunk = 0;
    alSourceUnqueueBuffers(source, 1, &chunk);
    // The queue now begins one chunk later: from 3 s, two spent chunks move it to 3.5.
    queueStart += kChunkSeconds;
    Queue(chunk);
  }
  // `Queue` adds nothing once the file has ended, so an empty queue means that all of it was
  // heard.
  if (Get(AL_BUFFERS_QUEUED) == 0) return false;
  if (!isPlaying) Play();  // It ran dry during a very long frame.
  return true;
}

double Voice::position() const {
  ALfloat offset = 0;
  alGetSourcef(source, AL_SEC_OFFSET, &offset);
  // OpenAL counts the offset from the start of the queue. For a short clip `queueStart` stays 0.
  return queueStart + offset;
}

void Voice::Queue(ALuint chunk) {
  const auto frames = static_cast<sf_count_t>(static_cast<float>(stream->rate()) * kChunkSeconds);
  const std::vector<float> samples = stream->Read(frames, isLooping);
  if (samples.empty()) return;
  Output::Upload(chunk, *stream, samples);
  alSourceQueueBuffers(source, 1, &chunk);
}

ALint Voice::Get(ALenum property) const {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace pomble
