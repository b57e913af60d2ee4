#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/input/Pointer.h"

namespace pomble {

class Text;

/// One line of typed text, shown literally in the descendant Text "text"; the descendant "placeholder", if there is
/// one, shows while it is empty. A tap gives it the keyboard; Enter or a tap elsewhere ends the edit, and Enter then
/// submits it too.
/// Attribute: `limit`, in UTF-16 units (0 for none).
class InputField : public Component, public PressHandler {
 public:
  const std::string& text() const { return mValue; }
  /// Raises onValueChanged if the text changed.
  void SetText(std::string text);
  void Focus();
  void EndEdit();
  static Ref<InputField> focused() { return mFocused; }
  /// Takes a key, text or composition event.
  void Receive(const InputEvent& event);

  Action<const std::string&> onValueChanged;
  Action<const std::string&> onEndEdit;
  /// Raised after onEndEdit when Enter ended the edit, for a form to confirm.
  Action<> onSubmit;
  /// Says which typed characters to take; all if unset.
  bool (*filter)(char32_t) = nullptr;
  int limit = 0;

 private:
  void Bind(Binder& bind) override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnPointerDown(const PointerEvent&) override { Focus(); }
  void Append(std::string_view typed);
  void Refresh();

  static inline Ref<InputField> mFocused;
  Ref<Text> mText;
  Ref<Node> mPlaceholder;
  std::string mValue;
  std::string mComposition;
};

}  // namespace pomble
