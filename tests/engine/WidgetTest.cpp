/*
 * Feeds made-up pointer, key and text input to widgets on a canvas and checks which callbacks
 * answer and in what order. Tests build a layout, drive it through the fixture's helpers or by
 * pushing events, and compare a text trail, a click count or the widget's state.
 */
#include "engine/widget/InputField.h"
#include "support/EngineTest.h"

namespace pomble {
namespace {

// Takes press, drag and hover events alike and logs them as "what:node", so that their order
// across nodes can be compared.
class Pad : public Component, public PressHandler, public DragHandler, public HoverHandler {
 public:
  static inline std::string trail;

 private:
  void Note(const char* what) { trail += fmt::format("{}:{} ", what, node().name()); }
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  void OnDrag(const PointerEvent&) override { Note("drag"); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};
POMBLE_COMPONENT(Pad);

class WidgetTest : public EngineTest {
 protected:
  Ref<Node> Make(std::string_view xml) { return InstantiateText(xml, canvas()); }
  // Replaces the button's onClick. It is Unowned because the fixture is no node that could own the
  // action.
  void CountClicksOf(const Ref<Node>& node) {
    node->Get<Button>()->onClick = Unowned([this] { ++clicks; });
  }

  int clicks = 0;
};

TEST_F(WidgetTest, PointerEventsComeInOrderAndUpGoesToThePressedNode) {
  const auto a = Make(R"(<Pad name="a" size="100"/>)");
  const auto b = Make(R"(<Pad name="b" size="100" pos="200 0"/>)");
  Pad::trail.clear();
  // The pointer ends 30 from the centre, still within the 100 wide pad, so the release counts as a
  // click even though a drag took place.
  Drag(CenterOf(a), CenterOf(a) + Vec2{30, 0}, 1);
  EXPECT_EQ(std::exchange(Pad::trail, ""), "enter:a down:a begin:a drag:a up:a click:a end:a exit:a ");
  Drag(CenterOf(a), CenterOf(b), 1);
  // The pointer is over b when it is released, yet up and end go to a, which was pressed, and
  // there is no click.
  EXPECT_EQ(Pad::trail, "enter:a down:a exit:a enter:b begin:a drag:a up:a end:a exit:b ");
}

TEST_F(WidgetTest, CoversGroupsAndMasksKeepTouchesAndClicksInCodeFromAButton) {
  // The number is the clicks expected from one tap. A later TouchArea covers the button, but a
  // plain Image does not, nor does an area under a button on a higher canvas or in a group that
  // lets touches through. In the last case the button at 200 lies outside the 99 wide mask.
  const std::pair<const char*, int> cases[] = {
      {R"(<Node><Button size="50"/><Image sprite="white" size="99"/></Node>)", 1},
      {R"(<Node><Button size="50"/><TouchArea size="99"/></Node>)", 0},
      {R"(<Node><Canvas order="1"><Button size="50"/></Canvas><TouchArea size="99"/></Node>)", 1},
      {R"(<Node><Button size="50"/><CanvasGroup blocksTouches="false"><TouchArea size="99"/></CanvasGroup></Node>)", 1},
      {R"(<CanvasGroup interactable="false"><Button size="50"/></CanvasGroup>)", 0},
      {R"(<Mask size="99"><Button size="50" pos="200 0"/></Mask>)", 0}};
  for (const auto& [xml, expected] : cases) {
    const auto top = Make(xml);
    const auto button = top->Find("Button");
    CountClicksOf(button);
    Tap(button);
    EXPECT_EQ(std::exchange(clicks, 0), expected) << xml;
    // A click in code is held to the same result as the tap, so a covered, masked or disabled
    // button gives 0 here too.
    button->Get<Button>()->Click();
    EXPECT_EQ(std::exchange(clicks, 0), expected) << "in code: " << xml;
    // Otherwise this layout would stay on the canvas and could cover the next button, which lies
    // at the same centre.
    top->Destroy();
  }
}

TEST_F(WidgetTest, AListCoastsSpringsBackAndSwallowsTheClickOfADrag) {
  const auto view = Make(R"(
    <ScrollView size="200 300">
      <LayoutGroup name="content" flow="column" hug="y" spacing="10" anchor="stretch-top" pivot="top">
        <Repeat count="20"><Button name="row$i" size="200 90"/></Repeat>
      </LayoutGroup>
    </ScrollView>)")
                        ->Get<ScrollView>();
  Frames(1);
  // Twenty rows of 90 and nineteen gaps of 10.
  EXPECT_EQ(view->content().size().y, 1990);
  const auto row = view->node().Find("row1");
  CountClicksOf(row);
  Drag(CenterOf(row), CenterOf(row) + Vec2{0, 100});
  Simulate(3);
  // The finger moved 100, so a value above 150 shows that the list coasted on after the release.
  EXPECT_GT(view->content().anchoredPosition().y, 150);
  EXPECT_EQ(clicks, 0);

  view->SetNormalizedY(1);
  // 1 is the top of the list, so dragging down from there pulls the content past its end, and it
  // then has to spring back to exactly 1.
  Drag(CenterOf(row), CenterOf(row) - Vec2{0, 100});
  EXPECT_GT(view->normalizedPosition().y, 1);
  Simulate(2);
  EXPECT_FLOAT_EQ(view->normalizedPosition().y, 1);
}

TEST_F(WidgetTest, AFieldTakesFilteredTextUpToItsLimit) {
  const auto field =
      Make(R"(<InputField size="300 50" limit="4"><Text name="text" inset="0"/></InputField>)")->Get<InputField>();
  field->filter = [](char32_t character) { return character != U'!'; };
  // No field is being edited yet, so this text must not turn up later.
  Input::Push({.kind = InputEvent::Kind::Text, .text = "lost"});
  Tap(field);
  Input::Push({.kind = InputEvent::Kind::Text, .text = "a!한글😀b"});
  PressKey(Key::Backspace);
  EXPECT_EQ(field->text(), "a한");
  PressKey(Key::Enter);
  EXPECT_FALSE(Input::isTyping());
}

TEST_F(WidgetTest, EnterSubmitsAFieldButATapElsewhereOrTheComposingEnterOnlyEndsTheEdit) {
  const auto field = Make(R"(<InputField size="300 50"><Text name="text" inset="0"/></InputField>)")->Get<InputField>();
  std::string trail;
  field->onEndEdit = Unowned([&trail](const std::string& text) { trail += "end:" + text + " "; });
  field->onSubmit = Unowned([&trail] { trail += "submit "; });
  Tap(field);
  Input::Push({.kind = InputEvent::Kind::Text, .text = "ab"});
  Input::Push({.kind = InputEvent::Kind::Composition, .text = "가"});
  // The composition is still open, so this Enter belongs to the input method and must neither end
  // the edit nor submit. The committed text then arrives as a Text event.
  PressKey(Key::Enter);
  EXPECT_EQ(trail, "");
  Input::Push({.kind = InputEvent::Kind::Text, .text = "가"});
  PressKey(Key::Enter);
  EXPECT_EQ(std::exchange(trail, ""), "end:ab가 submit ");
  // The edit is over, so this Enter must do nothing: the trail checked at the end holds no second
  // submit.
  PressKey(Key::Enter);
  Tap(field);
  // 200 above the centre is well outside the field, which is 50 high. Tapping there ends the edit
  // without submitting.
  Point(InputEvent::Kind::PointerDown, CenterOf(field) + Vec2{0, 200});
  Point(InputEvent::Kind::PointerUp, CenterOf(field) + Vec2{0, 200});
  EXPECT_EQ(trail, "end:ab가 ");
}

}  // namespace
}  // namespace pomble
