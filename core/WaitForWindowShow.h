#pragma once
// A wait condition for routines: shows a window and keeps the routine
// waiting until the window is visible (or neither showing nor queued to
// show). Await it through a pointer:
//   co_await std::make_shared<Orvandel::WaitForWindowShow>(window);

#include <string>

namespace Orvandel {

namespace UI {
class IWindow;
}

class WaitForWindowShow {
 public:
  // The window of that key of the window service (Core::UI()); none found:
  // the wait ends at once.
  explicit WaitForWindowShow(const std::string& windowKey);
  explicit WaitForWindowShow(UI::IWindow* window);

  bool KeepWaiting() const;
  bool IsDone() const { return !KeepWaiting(); }

 private:
  UI::IWindow* window_ = nullptr;
};

}  // namespace Orvandel
