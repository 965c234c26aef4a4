/*
 * Edits a string from the keys typed while the field has the focus. A click on the button gives
 * the focus; Update then feeds each frame's input through SetText, and Return, Escape, a press
 * elsewhere or disabling the field ends the editing through Finish. The manager's OnAnyPress is
 * what tells the field about presses elsewhere.
 */
#include "engine/ui/UITextInput.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/TypedText.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"

namespace Engine {

void UITextInput::SetText(const std::string& text) {
  std::string cut = Limit() ? TypedText::Truncate(text, Limit()) : text;
  // Compared after the cut, so typing into a full field raises no event.
  if (cut == text_) return;
  text_ = std::move(cut);
  OnTextChange.Raise(this);
}

void UITextInput::SetFocus(bool focus) {
  if (focus == focused_) return;
  focused_ = focus;
  // Keys of the frame that gave the focus (the click's frame) are not typed
  // into the field.
  focusFrame_ = Time::FrameCount();
  OnFocusChange.Raise(focus);
}

std::string UITextInput::DisplayText() const {
  if (IsPlaceholderShown()) return emptyDisplayText;
  if (!isPasswordField) return text_;
  const std::string chosen = TypedText::First(passwordChar);
  const std::string mask = chosen.empty() ? std::string(1, '*') : chosen;
  // One mask per typed character, written in place (appending in a loop
  // trips a false overlap warning in the optimiser).
  const size_t count = TypedText::CodePointCount(text_);
  // Sized in bytes: three code points with a two-byte mask character make six bytes, however many
  // bytes text_ itself takes.
  std::string out(count * mask.size(), '\0');
  for (size_t i = 0; i < count; ++i) std::copy(mask.begin(), mask.end(), out.begin() + static_cast<std::ptrdiff_t>(i * mask.size()));
  return out;
}

void UITextInput::OnEnable() {
  if (UIItem* button = selectionButton.Get()) {
    button->OnClick += Delegate<void()>::Bind(this, &UITextInput::Clicked);
    subscribedButton_ = button;
  }
  if (UIManager* manager = UIManager::Instance()) {
    manager->OnAnyPress += Delegate<void()>::Bind(this, &UITextInput::AnyPress);
    // Recorded because the manager may be absent at enable; OnDisable removes the handler only if
    // it was added.
    subscribedAnyPress_ = true;
  }
}

void UITextInput::OnDisable() {
  if (UIItem* button = subscribedButton_.Get()) button->OnClick -= Delegate<void()>::Bind(this, &UITextInput::Clicked);
  subscribedButton_.Reset();
  if (subscribedAnyPress_)
    if (UIManager* manager = UIManager::Instance())
      manager->OnAnyPress -= Delegate<void()>::Bind(this, &UITextInput::AnyPress);
  subscribedAnyPress_ = false;
  // Disabling a focused field counts as cancelled, so listeners still hear that the editing ended.
  if (focused_) Finish(false);
}

void UITextInput::Clicked() { SetFocus(true); }

void UITextInput::AnyPress() {
  if (!focused_) return;
  UIManager* manager = UIManager::Instance();
  UIItem* pressed = manager ? manager->PressedUIItem() : nullptr;
  // A press on nothing gives null and falls through to Finish. The null check also keeps a missing
  // selectionButton from matching it.
  if (pressed && pressed == selectionButton.Get()) return;
  Finish(false);
}

void UITextInput::Finish(bool confirmed) {
  // The focus goes first, so OnFocusChange comes before OnTextFinished and a handler of the latter
  // starts with the field already unfocused.
  SetFocus(false);
  OnTextFinished.Raise(confirmed);
}

void UITextInput::Update() {
  if (!focused_) return;
  if (Time::FrameCount() == focusFrame_) return;
  // Checked before the typed text, so characters of the same frame are dropped. Text entered in
  // earlier frames stays; nothing is rolled back.
  if (Input::GetKeyDown(KeyCode::Escape)) {
    Finish(false);
    return;
  }
  std::string edited = text_;
  const bool returned = TypedText::Apply(edited, Input::InputString(), Limit());
  // The frame's text is stored before finishing, so OnTextFinished handlers read the final text.
  SetText(edited);
  if (returned) Finish(true);
}

}  // namespace Engine
