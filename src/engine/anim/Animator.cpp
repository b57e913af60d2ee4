/*
 * Plays clips by writing the values of their tracks through channels, and sends their events to
 * the animator's node. Bind fills a Player with one state per clip, whose tracks share a channel
 * wherever they key the same property of the same node. Play chooses a state and poses it at once.
 * After that Engine::Frame calls AdvanceAll, which moves the enabled animators on, each posing
 * first and then sending the events that have come due.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/Channel.h"
#include "engine/io/Log.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/Time.h"

namespace pomble {
namespace {

// Added frame steps can end a hair short of an event's time. An event this many seconds ahead
// counts as reached, and one this far behind a clip's start still belongs to it.
constexpr double kTimeSlack = 1e-5;

/// In order of enabling. Entries are emptied, not removed, while the list is walked.
std::vector<Animator*> gEnabled;

}  // namespace

struct Animator::Player {
  struct State {
    std::shared_ptr<const Clip> clip;
    /// For each track, its index in `channels`.
    std::vector<size_t> channels;
  };

  // Resolves each track to a channel once, so that playing needs no search by name. A node path of
  // "." means the animator's own node.
  void Add(const std::shared_ptr<const Clip>& clip, Node& root) {
    State& state = states.emplace_back(clip);
    for (const Track& track : clip->tracks) {
      const Ref<Node> node = track.node == "." ? Ref<Node>(root) : root.Find(track.node);
      if (!node) throw LayoutError(track.origin + ": no node " + track.node + " below " + root.name());
      const auto found = std::ranges::find_if(channels, [&](const Channel& c) { return c.Is(*node, track.property); });
      // If nothing was found, this is the present size, which is the index that the channel added
      // next will take.
      state.channels.push_back(found - channels.begin());
      if (found == channels.end()) channels.emplace_back(*node, track);
    }
  }

  /// A later clip hides an earlier one of the same name.
  const State* Find(std::string_view name) const {
    const auto found =
        std::find_if(states.rbegin(), states.rend(), [&](const State& s) { return s.clip->name == name; });
    return found == states.rend() ? nullptr : &*found;
  }

  // Makes `state` current at `fraction` of its length, which may exceed 1. A looping clip of
  // length 2 started at 1.25 has seconds = 2.5 and eventLoop = 1, so the first event sent is the
  // one at or after 0.5.
  void Start(const State& state, float fraction) {
    const State* before = std::exchange(current, &state);
    const Clip& clip = *state.clip;
    ++playCount;
    seconds = static_cast<double>(fraction) * clip.length;
    eventLoop = clip.loop ? FloorToInt(fraction) : 0;
    const double into = seconds - eventLoop * clip.length - kTimeSlack;
    // The binary search needs the events in order of time, as ReadClip leaves them.
    nextEvent = std::ranges::lower_bound(clip.events, into, {}, &ClipEvent::time) - clip.events.begin();
    // Channels that only the previous clip keyed return to their resting values. Those that both
    // clips key are left for Pose to write.
    if (before && before != &state) {
      for (const size_t channel : before->channels) {
        if (std::ranges::find(state.channels, channel) == state.channels.end()) channels[channel].Rest();
      }
    }
    Pose();
  }

  void Pose() const {
    const State& state = *current;
    const Clip& clip = *state.clip;
    // A clip that does not loop may pass its end here; Track::At then holds the last key.
    const auto time = static_cast<float>(clip.loop ? std::fmod(seconds, clip.length) : seconds);
    for (size_t i = 0; i < clip.tracks.size(); ++i) channels[state.channels[i]].Set(clip.tracks[i].At(time));
  }

  /// The next event whose time has come, if any.
  const ClipEvent* TakeEvent() {
    const Clip& clip = *current->clip;
    // Past the last event of a loop the search goes on with the first of the next. A clip without
    // events must not wrap, as there is no entry 0 to read.
    if (nextEvent == clip.events.size() && clip.loop && !clip.events.empty()) {
      nextEvent = 0;
      ++eventLoop;
    }
    if (nextEvent == clip.events.size()) return nullptr;
    // With a length of 2, an event at 0.5 in loop 2 is due at 4.5 seconds.
    const double due = static_cast<double>(eventLoop) * clip.length + clip.events[nextEvent].time;
    return due <= seconds + kTimeSlack ? &clip.events[nextEvent++] : nullptr;
  }

  std::vector<State> states;
  std::vector<Channel> channels;
  // Points into `states`, so adding a clip after one has started would leave it dangling.
  const State* current = nullptr;
  // Counted from the clip's beginning and not wrapped at the end of a loop.
  double seconds = 0;
  size_t nextEvent = 0;
  int eventLoop = 0;
  // Changes at every start, even of the same clip, which lets Advance notice a restart that
  // comparing `current` would miss.
  unsigned playCount = 0;
  /// Play was called while the animator was off, so the default clip must not replace that.
  bool isCued = false;
};

POMBLE_COMPONENT(Animator);

Animator::Animator() : mPlayer(std::make_unique<Player>()) {}
Animator::~Animator() = default;

void Animator::Bind(Binder& bind) {
  BIND_ATTRS(speed, unscaled);
  std::vector<std::string> files;
  bind.Attr("clips", files);
  for (const std::string& file : files) {
    for (const auto& clip : LoadClips(file)) mPlayer->Add(clip, node());
  }
  // Added after those from files, so a clip written here wins over a file's clip of the same name.
  for (const auto& clip : ReadClips(bind.blueprint())) mPlayer->Add(clip, node());
  if (bind.Attr("play", mDefaultState) && !HasState(mDefaultState)) bind.Fail("no clip " + mDefaultState);
}

void Animator::OnEnable() {
  gEnabled.push_back(this);
  if (!std::exchange(mPlayer->isCued, false) && !mDefaultState.empty()) Play(mDefaultState, 0.0f);
}

void Animator::OnDisable() { std::ranges::replace(gEnabled, this, nullptr); }

void Animator::Play(std::string_view state, std::optional<float> startFraction) {
  const Player::State* found = mPlayer->Find(state);
  if (!found) return Log::Error("{} has no clip {}", node().path(), state);
  // Set before the early return below, so that asking for the clip that is already current also
  // keeps the default from replacing it at activation.
  mPlayer->isCued = !isActiveAndEnabled();
  if (found == mPlayer->current && !startFraction && !found->clip->restart) return;
  mPlayer->Start(*found, startFraction.value_or(0));
}

bool Animator::HasState(std::string_view state) const { return mPlayer->Find(state) != nullptr; }
std::string_view Animator::state() const {
  return mPlayer->current ? mPlayer->current->clip->name : std::string_view();
}
float Animator::length() const { return mPlayer->current ? mPlayer->current->clip->length : 0; }

float Animator::normalizedTime() const {
  return mPlayer->current ? static_cast<float>(mPlayer->seconds / length()) : 0;
}

void Animator::Advance() {
  Player& player = *mPlayer;
  const float step = (unscaled ? Time::unscaledDelta() : Time::delta()) * speed;
  // Written as a negation so that NaN is turned away too. A zero or negative speed leaves the clip
  // where it stands.
  if (!player.current || !(step > 0) || std::isinf(step)) return;
  const Clip& clip = *player.current->clip;
  const bool wasOver = !clip.loop && player.seconds >= clip.length;
  // A finished clip gives way one frame late, so that whoever waits for its end sees it.
  if (wasOver && !clip.next.empty()) return Play(clip.next, 0.0f);
  player.seconds += step;
  // The step that crosses the end still poses, so the last key is reached. Later frames only count
  // time and leave the nodes alone.
  if (!wasOver) player.Pose();

  // A handler may play something or switch the animator off. Either ends the loop, so no further
  // event of the old clip follows, and the events of a new one wait for the next frame.
  for (const unsigned play = player.playCount; play == player.playCount && isActiveAndEnabled();) {
    const ClipEvent* event = player.TakeEvent();
    if (!event) break;
    Dispatcher::SendAnimationEvent(node(), event->name, event->arg);
  }
}

void Animator::AdvanceAll() {
  // The count is taken first, so an animator enabled during the walk starts advancing in the next
  // frame. Walking by index survives the list's reallocation.
  for (size_t i = 0, count = gEnabled.size(); i < count; ++i) {
    if (Animator* animator = gEnabled[i]) CatchFaults(animator, [animator] { animator->Advance(); });
  }
  std::erase(gEnabled, nullptr);
}

}  // namespace pomble
