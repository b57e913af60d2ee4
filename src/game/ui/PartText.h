#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// Puts a text of the tables on the Text of its node, and again when the language changes.
/// Attributes: `key`, or `localKey` for the packaged table. With neither it leaves the label to code.
class PartText : public Component {
 public:
  void UpdateText();

  int key = 0;
  int localKey = 0;

 private:
  void Bind(Binder& bind) override { BIND_ATTRS(key, localKey); }
  void OnCreate() override { UpdateText(); }
};

/// Puts the text of `key` on the Text of its node once, at the start.
class TextSetter : public Component {
 public:
  int key = 0;

 private:
  void Bind(Binder& bind) override { BIND_ATTRS(key); }
  void OnStart() override;
};

}  // namespace pomble
