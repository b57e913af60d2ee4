/*
 * Keeps one shared clip per path for the rest of the run, opening the file once to learn its
 * length. A file that fails is kept too, so its error is logged at most once.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/audio/Audio.h"
#include "engine/audio/Decoder.h"
#include "engine/io/Assets.h"
#include "engine/io/Log.h"

namespace pomble {

AudioClipPtr AudioClip::Load(std::string_view asset) {
  static std::map<std::filesystem::path, AudioClipPtr> clips;
  const std::filesystem::path path = Assets::Path(asset);
  AudioClipPtr& clip = clips[path];
  if (!clip) {
    clip = std::make_shared<AudioClip>(path, Decoder(path).length());
    if (clip->length == 0 && Audio::isOpen()) Log::Error("Cannot read the sound {}", path.string());
  }
  return clip;
}

}  // namespace pomble
