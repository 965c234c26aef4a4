#pragma once
// The plug-in manager's native dialog for tests: installed while it lives,
// it records every dialog asked for and answers when the test presses one
// of its buttons (Press), or at once with the label in autoAnswer; with
// fails set it refuses every dialog, as a platform that cannot show one. An
// answer is raised through PluginManager::PopupButtonClickEvent, as the
// platform's dialog does.

#include <memory>
#include <string>
#include <vector>

#include "sdk/manager/NativePopup.h"
#include "sdk/manager/PluginManager.h"

namespace Quenthal::Testing {

class NativePopupFake : public PM::INativePopup {
 public:
  NativePopupFake() {
    // The slot holds a pointer that owns nothing; this object outlives it.
    PM::NativePopup::SetCurrent(std::shared_ptr<PM::INativePopup>(std::shared_ptr<void>(), this));
  }
  ~NativePopupFake() override { PM::NativePopup::SetCurrent(nullptr); }
  NativePopupFake(const NativePopupFake&) = delete;
  NativePopupFake& operator=(const NativePopupFake&) = delete;

  struct Dialog {
    std::string title, message;
    std::vector<std::string> buttons;
    bool operator==(const Dialog&) const = default;
  };

  bool ShowPopup(const std::string& title, const std::string& message,
                 const std::vector<std::string>& buttons) override {
    if (fails) return false;
    shown.push_back({title, message, buttons});
    if (!autoAnswer.empty()) Press(autoAnswer);
    return true;
  }
  // The player presses the button of that label.
  void Press(const std::string& label) { PM::PluginManager::PopupButtonClickEvent().Raise(label); }

  std::vector<Dialog> shown;
  std::string autoAnswer;
  // A dialog that cannot be put up: nothing recorded, never answered.
  bool fails = false;
};

}  // namespace Quenthal::Testing
