/*
 * Works out where nodes stand and how large they are. Setters only mark the cached transforms of a
 * node and its descendants as stale; transform and drawTransform rebuild them on demand, parents
 * first. That order keeps the rule Invalidate relies on: a fresh node has only fresh ancestors.
 */
#include "engine/scene/Node.h"

namespace pomble {

// A stale node has only stale descendants, so the walk ends at the first one.
void Node::Invalidate(unsigned stale) {
  if ((mStale & stale) == stale) return;
  mStale |= stale;
  for (const auto& child : mChildren) child->Invalidate(stale);
}

const Affine& Node::transform() const {
  if (mStale & kStalePlace) {
    const Affine local = Affine::From(localPosition(), mLocalRotation, mScale);
    mTransform = mParent ? mParent->transform() * local : local;
    mStale &= ~kStalePlace;
  }
  return mTransform;
}

const Affine& Node::drawTransform() const {
  if (mStale & kStaleDrawing) {
    const Affine local = Affine::From(localPosition(), mLocalRotation + mDrawTurn, mScale * mDrawScale);
    mDrawTransform = mParent ? mParent->drawTransform() * local : local;
    // Added after the parent's transform, so the shift runs along world axes. Children build on
    // this result and move along.
    mDrawTransform.origin += mDrawShift;
    mStale &= ~kStaleDrawing;
  }
  return mDrawTransform;
}

void Node::SetDrawOffset(Vec2 worldShift, float degrees) {
  if (worldShift == mDrawShift && degrees == mDrawTurn) return;
  mDrawShift = worldShift;
  mDrawTurn = degrees;
  Invalidate(kStaleDrawing);
}

void Node::SetDrawScale(float scale) {
  mDrawScale = scale;
  Invalidate(kStaleDrawing);
}

void Node::SetPosition(Vec2 position) { SetLocalPosition(mParent ? mParent->ToLocal(position) : position); }

void Node::SetPosition(Vec2 position, float z) {
  SetPosition(position);
  SetZ(z);
}

float Node::z() const { return mParent ? mParent->z() + mLocalZ : mLocalZ; }
void Node::SetZ(float z) { SetLocalZ(mParent ? z - mParent->z() : z); }

float Node::rotation() const {
  if (!mParent) return mLocalRotation;
  // A mirrored parent reverses the sense of turning: at 30 degrees with a local 10 it gives 20.
  // SetRotation undoes this with the same sign.
  return mParent->rotation() + Sign(mParent->transform().determinant()) * mLocalRotation;
}

void Node::SetRotation(float degrees) {
  SetLocalRotation(mParent ? (degrees - mParent->rotation()) * Sign(mParent->transform().determinant()) : degrees);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  Change(mAnchorMin, min);
  Change(mAnchorMax, max);
}

Vec2 Node::anchorSpan() const {
  // With a parent 400 wide and anchors at 0.25 and 0.75 the span is 200, so a size delta of -20
  // makes the node 180 wide.
  return mAnchorMin == mAnchorMax || !mParent ? Vec2{} : mParent->size() * (mAnchorMax - mAnchorMin);
}

Vec2 Node::anchorPoint() const {
  if (!mParent) return {};
  // Measures from the parent's pivot to the spot between the anchors that this node's pivot picks.
  // Both anchors at 0 in a parent 400 wide with pivot 0.5 give x = -200.
  const Vec2 fromPivot = mAnchorMin + (mAnchorMax - mAnchorMin) * mPivot - mParent->mPivot;
  return fromPivot == Vec2{} ? Vec2{} : mParent->size() * fromPivot;
}

Vec2 Node::size() const { return mSizeDelta + anchorSpan(); }

Rect Node::rect() const {
  const Vec2 extent = size();
  // A width of 100 with pivot 0.25 runs from -25 to 75.
  const Vec2 min = -extent * mPivot;
  return {min, min + extent};
}

}  // namespace pomble
