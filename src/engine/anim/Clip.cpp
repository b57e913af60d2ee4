/*
 * Turns clip elements into Clip objects and works out a track's value at a given time. ReadClips
 * passes each element through ReadClip, ReadTracks and ReadTrack, which break the attributes down
 * into keys and events, and LoadClips does so for a whole file and keeps the result. Malformed
 * input ends in Blueprint::Fail, while an unreadable sprite is only logged. Keys and events leave
 * here in order of time, which the binary searches in Track::At and the animator depend on.
 */
#include "engine/anim/Clip.h"

#include <algorithm>
#include <map>

#include "engine/io/Log.h"
#include "engine/layout/Blueprint.h"
#include "engine/layout/Values.h"

namespace pomble {
namespace {

// A multimap because one attribute may stand for several properties: "scale" gives two tracks with
// the same keys, one per axis.
const std::multimap<std::string_view, Property> kProperties{
    {"x", Property::X},           {"y", Property::Y},           {"z", Property::Z},
    {"rot", Property::Rot},       {"sx", Property::ScaleX},     {"sy", Property::ScaleY},
    {"scale", Property::ScaleX},  {"scale", Property::ScaleY},  {"width", Property::Width},
    {"height", Property::Height}, {"alpha", Property::Alpha},   {"color", Property::Tint},
    {"fill", Property::Fill},     {"active", Property::Active}, {"sprite", Property::Picture},
};

// Returns the given value if the attribute is absent, and fails on text that cannot be parsed
// instead of falling back.
template <class T>
T Attribute(const Blueprint& element, std::string_view name, T value) {
  const std::string* text = element.Find(name);
  if (text && !ParseValue(*text, value)) element.Fail(fmt::format("cannot read {}=\"{}\"", name, *text));
  return value;
}

bool ParseKeyValue(std::string_view text, const Track& track, KeyValue& value) {
  switch (track.property) {
    case Property::Tint:
      return ParseValue(text, value.color);
    case Property::Picture:
      // Counts as read either way, so a missing picture does not keep the clip from loading.
      if (!ParseValue(text, value.sprite)) Log::Error("{}: no sprite {}", track.origin, text);
      return true;
    case Property::Active: {
      bool active = false;
      const bool isRead = ParseValue(text, active);
      value.color.r = active ? 1 : 0;
      return isRead;
    }
    default:
      return ParseValue(text, value.color.r);
  }
}

// Each word is time:value or time:value:ease. So 0.5:10 puts the value 10 at half a second, with
// the ease handed in.
Track ReadTrack(const Blueprint& element, Property property, std::string_view keys, Ease ease) {
  Track track{Attribute<std::string>(element, "node", "."), property, {}, element.origin};
  for (const std::string_view word : SplitWords(keys)) {
    const auto parts = SplitWords(word, ':');
    Keyframe key{.ease = ease};
    const bool isRead = (parts.size() == 2 || (parts.size() == 3 && ParseValue(parts[2], key.ease))) &&
                        ParseValue(parts[0], key.time) && ParseKeyValue(parts[1], track, key.value);
    // Times may repeat but not fall. Two keys at one time make a jump: with 0:0 1:5 1:9 the value
    // nears 5 and is 9 from time 1 on.
    if (!isRead || (!track.keys.empty() && key.time < track.keys.back().time)) {
      element.Fail(fmt::format("bad key {}", word));
    }
    track.keys.push_back(key);
  }
  // Track::At reads a key without checking that there is one.
  if (track.keys.empty()) element.Fail("a property has no keys");
  return track;
}

void ReadTracks(const Blueprint& element, Ease clipEase, Clip& clip) {
  // The nearest ease wins: the key's own, then the track's, then the clip's.
  const Ease ease = Attribute(element, "ease", clipEase);
  for (const auto& [name, keys] : element.attributes) {
    if (name == "node" || name == "ease") continue;
    const auto [first, last] = kProperties.equal_range(name);
    if (first == last) element.Fail("unknown property " + name);
    for (auto it = first; it != last; ++it) clip.tracks.push_back(ReadTrack(element, it->second, keys, ease));
  }
}

Clip ReadClip(const Blueprint& element) {
  Clip clip{.name = Attribute<std::string>(element, "name", ""),
            .length = Attribute(element, "length", 0.0f),
            .loop = Attribute(element, "loop", false),
            .next = Attribute<std::string>(element, "next", "")};
  // Read after `loop`, whose opposite is the default: one-shot clips start over, looping ones run
  // on.
  clip.restart = Attribute(element, "restart", !clip.loop);
  // The animator divides by the length and takes remainders of it, so it cannot be 0.
  if (clip.name.empty() || clip.length <= 0) element.Fail("needs a name and a length above 0");

  for (const Blueprint& child : element.children) {
    if (child.tag == "track") {
      ReadTracks(child, Attribute(element, "ease", Ease::InOutSine), clip);
    } else if (child.tag == "event") {
      clip.events.push_back({Attribute(child, "time", 0.0f), Attribute<std::string>(child, "name", ""),
                             Attribute<std::string>(child, "arg", "")});
      if (clip.events.back().time > clip.length) child.Fail("lies after the clip's end");
    } else {
      child.Fail("a clip holds only tracks and events");
    }
  }
  // Stable, so events at the same time are sent in the order they were written.
  std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
  return clip;
}

}  // namespace

// Holds the first value before the first key and the last value after the last. Between keys 0:0
// and 2:10, time 0.5 gives a progress of 0.25, which is 2.5 with a linear ease.
KeyValue Track::At(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return next->value;
  const Keyframe& last = next[-1];
  // Visibility and pictures have nothing in between, so they keep the earlier key's value until
  // the next key's time.
  if (next == keys.end() || property == Property::Active || property == Property::Picture) return last.value;
  // The divisor is above 0 even where key times repeat, because `last` is at or before `time` and
  // `next` is after it.
  const float progress = Evaluate(next->ease, (time - last.time) / (next->time - last.time));
  // Unclamped, so an ease that leaves the range 0 to 1 carries the value beyond its keys.
  return {LerpUnclamped(last.value.color, next->value.color, progress)};
}

ClipList ReadClips(const Blueprint& parent) {
  ClipList clips;
  for (const Blueprint& element : parent.children) {
    if (element.tag == "clip") clips.push_back(std::make_shared<Clip>(ReadClip(element)));
  }
  return clips;
}

const ClipList& LoadClips(const std::string& name) {
  static std::map<std::string, ClipList> cache;
  // References into a std::map stay valid as it grows, so callers may keep what they get.
  ClipList& clips = cache[name];
  // An empty list counts as not yet read, so a file whose reading threw is tried again at the next
  // call.
  if (clips.empty()) clips = ReadClips(*ExpandLayout(ReadXml("animations/" + name + ".xml")));
  return clips;
}

}  // namespace pomble
