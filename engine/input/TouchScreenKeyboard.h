#pragma once
// The on-screen keyboard. Open returns a handle whose text, done, cancelled
// and active states the caller polls. Desktop builds and tests have no
// on-screen keyboard (IsSupported is false there), but an opened keyboard
// still works: the input system feeds it the characters typed each frame,
// Return confirms it (unless it is multi-line) and Escape cancels it.
// Only one keyboard is open at a time; opening another closes the first.

#include <memory>
#include <string>

namespace Engine {

enum class TouchScreenKeyboardType {
  Default,
  ASCIICapable,
  NumbersAndPunctuation,
  URL,
  NumberPad,
  PhonePad,
  NamePhonePad,
  EmailAddress,
  Social,
  Search
};

class TouchScreenKeyboard : public std::enable_shared_from_this<TouchScreenKeyboard> {
 public:
  enum class Status { Visible, Done, Canceled, LostFocus };

  static std::shared_ptr<TouchScreenKeyboard> Open(std::string text,
                                                   TouchScreenKeyboardType type = TouchScreenKeyboardType::Default,
                                                   bool autocorrection = true, bool multiline = false,
                                                   bool secure = false, bool alert = false,
                                                   std::string textPlaceholder = "");
  // The keyboard that is open now, or null.
  static std::shared_ptr<TouchScreenKeyboard> Current();
  // Whether the device shows a keyboard of its own (phones); false on desktop.
  static bool IsSupported() { return supported_; }
  static void SetSupported(bool supported) { supported_ = supported; }
  // Whether the keyboard's own input line is hidden.
  static bool HideInput() { return hideInput_; }
  static void SetHideInput(bool hide) { hideInput_ = hide; }

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  Status GetStatus() const { return status_; }
  bool Done() const { return status_ == Status::Done || status_ == Status::Canceled; }
  bool WasCanceled() const { return status_ == Status::Canceled; }
  bool Active() const { return status_ == Status::Visible; }
  // Setting false hides the keyboard (it loses focus); true shows it again.
  void SetActive(bool active);

  TouchScreenKeyboardType Type() const { return type_; }
  bool Autocorrection() const { return autocorrection_; }
  bool Multiline() const { return multiline_; }
  bool Secure() const { return secure_; }
  bool Alert() const { return alert_; }
  const std::string& Placeholder() const { return placeholder_; }

  // The device (or a test) confirms or cancels the keyboard.
  void Confirm();
  void Cancel();
  // One frame of typed characters and keys, from the input system.
  void Feed(const std::string& typed, bool escapePressed);

 private:
  static inline bool supported_ = false;
  static inline bool hideInput_ = false;

  std::string text_;
  TouchScreenKeyboardType type_ = TouchScreenKeyboardType::Default;
  bool autocorrection_ = true;
  bool multiline_ = false;
  bool secure_ = false;
  bool alert_ = false;
  std::string placeholder_;
  Status status_ = Status::Visible;
};

}  // namespace Engine
