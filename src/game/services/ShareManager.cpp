/*
 * Captures or fetches frames, writes them to a file in the background and then opens the share
 * sheet or a failure toast. Both entry points start a routine only while mSharing is idle, and
 * both lead to CoSave: a screenshot travels there as a clip with a single frame.
 */
#include "game/services/ShareManager.h"

#include <ctime>
#include <future>

#include "engine/io/DataFolder.h"
#include "game/core/NameHash.h"
#include "game/services/DialogShare.h"
#include "game/ui/ModuleToast.h"
#include "platform/ClipRecorder.h"
#include "platform/LocalSdk.h"

namespace pomble {
namespace {

constexpr int kTextNotSaved = 22203;

/// The local time in tenths of a microsecond since the year 1.
int64_t LocalTicks() {
  using namespace std::chrono;
  const Clock::TimePoint now = Clock::Now();
  const std::time_t time = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&time, &local);
  using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;
  // Shifts UTC to local time, then counts from year 1: local midnight of 1 January 1970 gives
  // 621355968000000000.
  return (floor<Ticks>(now) + seconds(local.tm_gmtoff) - sys_days(year(1) / 1 / 1)).count();
}

}  // namespace

Ref<ShareManager> ShareManager::instance() {
  if (!mInstance) mInstance = Node::Create("ShareManager")->Add<ShareManager>();
  return mInstance;
}

void ShareManager::Share(std::string title, bool showUI) {
  if (!mSharing) mSharing = StartRoutine(CoScreenshot(std::move(title), showUI));
}

void ShareManager::ShareClip(const std::string& recordingId, std::string title) {
  VideoClip clip = ClipRecorder::instance()->GetClip(recordingId);
  if (clip.frames.empty()) return Share(std::move(title), true);
  if (!mSharing) mSharing = StartRoutine(CoSave(std::move(clip), std::move(title)));
}

Routine ShareManager::CoScreenshot(std::string title, bool showUI) {
  // The frame must be fully drawn before it can be captured.
  co_await EndOfFrame();
  std::optional<Picture> picture = CaptureScreen(0, showUI ? std::string_view() : NameHash::LAYER_UI);
  if (!picture) co_return ModuleToast::Show(kTextNotSaved);
  VideoClip still;
  still.frames.push_back(std::make_shared<const Picture>(std::move(*picture)));
  co_await CoSave(std::move(still), std::move(title));
}

// The worker borrows clip and file by reference. Both live in the coroutine frame, and isSaved,
// declared after them, is destroyed first; its destructor waits for a task begun with std::async.
Routine ShareManager::CoSave(VideoClip clip, std::string title) {
  const bool isStill = clip.frames.size() == 1;
  const auto file = DataFolder::Path(fmt::format("pomble_{}.{}", LocalTicks(), isStill ? "png" : "webp"));
  // Compressing takes many frames' time.
  std::future<bool> isSaved =
      std::async(std::launch::async, [&] { return isStill ? clip.frames.front()->SavePng(file) : clip.Save(file); });
  // Waiting here in lockstep keeps the number of frames passed independent of how long the saving
  // takes.
  if (LocalSdk::isLockstep) isSaved.wait();
  while (isSaved.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();
  isSaved.get() ? DialogShare::Open(clip, file, title) : ModuleToast::Show(kTextNotSaved);
}

}  // namespace pomble
