#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace pomble {

struct Blueprint;

/// One thing in a scene: a place, a rectangle, components and children. World objects and interface rectangles are the
/// same kind of node; a world object just has no size. Angles are degrees, anticlockwise; smaller z is nearer.
class Node final : public Object {
 public:
  /// A new, empty, active node; with no parent it goes into the current scene.
  static Ref<Node> Create(std::string name, const Ref<Node>& parent = nullptr);
  ~Node() override;
  /// Takes effect at once, with all children; the memory is freed at the end of the frame.
  void Destroy();

  const std::string& name() const { return mName; }
  void SetName(std::string name) { mName = std::move(name); }
  /// The names from the top down, joined by slashes.
  std::string path() const;
  const std::string& layer() const { return mLayer; }

  bool activeSelf() const { return mActiveSelf; }
  /// Active itself, and so are all its ancestors.
  bool isActive() const { return mIsActive; }
  void SetActive(bool active);

  // The tree.
  Ref<Node> parent() const { return mParent; }
  /// With no parent the node goes to the top of the current scene. It keeps its local values unless `keepWorld`.
  void SetParent(const Ref<Node>& parent, bool keepWorld = false);
  int childCount() const { return static_cast<int>(mChildren.size()); }
  Node& child(int index) const { return *mChildren.at(index); }
  /// A copy, so the tree may change while it is walked.
  std::vector<Ref<Node>> children() const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  bool IsWithin(const Node& ancestor) const;
  /// The nearest descendant of that name, active or not; "a/b" is a "b" somewhere below an "a".
  Ref<Node> Find(std::string_view path) const;
  /// The descendants of that name in layout order, not looking inside those found.
  std::vector<Ref<Node>> FindAll(std::string_view name) const;

  // Components.
  const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }
  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(&Attach(std::make_unique<T>()));
  }
  /// The first component that is a `T`, which may be an interface; null if there is none.
  template <class T>
  T* TryGet() const {
    for (const auto& component : mComponents) {
      if (auto* found = dynamic_cast<T*>(component.get()); found && !component->isDestroyed()) return found;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> Get() const {
    return TryGet<T>();
  }
  /// Here or in the nearest ancestor that has one.
  template <class T>
  Ref<T> GetInParent() const {
    for (const Node* node = this; node; node = node->mParent) {
      if (T* found = node->TryGet<T>()) return found;
    }
    return nullptr;
  }
  /// Here and in all descendants, in layout order.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool includeInactive = true) const {
    std::vector<Ref<T>> found;
    Visit(includeInactive, [&found](Component& component) {
      if (auto* match = dynamic_cast<T*>(&component)) found.emplace_back(match);
    });
    return found;
  }
  template <class T>
  Ref<T> GetInChildren(bool includeInactive = true) const {
    const auto found = GetAllInChildren<T>(includeInactive);
    return found.empty() ? Ref<T>() : found.front();
  }

  // Place within the parent. The anchored position counts from the anchors, the local one from the parent's pivot.
  Vec2 anchoredPosition() const { return mAnchoredPosition; }
  void SetAnchoredPosition(Vec2 position) { Change(mAnchoredPosition, position); }
  void SetAnchoredX(float x) { SetAnchoredPosition({x, mAnchoredPosition.y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({mAnchoredPosition.x, y}); }
  Vec2 localPosition() const { return mAnchoredPosition + anchorPoint(); }
  void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - anchorPoint()); }
  void SetLocalX(float x) { SetAnchoredX(x - anchorPoint().x); }
  void SetLocalY(float y) { SetAnchoredY(y - anchorPoint().y); }
  float localZ() const { return mLocalZ; }
  void SetLocalZ(float z) { Change(mLocalZ, z); }
  float localRotation() const { return mLocalRotation; }
  void SetLocalRotation(float degrees) { Change(mLocalRotation, degrees); }
  Vec2 scale() const { return mScale; }
  void SetScale(Vec2 scale) { Change(mScale, scale); }
  void SetScale(float scale) { SetScale({scale, scale}); }

  // Place in the world, interface rectangles included.
  const Affine& transform() const;
  Vec2 position() const { return transform().origin; }
  void SetPosition(Vec2 position);
  void SetPosition(Vec2 position, float z);
  void SetX(float x) { SetPosition({x, position().y}); }
  void SetY(float y) { SetPosition({position().x, y}); }
  float z() const;
  void SetZ(float z);
  float rotation() const;
  void SetRotation(float degrees);
  Vec2 ToWorld(Vec2 local) const { return transform().Point(local); }
  Vec2 ToLocal(Vec2 world) const { return transform().inverse().Point(world); }

  // The rectangle.
  Vec2 anchorMin() const { return mAnchorMin; }
  Vec2 anchorMax() const { return mAnchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return mPivot; }
  void SetPivot(Vec2 pivot) { Change(mPivot, pivot); }
  /// The size less the distance between the anchors; with the anchors together, simply the size.
  Vec2 sizeDelta() const { return mSizeDelta; }
  void SetSizeDelta(Vec2 delta) { Change(mSizeDelta, delta); }
  Vec2 size() const;
  /// Resizes and keeps the anchors.
  void SetSize(Vec2 size) { SetSizeDelta(size - anchorSpan()); }
  void SetWidth(float width) { SetSizeDelta({width - anchorSpan().x, mSizeDelta.y}); }
  void SetHeight(float height) { SetSizeDelta({mSizeDelta.x, height - anchorSpan().y}); }
  /// In the node's own space, where the pivot is the origin.
  Rect rect() const;

  // Where it is drawn, which game logic never sees: between two physics steps, or squashed under a finger.
  const Affine& drawTransform() const;
  /// What a label that follows a moving body should follow.
  Vec2 drawPosition() const { return drawTransform().origin; }
  void SetDrawOffset(Vec2 worldShift, float degrees);
  void SetDrawScale(float scale);

 private:
  friend class Builder;
  friend class Component;
  friend class Scenes;

  explicit Node(std::string name) : mName(std::move(name)) {}
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    Invalidate(kStalePlace | kStaleDrawing);
  }
  void Invalidate(unsigned stale);
  Vec2 anchorPoint() const;
  Vec2 anchorSpan() const;
  Component& Attach(std::unique_ptr<Component> component);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& changed);
  void MarkTreeDestroyed();
  void Visit(bool includeInactive, const std::function<void(Component&)>& visit) const;

  static constexpr unsigned kStalePlace = 1;
  static constexpr unsigned kStaleDrawing = 2;

  std::string mName;
  std::string mLayer;
  Node* mParent = nullptr;
  std::vector<std::unique_ptr<Node>> mChildren;
  std::vector<std::unique_ptr<Component>> mComponents;
  std::shared_ptr<const Blueprint> mBlueprint;
  bool mActiveSelf = true;
  bool mIsActive = false;
  bool mIsDying = false;

  Vec2 mAnchoredPosition;
  float mLocalZ = 0;
  float mLocalRotation = 0;
  Vec2 mScale{1, 1};
  Vec2 mAnchorMin{0.5f, 0.5f};
  Vec2 mAnchorMax{0.5f, 0.5f};
  Vec2 mPivot{0.5f, 0.5f};
  Vec2 mSizeDelta;
  Vec2 mDrawShift;
  float mDrawTurn = 0;
  float mDrawScale = 1;

  mutable unsigned mStale = kStalePlace | kStaleDrawing;
  mutable Affine mTransform;
  mutable Affine mDrawTransform;
};

/// Lets a function take a node however the caller holds it: as itself or through one of its components.
class NodeArg {
 public:
  NodeArg(Node& node) : mNode(node) {}
  NodeArg(const Component& component) : mNode(component.node()) {}
  NodeArg(const Component* component) : mNode(component->node()) {}
  template <class T>
  NodeArg(const Ref<T>& ref) : NodeArg(*ref) {}

  Node& operator*() const { return mNode; }
  Node* operator->() const { return &mNode; }

 private:
  Node& mNode;
};

}  // namespace pomble
