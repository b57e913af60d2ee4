/*
 * Keeps the scene tree: each parent owns its children and components, and a node counts as active
 * only if all its ancestors are. Changes to the tree or to a node's own switch end in
 * RefreshActive, which first settles the flags of the whole subtree and only then calls the
 * components, so no callback meets a half-updated tree. Destroy finishes the components, empties
 * the handles and leaves the memory to Dispatcher.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Dispatcher.h"
#include "engine/scene/Scenes.h"

namespace pomble {

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
  Node& node = (parent ? *parent : Scenes::current()).Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
  // Adopt leaves the active flag alone. A new node starts with it off, so this turns it on if the
  // parent is active.
  node.RefreshActive();
  return node;
}

Node::~Node() = default;

void Node::Destroy() {
  // A second call, even from a callback during the first, does nothing.
  if (std::exchange(mIsDying, true)) return;
  RefreshActive();
  // An OnDestroy may rescue a node from this tree or put another into it.
  for (bool hasFinishedAny = true; std::exchange(hasFinishedAny, false);) {
    // Works on a copy of handles, since callbacks may change the tree. Each component is checked
    // again before its turn, and passes repeat until one finishes nothing, which catches
    // components added meanwhile.
    for (const auto& component : GetAllInChildren<Component>()) {
      if (!component || component->mIsFinished || !component->node().IsWithin(*this)) continue;
      component->Finish();
      hasFinishedAny = true;
    }
  }
  // The marks empty all handles to the subtree while its memory still exists. They come after the
  // loop, so each OnDestroy can still follow them.
  MarkTreeDestroyed();
  Dispatcher::Bury(Detach());
}

void Node::MarkTreeDestroyed() {
  mIsDying = true;
  MarkDestroyed();
  for (const auto& component : mComponents) component->MarkDestroyed();
  for (const auto& child : mChildren) child->MarkTreeDestroyed();
}

// Leaves out the root's name: a Door in Level below the root gives "Level/Door".
std::string Node::path() const { return mParent && mParent->mParent ? mParent->path() + "/" + mName : mName; }

void Node::SetActive(bool active) {
  if (std::exchange(mActiveSelf, active) != active) RefreshActive();
}

void Node::RefreshActive() {
  std::vector<Component*> changed;
  SpreadActive(changed);
  // Every changed component passes Create before the first RefreshRunning, so one that starts
  // running finds the others created.
  for (Component* component : changed) component->Create();
  for (Component* component : changed) component->RefreshRunning();
}

void Node::SpreadActive(std::vector<Component*>& changed) {
  // A node without a parent comes out inactive, which is why Scenes::root sets its own flag
  // directly.
  const bool active = mActiveSelf && !mIsDying && mParent && mParent->mIsActive;
  // If this node's state stays the same, nothing below it can change either, so the walk stops.
  if (std::exchange(mIsActive, active) == active) return;
  for (const auto& component : mComponents) {
    if (!active) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : mChildren) child->SpreadActive(changed);
}

Component& Node::Attach(std::unique_ptr<Component> owned) {
  Component& component = *mComponents.emplace_back(std::move(owned));
  // The component is owned and knows its node before its callbacks run, so they may already use
  // both.
  component.mNode = this;
  component.Create();
  component.RefreshRunning();
  return component;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->mParent = this;
  // The place depends on the parent, so cached transforms of the whole subtree are dropped.
  child->Invalidate(kStalePlace | kStaleDrawing);
  return *mChildren.emplace_back(std::move(child));
}

// Needs a parent. The caller gets ownership, and dropping the result would free the subtree.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = mParent->mChildren;
  const auto place = siblings.begin() + siblingIndex();
  auto self = std::move(*place);
  siblings.erase(place);
  mParent = nullptr;
  return self;
}

void Node::SetParent(const Ref<Node>& parent, bool keepWorld) {
  Node& target = parent ? *parent : Scenes::current();
  if (mIsDying || &target == mParent) return;
  // Also catches the node itself as target. A cycle would make the walks up the tree endless.
  if (target.IsWithin(*this)) throw std::logic_error("cannot put " + path() + " below itself");

  // Both must be read before the move, as afterwards they would follow the new parent.
  const Affine world = transform();
  const float depth = z();
  target.Adopt(Detach());
  if (keepWorld) {
    // A mirror is always taken as one along x, which is how things face left.
    const Affine local = target.transform().inverse() * world;
    SetScale({local.xAxis.length() * Sign(local.determinant()), local.yAxis.length()});
    // Takes the angle from the y axis turned back a quarter, since a mirror flips the x axis. With
    // x (-1, 0) and y (0, 1) this gives scale (-1, 1) and angle 0, not 180.
    SetLocalRotation(AngleOf({local.yAxis.y, -local.yAxis.x}));
    SetPosition(world.origin, depth);
  }
  RefreshActive();
}

std::vector<Ref<Node>> Node::children() const {
  std::vector<Ref<Node>> result;
  result.reserve(mChildren.size());
  for (const auto& child : mChildren) result.emplace_back(*child);
  return result;
}

int Node::siblingIndex() const {
  if (!mParent) return 0;
  const auto& siblings = mParent->mChildren;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!mParent) return;
  const auto first = mParent->mChildren.begin();
  const auto from = first + siblingIndex();
  const auto to = first + Clamp(index, 0, mParent->childCount() - 1);
  // Shifts only the nodes in between: in A B C D, moving A to 2 gives B C A D, and moving D to 1
  // gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

void Node::SetAsLastSibling() {
  if (mParent) SetSiblingIndex(mParent->childCount() - 1);
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

Ref<Node> Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  // Breadth first, so nearer matches win. The loop counts by index because the queue grows while
  // it is read.
  std::vector<const Node*> queue{this};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->mChildren) {
      if (child->mName == name) {
        if (slash == path.npos) return *child;
        // If the rest of the path is not below this match, the search goes on to other nodes of
        // the same name.
        if (auto found = child->Find(path.substr(slash + 1))) return found;
      }
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

std::vector<Ref<Node>> Node::FindAll(std::string_view name) const {
  std::vector<Ref<Node>> found;
  for (const auto& child : mChildren) {
    if (child->mName == name) {
      found.emplace_back(*child);
    } else {
      std::ranges::move(child->FindAll(name), std::back_inserter(found));
    }
  }
  return found;
}

void Node::Visit(bool includeInactive, const std::function<void(Component&)>& visit) const {
  // Descendants of an inactive node are inactive too, so the whole branch can be skipped.
  if (!includeInactive && !mIsActive) return;
  for (const auto& component : mComponents) visit(*component);
  for (const auto& child : mChildren) child->Visit(includeInactive, visit);
}

}  // namespace pomble
