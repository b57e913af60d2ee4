/*
 * Reads sound files through libsndfile, as interleaved floats. A file that does not open, or has
 * more than two channels, counts as empty.
 */
#include "engine/audio/Decoder.h"

namespace pomble {

Decoder::Decoder(const std::filesystem::path& path) : file(sf_open(path.c_str(), SFM_READ, &info), sf_close) {
  if (file && info.channels > 2) file.reset();
  // Clears what a rejected file left behind, so that `frames()` is 0 for it.
  if (!file) info = {};
}

float Decoder::length() const { return file ? static_cast<float>(frames()) / static_cast<float>(rate()) : 0; }

void Decoder::Seek(float seconds) {
  if (file) sf_seek(file.get(), static_cast<sf_count_t>(static_cast<double>(seconds) * rate()), SEEK_SET);
}

std::vector<float> Decoder::Read(sf_count_t count, bool isLooping) {
  if (!file) return {};
  std::vector<float> samples(count * channels());
  sf_count_t done = sf_readf_float(file.get(), samples.data(), count);
  while (isLooping && done < count) {
    Seek(0);
    const sf_count_t more = sf_readf_float(file.get(), &samples[done * channels()], count - done);
    // Nothing read straight after a rewind means that there is nothing to repeat, and without this
    // the loop would never end.
    if (more == 0) break;
    done += more;
  }
  samples.resize(done * channels());
  return samples;
}

}  // namespace pomble
