/*
 * Moves a keyboard handle through its states and tracks the latest one shown in a single weak
 * pointer, so tracking never keeps a handle alive. Done and Canceled are final: a change of state
 * starts from Visible, or from LostFocus when SetActive shows the keyboard again.
 */
#include "engine/input/TouchScreenKeyboard.h"

#include "engine/input/TypedText.h"

namespace Engine {
namespace {
std::weak_ptr<TouchScreenKeyboard>& OpenKeyboard() {
  static std::weak_ptr<TouchScreenKeyboard> keyboard;
  return keyboard;
}
}  // namespace

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string text, TouchScreenKeyboardType type,
                                                               bool autocorrection, bool multiline, bool secure,
                                                               bool alert, std::string textPlaceholder) {
  // Must run before the slot is overwritten, as Current finds the old handle only there; that
  // handle becomes LostFocus and keeps its text.
  if (auto previous = Current()) previous->SetActive(false);
  auto keyboard = std::make_shared<TouchScreenKeyboard>();
  keyboard->text_ = std::move(text);
  keyboard->type_ = type;
  keyboard->autocorrection_ = autocorrection;
  keyboard->multiline_ = multiline;
  keyboard->secure_ = secure;
  keyboard->alert_ = alert;
  keyboard->placeholder_ = std::move(textPlaceholder);
  OpenKeyboard() = keyboard;
  return keyboard;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Current() {
  auto keyboard = OpenKeyboard().lock();
  // Finished, hidden and destroyed handles all read as null, so the slot needs no clearing.
  return keyboard && keyboard->Active() ? keyboard : nullptr;
}

void TouchScreenKeyboard::SetActive(bool active) {
  if (active) {
    if (status_ == Status::LostFocus) {
      // Another keyboard may have opened while this one was hidden; two must not stay Visible.
      if (auto previous = Current(); previous && previous.get() != this) previous->SetActive(false);
      status_ = Status::Visible;
      OpenKeyboard() = weak_from_this();
    }
    return;
  }
  if (status_ == Status::Visible) status_ = Status::LostFocus;
}

void TouchScreenKeyboard::Confirm() {
  if (status_ == Status::Visible) status_ = Status::Done;
}

void TouchScreenKeyboard::Cancel() {
  if (status_ == Status::Visible) status_ = Status::Canceled;
}

void TouchScreenKeyboard::Feed(const std::string& typed, bool escapePressed) {
  if (status_ != Status::Visible) return;
  if (escapePressed) {
    Cancel();
    return;
  }
  // Characters typed after the return in the same frame still reach text_ before Confirm.
  if (TypedText::Apply(text_, typed, 0, multiline_)) Confirm();
}

}  // namespace Engine
