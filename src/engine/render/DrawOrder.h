#pragma once

#include <string_view>
#include <vector>

namespace pomble {

class Graphic;
class Mask;
class Node;

/// The graphics that show below a node, from the back to the front.
struct DrawOrder {
  /// A mask, and the index of the one around it or -1.
  struct Clip {
    const Mask* mask;
    int outer;
  };
  /// What a node hands down to its children.
  struct Inherited {
    bool isOnCanvas = false;
    int canvasOrder = 0;
    float opacity = 1;
    /// An index into `clips`, or -1.
    int clip = -1;
  };
  struct Item {
    Graphic* graphic;
    Inherited inherited;
    int order;
    float z;
    size_t sequence;
  };

  /// Leaves out the nodes on `skipLayer` and their children.
  DrawOrder(const Node& root, std::string_view skipLayer);

  std::vector<Item> items;
  std::vector<Clip> clips;

 private:
  void Collect(const Node& node, Inherited inherited, std::string_view skipLayer);
};

}  // namespace pomble
