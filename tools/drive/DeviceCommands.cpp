// The script commands for what is not text on the screen: clips, shared files and volumes.

#include "drive/Player.h"
#include "drive/Sight.h"
#include "engine/io/DataFolder.h"
#include "engine/render/RawImage.h"
#include "game/core/SoundManager.h"

namespace pomble::drive {
namespace {

using Words = Player::Words;

constexpr int kVolumeTolerance = 2;

// Waits for the pixels to change and only then for the first picture to come back. Without the
// first wait a still image would pass at once. Each wait may take up to kPatience.
void ExpectLoop(Player& player, Words words) {
  const Ref<RawImage> image = player.WaitFor(words[0])->Get<RawImage>();
  const auto first = image->picture();
  if (!first) throw Failure("it has no picture");
  const auto hasMoved = [&] { return image->picture()->pixels != first->pixels; };
  if (!player.session.RunUntil(hasMoved, Player::kPatience)) throw Failure("it stands still");
  if (!player.session.RunUntil([&] { return image->picture() == first; }, Player::kPatience)) {
    throw Failure("it does not come round again");
  }
}

void ExpectFile(Player& player, Words words) {
  const std::filesystem::path file = TextOf(*player.WaitFor(words[0]));
  std::error_code error;
  // The parent must be the data folder itself, not one below it. On an error file_size returns a
  // huge number that is also above 0, so the error is tested after it.
  const bool isSaved = std::filesystem::equivalent(file.parent_path(), DataFolder::Root(), error) &&
                       std::filesystem::file_size(file, error) > 0 && !error;
  // The expected extension carries its dot, as in .png.
  if (!isSaved || file.extension() != words[1]) throw Failure(file.string() + " is no such file in the data folder");
}

void ExpectVolume(Player&, Words words) {
  const SoundManager& sound = *SoundManager::instance();
  // Anything but music is taken as the effects. A volume of 0.5 reads as 50, so an expectation
  // from 48 to 52 passes.
  const int percent = RoundToInt(100 * (words[0] == "music" ? sound.BgmVolume() : sound.SfxVolume()));
  if (std::abs(percent - std::stoi(words[1])) > kVolumeTolerance) throw Failure(fmt::format("it is {}", percent));
}

[[maybe_unused]] const bool kTaught[] = {
    Player::Teach("film", "on|off", [](Player& p, Words w) { p.session.SetFilming(w[0] == "on"); }),
    Player::Teach("expect-loop", "PATH", ExpectLoop),
    Player::Teach("expect-file", "PATH EXTENSION", ExpectFile),
    Player::Teach("expect-volume", "music|effects PERCENT", ExpectVolume),
};

}  // namespace
}  // namespace pomble::drive
