/*
 * Finds nodes in the running scenes and judges whether a player could see or touch them.
 * FindVisible starts at the root and lets each step of the path search everything below the
 * matches of the step before; visibility is tested only on the nodes left at the end. The other
 * searches go through the components of the scenes and rely on the same IsVisible. Most tests look
 * at a node's centre alone, as that is the point a touch would use.
 */
#include "drive/Sight.h"

#include <algorithm>

#include "engine/layout/Values.h"

namespace pomble::drive {
namespace {

// Nested groups multiply: two at 0.2 give 0.04, which counts as faded out.
constexpr float kFaintest = 0.05f;

// "~" looks at the node's own text, not at those below it. With nothing after it, it matches any
// node that has a text.
bool Matches(const Node& node, std::string_view step) {
  if (!step.starts_with('~')) return node.name() == step;
  const Text* text = node.TryGet<Text>();
  return text && text->plainText().find(step.substr(1)) != std::string::npos;
}

void Collect(const Node& parent, std::string_view step, std::vector<Ref<Node>>& found) {
  for (int i = 0; i < parent.childCount(); ++i) {
    Node& child = parent.child(i);
    if (!child.isActive()) continue;
    // When one parent lies within another, both reach the same child. It must be kept once, or an
    // index such as "[1]" would count it twice.
    if (Matches(child, step) && std::ranges::find(found, Ref<Node>(child)) == found.end()) found.emplace_back(child);
    Collect(child, step, found);
  }
}

// The index counts the matches under all parents together, hidden ones included. Of three matches,
// "[-1]" becomes 2 and gives the last, while "[3]" and "[-4]" give none.
std::vector<Ref<Node>> Follow(const std::vector<Ref<Node>>& parents, std::string_view step) {
  const size_t bracket = step.ends_with(']') ? step.rfind('[') : step.npos;
  std::vector<Ref<Node>> found;
  for (const auto& parent : parents) Collect(*parent, step.substr(0, bracket), found);
  if (bracket == step.npos) return found;
  int index = std::stoi(std::string(step.substr(bracket + 1)));
  if (index < 0) index += static_cast<int>(found.size());
  if (index < 0 || index >= std::ssize(found)) return {};
  return {found[index]};
}

bool TakesTouches(Component& component) {
  return dynamic_cast<PressHandler*>(&component) || dynamic_cast<DragHandler*>(&component);
}

/// The last few names of its path, which are usually enough to name it in a script.
std::string ShortPath(const Node& node) {
  constexpr size_t kSteps = 4;
  const std::string path = node.path();
  const auto steps = SplitWords(path, '/');
  // The steps are views into the path, so the distance between the pointers is the offset to cut
  // at: A/B/C/D/E/F becomes C/D/E/F.
  return steps.size() <= kSteps ? path : path.substr(steps[steps.size() - kSteps].data() - path.data());
}

}  // namespace

std::vector<Ref<Node>> FindVisible(std::string_view path) {
  std::vector<Ref<Node>> found{Scenes::root()};
  for (const std::string_view step : SplitWords(path, '/')) found = Follow(found, step);
  std::erase_if(found, [](const Ref<Node>& node) { return !IsVisible(*node); });
  return found;
}

Vec2 CenterOf(const Node& node) { return LocalToScreen(node, node.rect().center()); }

bool IsVisible(const Node& node) {
  // A zero determinant means that the node is scaled flat and has no area to show.
  if (!node.isActive() || node.transform().determinant() == 0) return false;
  const Vec2 center = node.ToWorld(node.rect().center());
  float alpha = 1;
  // Goes from the node up to the root, since any ancestor may fade it or clip it. A node cut by a
  // mask still counts while its centre lies inside.
  for (const Node* at = &node; at; at = at->parent().get()) {
    if (const auto* group = at->TryGet<CanvasGroup>()) alpha *= group->alpha;
    if (const auto* mask = at->TryGet<Mask>(); mask && mask->enabled() && !at->rect().Contains(at->ToLocal(center))) {
      return false;
    }
  }
  return alpha > kFaintest && Rect{{}, Screen::size()}.Contains(CenterOf(node));
}

bool CanBeTouched(const Node& node) {
  const Ref<Node> touched = Raycast(CenterOf(node));
  // Nothing covers a thing in the world that the game finds by polling the pointer.
  if (!touched) return !node.GetInParent<Canvas>();
  // The touch may land on a part of the node, such as a button's label, or on an ancestor that
  // takes touches for it; anything else covers it.
  if (!touched->IsWithin(node) && !node.IsWithin(*touched)) return false;
  const auto button = touched->GetInParent<Button>();
  return !button || button->CanInteract();
}

std::vector<Ref<Node>> FindTouchTargets() {
  std::vector<Ref<Node>> nodes;
  for (const auto& component : Scenes::FindAll<Component>()) {
    if (TakesTouches(*component) && IsVisible(component->node())) nodes.emplace_back(component->node());
  }
  return nodes;
}

std::string TextOf(const Node& node) {
  std::string words;
  for (const auto& text : node.GetAllInChildren<Text>(false)) {
    if (!text->text().empty()) words += (words.empty() ? "" : " ") + text->plainText();
  }
  return words;
}

std::vector<Ref<Text>> FindOverflows() {
  auto texts = Scenes::FindAll<Text>();
  std::erase_if(texts, [](const Ref<Text>& text) { return !IsVisible(text->node()) || !text->Overflows(); });
  return texts;
}

std::string DescribeScreen() {
  std::string lines = "scene " + Scenes::currentName() + "\n";
  for (const auto& component : Scenes::FindAll<Component>()) {
    const Node& node = component->node();
    const auto text = component.As<Text>();
    const bool isTarget = TakesTouches(*component);
    if ((!isTarget && (!text || text->text().empty())) || !IsVisible(node)) continue;
    // Places are told from the middle of the screen: on 1280 by 720, the point 100,500 reads
    // -540,140.
    const Vec2 place = CenterOf(node) - Screen::size() / 2;
    const std::string what = text ? '"' + text->plainText() + '"' : CanBeTouched(node) ? "touchable" : "covered";
    lines += fmt::format("  {} at {:.0f},{:.0f}: {}\n", ShortPath(node), place.x, place.y, what);
  }
  return lines;
}

}  // namespace pomble::drive
