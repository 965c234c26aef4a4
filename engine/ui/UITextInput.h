#pragma once
// A single-line text field. A click on its selection button gives it the
// focus; while focused it takes the characters typed each frame (a
// backspace removes the last character), Return finishes the editing as
// done and Escape as cancelled; a press on anything other than its own
// button takes the focus away. The text never grows past
// maxCharacterLength code points (0: no limit), and a password field shows
// one mask character per code point. The text mesh that draws DisplayText
// is the renderer's; the field itself is plain state.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Engine {

class UIItem;

class UITextInput final : public Behaviour {
 public:
  Handle<UIItem> selectionButton;
  int maxCharacterLength = 30;
  bool isPasswordField = false;
  std::string passwordChar = "*";
  std::string emptyDisplayText;

  const std::string& Text() const { return text_; }
  // Cut to maxCharacterLength code points; raises OnTextChange when it changed.
  void SetText(const std::string& text);

  bool IsFocus() const { return focused_; }
  void SetFocus(bool focus);

  // What the field shows: the placeholder while empty and unfocused, the
  // masked text for a password field, else the text.
  std::string DisplayText() const;
  bool IsPlaceholderShown() const { return text_.empty() && !focused_; }

  Event<UITextInput*> OnTextChange;
  Event<bool> OnFocusChange;
  // Editing ended: true when confirmed with Return, false when cancelled or
  // when the focus went elsewhere.
  Event<bool> OnTextFinished;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Clicked();
  void AnyPress();
  void Finish(bool confirmed);
  size_t Limit() const { return maxCharacterLength > 0 ? static_cast<size_t>(maxCharacterLength) : 0; }

  std::string text_;
  bool focused_ = false;
  int64_t focusFrame_ = -1;
  Handle<UIItem> subscribedButton_;
  bool subscribedAnyPress_ = false;
};

}  // namespace Engine
