/*
 * Edits one line of text from input events and shows it with a blinking caret. Receive handles
 * keys and typed text; changes to mValue go through SetText, which redraws and reports them. Text
 * still being composed stays apart in mComposition until it is committed or the edit ends.
 */
#include "engine/widget/InputField.h"

#include "engine/io/Utf8.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Time.h"
#include "engine/text/Text.h"

namespace pomble {
namespace {

constexpr int kBlinkFrames = 30;

}  // namespace

POMBLE_COMPONENT(InputField);

void InputField::Bind(Binder& bind) {
  bind.Field("text", mText);
  bind.Optional("placeholder", mPlaceholder);
  BIND_ATTRS(limit);
  // The hidden caret needs markup, which is why Refresh passes the typed text through
  // Text::Literal.
  mText->rich = true;
  Refresh();
}

void InputField::OnDisable() {
  if (mFocused == this) mFocused = nullptr;
  mComposition.clear();
}

void InputField::LateUpdate() { Refresh(); }

void InputField::SetText(std::string text) {
  if (text == mValue) return;
  mValue = std::move(text);
  Refresh();
  // Passes a copy, so a handler that calls SetText does not alter the string it was given.
  onValueChanged(std::string(mValue));
}

void InputField::Focus() {
  if (mFocused && mFocused != this) mFocused->EndEdit();
  mFocused = this;
}

void InputField::EndEdit() {
  if (mFocused != this) return;
  // Cleared first, so a handler that calls EndEdit again returns at once.
  mFocused = nullptr;
  // An unfinished composition is kept as typed text.
  Append(std::exchange(mComposition, {}));
  onEndEdit(std::string(mValue));
}

void InputField::Receive(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Composition) {
    mComposition = event.text;
  } else if (event.kind == InputEvent::Kind::Text) {
    mComposition.clear();
    Append(event.text);
  } else if (event.key == Key::Enter && mComposition.empty()) {
    EndEdit();
    onSubmit();
  } else if (event.key == Key::Backspace && mComposition.empty() && !mValue.empty()) {
    // Works on code points, so a multi-byte character is removed whole.
    std::u32string characters = Utf8::CodePoints(mValue);
    characters.pop_back();
    SetText(Utf8::Encode(characters));
  }
}

void InputField::Append(std::string_view typed) {
  std::string text = mValue;
  for (const char32_t character : Utf8::CodePoints(typed)) {
    if (character < U' ' || (filter && !filter(character))) continue;
    std::string longer = text + Utf8::Encode(character);
    // An emoji of two units does not fit when 4 of 5 are used; it and the rest of the input are
    // dropped.
    if (limit > 0 && Utf8::Utf16Length(longer) > limit) break;
    text = std::move(longer);
  }
  SetText(std::move(text));
}

void InputField::Refresh() {
  const bool hasFocus = mFocused == this;
  std::string shown = Text::Literal(mValue + mComposition);
  // The caret blinks by turning clear, so that centred text stays where it is.
  if (hasFocus) shown += Time::frame() / kBlinkFrames % 2 == 0 ? "|" : "<color=#00000000>|</color>";
  mText->SetText(std::move(shown));
  if (mPlaceholder) mPlaceholder->SetActive(mValue.empty() && !hasFocus);
}

}  // namespace pomble
