#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/scene/Node.h"

namespace pomble {

/// A fault in a layout or clip file; the message names file and line.
class LayoutError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Builds "layouts/<path>.xml" under `parent`, or at the top of the current scene. Throws LayoutError.
Ref<Node> Instantiate(std::string_view path, const Ref<Node>& parent = nullptr);
/// Builds a node again as its layout describes it; what changed since then is not copied.
Ref<Node> Clone(NodeArg original, const Ref<Node>& parent = nullptr);
/// Builds a layout given as text, for tests.
Ref<Node> InstantiateText(std::string_view xml, const Ref<Node>& parent = nullptr);
bool LayoutExists(std::string_view path);

/// The same, answering the component on the new root.
template <class T>
Ref<T> Instantiate(std::string_view path, const Ref<Node>& parent = nullptr) {
  return Instantiate(path, parent)->template Get<T>();
}
template <class T>
Ref<T> Clone(NodeArg original, const Ref<Node>& parent = nullptr) {
  return Clone(original, parent)->template Get<T>();
}

}  // namespace pomble
