#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Prelude.h"

/// What a player would see on the screen.
namespace pomble::drive {

/// The nodes on screen that `path` names, in layout order. Its steps are separated by "/" and may skip levels. A step
/// is a node's name, or "~words" for a text that contains them; "[n]" after it keeps only the n-th match, from 0, or
/// from the end if negative.
std::vector<Ref<Node>> FindVisible(std::string_view path);

/// In screen units.
Vec2 CenterOf(const Node& node);
/// Active, not faded out or clipped away, with its centre on the screen.
bool IsVisible(const Node& node);
/// Whether a touch at its centre would reach it, and it would answer.
bool CanBeTouched(const Node& node);

/// The visible nodes that take presses or drags, covered or not.
std::vector<Ref<Node>> FindTouchTargets();

/// The texts at and below the node, joined by blanks.
std::string TextOf(const Node& node);
/// The visible texts that do not fit or lack a glyph.
std::vector<Ref<Text>> FindOverflows();
/// One line for each visible text and each thing that takes touches.
std::string DescribeScreen();

}  // namespace pomble::drive
