#pragma once
// A wait condition for routines: hides a window and keeps the routine
// waiting until the window is hidden (or neither hiding nor queued to hide).
//   co_await std::make_shared<Orvandel::WaitForWindowHide>(window);

#include <string>

namespace Orvandel {

namespace UI {
class IWindow;
}

class WaitForWindowHide {
 public:
  // The window of that key of the window service (Core::UI()); none found:
  // the wait ends at once.
  explicit WaitForWindowHide(const std::string& windowKey);
  explicit WaitForWindowHide(UI::IWindow* window);

  bool KeepWaiting() const;
  bool IsDone() const { return !KeepWaiting(); }

 private:
  UI::IWindow* window_ = nullptr;
};

}  // namespace Orvandel
