/*
 * Teaches scripts a command that runs frames until the background music plays, and fails if that
 * takes longer than the player's patience.
 */
#include "drive/Player.h"
#include "game/core/SoundManager.h"

namespace pomble::drive {
namespace {

void ExpectMusic(Player& player, Player::Words) {
  if (!player.session.RunUntil([] { return SoundManager::instance()->bgmSource().isPlaying(); }, Player::kPatience)) {
    throw Failure("no music plays");
  }
}

[[maybe_unused]] const bool kIsTaught = Player::Teach("expect-music", "", ExpectMusic);

}  // namespace
}  // namespace pomble::drive
