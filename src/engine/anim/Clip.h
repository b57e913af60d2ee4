#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

namespace pomble {

struct Blueprint;

enum class Property { X, Y, Z, Rot, ScaleX, ScaleY, Width, Height, Alpha, Tint, Fill, Active, Picture };

/// The value of any property; a number stands in `color.r`.
struct KeyValue {
  float number() const { return color.r; }

  Color color;
  Sprite sprite;
};

struct Keyframe {
  float time = 0;
  KeyValue value;
  /// How the value is reached from the key before.
  Ease ease = Ease::Linear;
};

/// One property of one node over time.
struct Track {
  KeyValue At(float time) const;

  std::string node;
  Property property;
  std::vector<Keyframe> keys;
  std::string origin;
};

struct ClipEvent {
  float time = 0;
  std::string name;
  std::string arg;
};

struct Clip {
  std::string name;
  float length = 1;
  bool loop = false;
  /// Whether playing it again with no start fraction starts it over.
  bool restart = true;
  std::string next;
  std::vector<Track> tracks;
  /// In order of time.
  std::vector<ClipEvent> events;
};

using ClipList = std::vector<std::shared_ptr<const Clip>>;

/// The <clip> elements directly below `parent`. Throws LayoutError.
ClipList ReadClips(const Blueprint& parent);
/// Those of "animations/<name>.xml", which is read once.
const ClipList& LoadClips(const std::string& name);

}  // namespace pomble
