#pragma once
// The plug-in manager's native dialog: a title, a message and a button per
// label, in order; the pressed label is raised through
// PluginManager::PopupButtonClickEvent, once per dialog.
//
// On the desktop it is an immediate-mode dialog (DesktopNativePopup) on the
// surviving object "PMNativePopup", over the whole screen, which keeps the
// game's UI from taking taps while it shows (as a native dialog is modal);
// a second dialog asked for while one shows waits behind it. Without a frame loop there is
// nothing to show it on: it is dropped with a log line and never answered.
// Tests put their own popup in with SetCurrent.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OwnedLock.h"
#include "engine/ui/ImmediateGui.h"

namespace PM {

class INativePopup {
 public:
  virtual ~INativePopup() = default;
  // False when the dialog could not be put up: then no answer ever comes.
  virtual bool ShowPopup(const std::string& title, const std::string& message,
                         const std::vector<std::string>& buttons) = 0;
};

class DesktopNativePopup : public INativePopup {
 public:
  bool ShowPopup(const std::string& title, const std::string& message,
                 const std::vector<std::string>& buttons) override;
};

// The dialog as the desktop draws it; one per dialog shown.
class NativePopupDialog final : public ::Engine::ImmediateGuiBehaviour {
 public:
  static constexpr const char* ObjectName = "PMNativePopup";
  struct Request {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
  };
  void Enqueue(Request request);
  bool IsShowing() const { return !waiting_.empty(); }
  void DrawImmediateGui() override;

 private:
  void TakeGameInput();

  std::deque<Request> waiting_;
  // The game's UI input, taken while a dialog shows.
  ::Engine::LockToken gameInput_;
};

struct NativePopup {
  // The desktop dialog unless another was set.
  static INativePopup& Current();
  // Null puts the desktop dialog back.
  static void SetCurrent(std::shared_ptr<INativePopup> popup);
};

}  // namespace PM
