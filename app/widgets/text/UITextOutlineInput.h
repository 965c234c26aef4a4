#pragma once
// The game's single-line text field: a tap on its selection button gives it
// the focus and opens the on-screen keyboard (on phones; desktop builds read
// the characters typed each frame as well), and what the player types shows
// on an outlined label. The stored text is cut to maxCharacterLength
// characters, ending in "..." when there is room for it; the label shows the
// end of a text wider than the field; a password field shows one mask
// character per character; a placeholder shows while the field is empty.
//
// While the field has focus the UI manager's input is off, so a press on
// another control only takes the focus away. Leaving the field drops emoji
// and NUL characters from the stored text (the label keeps what was typed),
// reports OnTextFinished (true only for a confirmed keyboard) and then
// OnFocusChange(false). A field disabled while focused lets go of the focus
// the same way, so the UI never stays without input.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace Engine {
class TouchScreenKeyboard;
class UIItem;
class UILayout;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UITextOutlineInput final : public Engine::Behaviour {
 public:
  // How many characters a field keeps unless told otherwise, and what ends a
  // text cut to fit.
  static constexpr int DefaultMaxCharacterLength = 30;
  static constexpr std::string_view CutMark = "...";

  Engine::Handle<Engine::UIItem> selectionBtn;
  Engine::Handle<Orvandel::Localization::TextMeshOutline> inputLabel;
  Engine::Handle<Orvandel::Localization::TextMeshOutline> emptyDisplayLabel;
  Engine::Handle<Engine::GameObject> unSelectedStateGO;
  Engine::Handle<Engine::GameObject> selectedStateGO;
  Engine::Handle<Engine::GameObject> cursor;
  float fieldLength = 1;
  int maxCharacterLength = DefaultMaxCharacterLength;
  bool translateEmptyDisplayText = true;
  std::string emptyDisplayText;
  bool isPasswordField = false;
  std::string passwordChar = "*";
  bool isSelected = false;
  bool wasStartedCalled = false;
  bool wasOnAnyPressEventAttached = false;
  std::shared_ptr<Engine::TouchScreenKeyboard> keyboard;
  bool useTouchScreenKeyboard = false;
  bool listenForKeyboardText = false;
  bool isDisplayTextShown = false;
  Engine::Event<UITextOutlineInput*> OnTextChange;
  // Sent to the selection button's message target on every change.
  std::string SendMessageOnTextChangeMethodName;
  Engine::Event<> OnDeselectedLabel;
  Engine::Event<bool> OnFocusChange;
  Engine::Event<bool> OnTextFinished;

  const std::string& Text() const { return text_; }
  void SetText(const std::string& value);
  bool IsFocus() const { return isSelected; }
  Engine::UILayout* LayoutItem() const { return layoutItem_.Get(); }
  void SetLayoutItem(Engine::UILayout* layout);
  Engine::GameObject* SendMessageTarget() const;
  void SetSendMessageTarget(Engine::GameObject* target);

  void SetFocus();
  void SetFocus(bool focus);

  // The stored form of a value: at most maxLength characters, a cut one
  // ending in CutMark when maxLength leaves room for it and a character.
  static std::string Cut(const std::string& value, int maxLength);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void InputSelected();
  void InputDeselected();
  Engine::Routine KeyboardRoutine(std::shared_ptr<Engine::TouchScreenKeyboard> opened);
  void CopyFromKeyboard();
  void TypedCharacters();
  void AnyPress();
  void Reshaped(Engine::Vector3 minMove, Engine::Vector3 maxMove);
  void FormatForDisplay();
  std::string Masked() const;
  void PlaceCursor();
  void ShowPlaceholder();
  void HidePlaceholder();
  void ShowSelectedLook(bool selected);
  void NotifyChange();
  void AttachAnyPress();
  void DetachAnyPress();
  void AttachListener();
  void DetachListener();

  std::string text_;
  Engine::Handle<Engine::UILayout> layoutItem_;
  Engine::Handle<Engine::UILayout> reshapeAttached_;
  Engine::Handle<Engine::UIItem> clickAttached_;
  bool listenerAttached_ = false;
};

}  // namespace Quenthal
