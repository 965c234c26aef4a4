/*
 * Drives a text field with scripted taps, typing, keyboard text and layout changes, and checks its
 * stored value, its label and the events it raises. The fixture hangs a button, two labels, a
 * cursor and two looks under an inactive root, wires them into the field and then wakes them
 * together. Tests put input into the shared script and step the host, because scripted input takes
 * effect as frames run, while direct calls such as SetText are checked at once. Stored and shown
 * text are compared separately, since room, masks and emoji can make them differ.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/widgets/text/ITextInputMessageReceiver.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Font.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIManager.h"
#include "game/content/UIParts.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Orvandel::Localization::TextMeshOutline;
using Quenthal::UITextOutlineInput;

// Takes the "NameChanged" message of a field.
class NameReceiver final : public Engine::Behaviour, public Quenthal::ITextInputMessageReceiver {
 public:
  // The field's whole text at each accepted message, oldest first.
  std::vector<std::string> received;
  bool ReceiveTextInputMessage(std::string_view method, UITextOutlineInput& field) override {
    if (method != "NameChanged") return false;
    received.push_back(field.Text());
    return true;
  }
};

// A name field on a 1280 x 720 screen with one world unit a pixel, its
// labels in a font one unit wide a character, 20 units of room.
class TextFieldTest : public ::testing::Test {
 protected:
  // The root is woken after the wiring, so the field first becomes active with its references set.
  // The callbacks are added later still, so nothing raised during the waking is recorded.
  TextFieldTest() {
    Engine::Screen::SetResolution(1280, 720);
    Engine::InputSystem::Install(host.GetRuntime()).SetSource(script);
    GameObject* cameraObject = GameObject::Create("UICamera");
    cameraObject->GetTransform()->SetPosition({0, 0, -100});
    // Half the height of the view in world units: 2 x 360 units over 720 pixels gives the one unit
    // a pixel that the tap positions rely on.
    cameraObject->AddComponent<Engine::Camera>()->SetOrthographicSize(360);

    root = GameObject::Create("NameField");
    root->SetActive(false);
    button = MakeButton("Selection", {0, 0, 0}, root->GetTransform());
    label = MakeLabel("Input");
    placeholder = MakeLabel("Placeholder");
    cursor = GameObject::Create("Cursor", root->GetTransform());
    selectedLook = GameObject::Create("Selected", root->GetTransform());
    unselectedLook = GameObject::Create("Unselected", root->GetTransform());
    field = root->AddComponent<UITextOutlineInput>();
    field->selectionBtn = button;
    field->inputLabel = label;
    field->emptyDisplayLabel = placeholder;
    field->cursor = cursor;
    field->selectedStateGO = selectedLook;
    field->unSelectedStateGO = unselectedLook;
    field->fieldLength = 20;
    // A text key, not the text itself: the placeholder test reads it back as "OK".
    field->emptyDisplayText = "ID_OK";
    root->SetActive(true);
    field->OnFocusChange += Engine::Delegate<void(bool)>([this](bool f) { events.push_back(f ? "focus" : "blur"); });
    field->OnTextFinished +=
        Engine::Delegate<void(bool)>([this](bool ok) { events.push_back(ok ? "finished" : "abandoned"); });
    field->OnTextChange += Engine::Delegate<void(UITextOutlineInput*)>([this](UITextOutlineInput*) { ++changes; });
    host.Step();
  }
  // Keyboard support is static and outlives the fixture, so it is switched off here for the tests
  // that run after the phone test.
  ~TextFieldTest() override { Engine::TouchScreenKeyboard::SetSupported(false); }

  Engine::UIItem* MakeButton(const char* name, Engine::Vector3 position, Engine::Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->GetTransform()->SetLocalPosition(position);
    object->AddComponent<Engine::UIHitArea>()->SetSize({100, 50, 0});
    return object->AddComponent<Engine::UIItem>();
  }
  // The root must exist before this is called, since the label is parented to it. Font and
  // character size are set here so that widths can be counted in characters: "abcde" is 5 units
  // wide.
  TextMeshOutline* MakeLabel(const char* name) {
    GameObject* object = GameObject::Create(name, root->GetTransform());
    TextMeshOutline* made = Quenthal::AddUILabel(object, 10, 1000, 100);
    Engine::TextMesh* mesh = object->GetComponent<Engine::TextMesh>();
    mesh->SetFont(Engine::Font::Fixed("Field", {}));
    mesh->SetCharacterSize(1);
    return made;
  }
  std::string Shown() const { return label->TextMesh()->Text(); }
  // Reads both objects' own flags, so the result is false when the two labels are active together.
  bool PlaceholderShown() const {
    return placeholder->GetGameObject()->ActiveSelf() && !label->GetGameObject()->ActiveSelf();
  }
  void Tap(Vector2 screen) {
    script->Tap(0, screen);
    host.Step(2);
  }
  // The middle of the 1280 x 720 screen is world 0, 0, where the field's own button lies.
  void TapField() { Tap({640, 360}); }
  // The whole string arrives in one frame, and so counts as one change however many characters it
  // has.
  void Type(const std::string& text) {
    script->Type(text);
    host.Step();
  }

  // Before the host: a field focused at the end reports its blur while the host goes.
  std::vector<std::string> events;
  int changes = 0;
  // Declared ahead of the manager and the core, which are built from it: members are initialised
  // in this order and destroyed in reverse.
  Engine::TestHost host{{.frameTime = 0.1f}};
  Engine::UIManager& manager = Engine::UIManager::Install(host.GetRuntime());
  std::shared_ptr<Engine::InputScript> script = std::make_shared<Engine::InputScript>();
  Quenthal::Testing::ShippedCoreHost core{host};
  GameObject* root = nullptr;
  Engine::UIItem* button = nullptr;
  TextMeshOutline* label = nullptr;
  TextMeshOutline* placeholder = nullptr;
  GameObject *cursor = nullptr, *selectedLook = nullptr, *unselectedLook = nullptr;
  UITextOutlineInput* field = nullptr;
};

// The limit includes the dots: 31 letters at a limit of 30 become 27 and three dots. At 3 the dots
// would leave no room for a letter, so the text is cut without them. "żółwie" has 6 characters in
// 9 bytes, so counting bytes would wrongly cut it at 6.
TEST_F(TextFieldTest, LongValuesAreCutToTheLimitCountingCharacters) {
  struct Case {
    int max;
    std::string value, stored;
  };
  const std::string a31(31, 'a'), a30(30, 'a');
  for (const Case& c : {Case{30, a31, std::string(27, 'a') + "..."}, Case{30, a30, a30}, Case{4, "abcde", "a..."},
                        Case{3, "abcde", "abc"}, Case{0, "abc", ""}, Case{5, "żółwie", "żó..."},
                        Case{6, "żółwie", "żółwie"}}) {
    SCOPED_TRACE(c.value + " at " + std::to_string(c.max));
    // Emptied under the previous limit, so each value is stored afresh under the new one.
    field->SetText("");
    field->maxCharacterLength = c.max;
    field->SetText(c.value);
    EXPECT_EQ(field->Text(), c.stored);
  }
}

TEST_F(TextFieldTest, WideTextShowsItsEndAndKeepsTheWholeValue) {
  // Raised above 36, as the default limit, seen as 30 in the phone test, would cut the value
  // before its width mattered.
  field->maxCharacterLength = 100;
  const std::string value = "abcdefghijklmnopqrstuvwxyz0123456789";  // 36 units for 20 of room
  field->SetText(value);
  EXPECT_EQ(field->Text(), value);
  // 36 - 20 = 16 leading characters do not fit, which leaves "q" to "9" in view.
  EXPECT_EQ(Shown(), value.substr(16));
  EXPECT_LE(label->TextMesh()->LocalBounds().width, 20);
  field->SetText("short");
  EXPECT_EQ(Shown(), "short");
}

// "ab¢d" is 5 bytes but gets 4 marks. An empty mask falls back to "*", and of a longer one such as
// "●x" just the first character is used.
TEST_F(TextFieldTest, PasswordShowsOneMaskPerCharacter) {
  struct Case {
    const char* mask;
    const char* shown;
  };
  field->isPasswordField = true;
  for (const Case& c : {Case{"#", "####"}, Case{"", "****"}, Case{"●x", "●●●●"}}) {
    field->SetText("");
    field->passwordChar = c.mask;
    field->SetText("ab¢d");
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(field->Text(), "ab¢d");
  }
}

TEST_F(TextFieldTest, PlaceholderHidesWhileFocusedAndReturnsWhenLeftEmpty) {
  EXPECT_TRUE(PlaceholderShown());
  EXPECT_EQ(placeholder->TextMesh()->Text(), "OK");
  TapField();
  EXPECT_TRUE(field->IsFocus());
  EXPECT_FALSE(PlaceholderShown());
  EXPECT_TRUE(selectedLook->ActiveSelf());
  EXPECT_TRUE(cursor->ActiveSelf());
  EXPECT_FALSE(unselectedLook->ActiveSelf());
  // The line break ends the editing and adds nothing to the value, so the field is left empty and
  // the placeholder comes back.
  Type("\n");
  EXPECT_FALSE(field->IsFocus());
  EXPECT_TRUE(PlaceholderShown());
  EXPECT_TRUE(unselectedLook->ActiveSelf());
  EXPECT_FALSE(cursor->ActiveSelf());
}

TEST_F(TextFieldTest, TypedCharactersEditTheTextAndReportEachChange) {
  TapField();
  Type("Bob");
  EXPECT_EQ(field->Text(), "Bob");
  EXPECT_EQ(Shown(), "Bob");
  // "Bob" grows to "Bobby", three backspaces leave "Bo", and "x" makes "Box"; the tab adds
  // nothing.
  Type("by\b\b\bx\t");  // backspaces take what was typed so far
  EXPECT_EQ(field->Text(), "Box");
  // Two calls of Type give two reports, though the second one carried seven characters.
  EXPECT_EQ(changes, 2);
  host.Step(3);  // nothing typed, nothing reported
  EXPECT_EQ(changes, 2);
}

// The outcome is reported before the blur, so a listener to either event can rely on that order.
// Return finishes the editing and Escape abandons it.
TEST_F(TextFieldTest, ConfirmingAndCancellingEndTheEditingInOrder) {
  struct Case {
    const char* name;
    void (*end)(Engine::InputScript&);
    std::vector<std::string> events;
  };
  for (const Case& c : {Case{"return", [](Engine::InputScript& s) { s.Type("\n"); }, {"focus", "finished", "blur"}},
                        Case{"escape", [](Engine::InputScript& s) { s.TapKey(Engine::KeyCode::Escape); },
                             {"focus", "abandoned", "blur"}}}) {
    SCOPED_TRACE(c.name);
    // Both rounds use the same field, so the events of the earlier round are dropped here and its
    // text is emptied at the end of the loop.
    events.clear();
    TapField();
    Type("Ann");
    // The manager's input is off during editing and has to come back whichever way the editing
    // ends.
    EXPECT_FALSE(manager.InputEnabled());
    c.end(*script);
    host.Step(2);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(field->Text().substr(0, 3), "Ann");  // a cancelled keyboard keeps what was copied
    EXPECT_TRUE(manager.InputEnabled());
    EXPECT_EQ(Engine::TouchScreenKeyboard::Current(), nullptr);
    field->SetText("");
  }
}

// The four bytes form one emoji. It stays in the value during typing and is removed as the editing
// ends, but the label keeps the text it had, so the two differ afterwards.
TEST_F(TextFieldTest, EmojiIsDroppedFromTheTextWhenEditingEndsNotFromTheLabel) {
  TapField();
  Type("Bob\xF0\x9F\x98\x80");
  EXPECT_EQ(field->Text(), "Bob\xF0\x9F\x98\x80");
  Type("\n");
  EXPECT_EQ(field->Text(), "Bob");
  EXPECT_EQ(Shown(), "Bob\xF0\x9F\x98\x80");
}

TEST_F(TextFieldTest, PressingAnotherButtonOnlyClosesTheField) {
  // World x 300 is pixel 640 + 300 = 940, the place tapped below.
  Engine::UIItem* other = MakeButton("Play", {300, 0, 0});
  int clicks = 0;
  other->OnClick += Engine::Delegate<void()>([&] { ++clicks; });
  TapField();
  TapField();  // its own button keeps the focus
  EXPECT_TRUE(field->IsFocus());
  Tap({940, 360});
  EXPECT_FALSE(field->IsFocus());
  EXPECT_EQ(clicks, 0);
  // One "focus" for two taps: the second tap on the field's own button raises nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"focus", "abandoned", "blur"}));
  Tap({940, 360});
  EXPECT_EQ(clicks, 1);
}

TEST_F(TextFieldTest, DisablingAFocusedFieldGivesTheInputBack) {
  TapField();
  ASSERT_FALSE(manager.InputEnabled());
  // No frame runs before the checks below, so the input must be given back and the blur raised
  // within the deactivation itself.
  root->SetActive(false);
  EXPECT_TRUE(manager.InputEnabled());
  EXPECT_FALSE(field->IsFocus());
  EXPECT_EQ(events.back(), "blur");
  root->SetActive(true);
  TapField();
  EXPECT_TRUE(field->IsFocus());
}

TEST_F(TextFieldTest, OnPhonesTheKeyboardsTextDrivesTheField) {
  Engine::TouchScreenKeyboard::SetSupported(true);
  root->SetActive(false);  // woken again as on a phone
  GameObject* phone = GameObject::Create("PhoneField");
  auto* phoneField = phone->AddComponent<UITextOutlineInput>();
  phoneField->SetFocus();
  auto keyboard = Engine::TouchScreenKeyboard::Current();
  ASSERT_NE(keyboard, nullptr);
  EXPECT_FALSE(keyboard->Multiline());
  EXPECT_FALSE(keyboard->Autocorrection());
  // Counted from after the focus, so changes raised by opening the keyboard are left out.
  int phoneChanges = 0;
  phoneField->OnTextChange += Engine::Delegate<void(UITextOutlineInput*)>([&](UITextOutlineInput*) { ++phoneChanges; });
  keyboard->SetText(std::string(40, 'z'));
  host.Step(3);
  EXPECT_EQ(phoneField->Text(), std::string(27, 'z') + "...");
  EXPECT_EQ(phoneChanges, 1);  // the cut text is not reported again every frame
  keyboard->Confirm();
  host.Step();
  EXPECT_FALSE(phoneField->IsFocus());
}

TEST_F(TextFieldTest, ReshapingTheLayoutWidensTheField) {
  GameObject* box = GameObject::Create("Box");
  auto* layout = box->AddComponent<Engine::UILayout>();
  field->SetLayoutItem(layout);  // not listening yet: taken at the next enable
  root->SetActive(false);
  root->SetActive(true);
  field->maxCharacterLength = 100;
  const std::string value(30, 'w');
  field->SetText(value);
  // 30 units in a room of 20 leave the first 10 characters out of view.
  EXPECT_EQ(Shown(), value.substr(10));
  // The room changes by the second x less the first: 5 - (-5) = 10, so 20 becomes 30 and the whole
  // value fits without being set again.
  layout->Reshape({-5, 0, 0}, {5, 0, 0});
  EXPECT_EQ(field->fieldLength, 30);
  EXPECT_EQ(Shown(), value);
  auto* other = GameObject::Create("Other")->AddComponent<Engine::UILayout>();
  // With a layout already attached, the swap works at once: the old layout no longer moves the
  // length, and the new one takes 30 down to 20 with no new enable.
  field->SetLayoutItem(other);
  layout->Reshape({0, 0, 0}, {5, 0, 0});
  EXPECT_EQ(field->fieldLength, 30);
  other->Reshape({0, 0, 0}, {-10, 0, 0});
  EXPECT_EQ(field->fieldLength, 20);
}

TEST_F(TextFieldTest, CursorFollowsTheEndOfTheTextByAnchor) {
  struct Case {
    Engine::TextAnchor anchor;
    float x;
  };
  // The 3 reappears in each expected x, because the cursor's place is reckoned from the label's
  // position.
  label->GetTransform()->SetLocalPosition({3, 0, 0});
  // "abcde" is 5 units wide, so half is 2.5. Centred text puts the cursor at 2.502 + 3 = 5.502,
  // and text running from its left edge at 2 x 2.502 + 3 = 8.004.
  for (const Case& c : {Case{Engine::TextAnchor::MiddleCenter, 1 * (0.002f + 2.5f) + 3},
                        Case{Engine::TextAnchor::UpperLeft, 2 * (0.002f + 2.5f) + 3},
                        Case{Engine::TextAnchor::LowerRight, -2 * (0.012f + 2.5f) + 3}}) {
    label->TextMesh()->SetAnchor(c.anchor);
    field->SetText("");
    field->SetFocus(true);
    field->SetText("abcde");
    // The tolerance is well below the 0.002 gap, so a cursor placed without the gap would fail.
    EXPECT_NEAR(cursor->GetTransform()->LocalPosition().x, c.x, 1e-4f);
    field->SetFocus(false);
  }
}

TEST_F(TextFieldTest, ChangesAreSentToTheMessageTarget) {
  GameObject* screen = GameObject::Create("NameScreen");
  field->SetSendMessageTarget(screen);
  EXPECT_EQ(field->SendMessageTarget(), screen);
  field->SendMessageOnTextChangeMethodName = "NameChanged";
  Quenthal::Testing::LogCapture log;
  TapField();
  Type("A");
  EXPECT_TRUE(log.Contains("SendMessage NameChanged has no receiver"));
  // Added after the first message went unanswered, and still found by the next one: the receiver
  // is looked up at sending time. The "A" is not sent again, and the new message finds the whole
  // text "Al".
  auto* receiver = screen->AddComponent<NameReceiver>();
  Type("l");
  EXPECT_EQ(receiver->received, (std::vector<std::string>{"Al"}));
}

}  // namespace
