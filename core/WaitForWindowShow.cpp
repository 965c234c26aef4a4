/*
 * Shows the window on construction, then answers each KeepWaiting call from the window's current
 * state. The window is not owned and has to outlive the wait.
 */
#include "core/WaitForWindowShow.h"

#include "core/Core.h"
#include "core/logging/Log.h"
#include "core/services/IUIService.h"

namespace Orvandel {

namespace {
UI::IWindow* WindowByKey(const std::string& windowKey) {
  UI::IUIService* ui = Core::UI();
  if (!ui) {
    Log::Error("WaitForWindowShow needs the window service (Core.UI) to find the window '" + windowKey + "'.");
    return nullptr;
  }
  return ui->GetWindow(windowKey);
}
}  // namespace

WaitForWindowShow::WaitForWindowShow(const std::string& windowKey) : WaitForWindowShow(WindowByKey(windowKey)) {}

WaitForWindowShow::WaitForWindowShow(UI::IWindow* window) : window_(window) {
  if (window_) window_->Show();
}

bool WaitForWindowShow::KeepWaiting() const {
  if (!window_ || window_->IsVisible()) return false;
  // A window neither visible nor showing still holds the routine while its show request is queued;
  // once it leaves the queue too, the wait ends.
  if (window_->IsShowing()) return true;
  return window_->IsRegisteredInShowQueue();
}

}  // namespace Orvandel
