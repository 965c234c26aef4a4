/*
 * Hides the window on construction, then answers each KeepWaiting call from the window's current
 * state. The window is not owned and has to outlive the wait.
 */
#include "core/WaitForWindowHide.h"

#include "core/Core.h"
#include "core/logging/Log.h"
#include "core/services/IUIService.h"

namespace Orvandel {

namespace {
UI::IWindow* WindowByKey(const std::string& windowKey) {
  UI::IUIService* ui = Core::UI();
  if (!ui) {
    Log::Error("WaitForWindowHide needs the window service (Core.UI) to find the window '" + windowKey + "'.");
    return nullptr;
  }
  return ui->GetWindow(windowKey);
}
}  // namespace

WaitForWindowHide::WaitForWindowHide(const std::string& windowKey) : WaitForWindowHide(WindowByKey(windowKey)) {}

WaitForWindowHide::WaitForWindowHide(UI::IWindow* window) : window_(window) {
  if (window_) window_->Hide();
}

bool WaitForWindowHide::KeepWaiting() const {
  if (!window_ || window_->IsHidden()) return false;
  // A window neither hidden nor hiding still holds the routine while its hide request is queued;
  // once it leaves the queue too, the wait ends.
  if (window_->IsHiding()) return true;
  return window_->IsRegisteredInHideQueue();
}

}  // namespace Orvandel
