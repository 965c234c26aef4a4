/*
 * Keeps the popup in use in one slot behind a mutex, and passes its closing on to the controller
 * that sits on the callback object. Current fills an empty slot with the desktop popup, whose Show
 * goes straight to ReportClosed, by way of the main thread's queue when a runtime exists.
 */
#include "data/consent/NativePrivacyPopup.h"

#include <mutex>

#include "core/platform/NativeProxyUtility.h"
#include "data/consent/PrivacyPolicyViewController.h"
#include "engine/core/Runtime.h"

namespace Orvandel::Privacy {

namespace {
std::mutex& PopupLock() {
  static std::mutex lock;
  return lock;
}
std::shared_ptr<INativePrivacyPopup>& PopupSlot() {
  static std::shared_ptr<INativePrivacyPopup> popup;
  return popup;
}
}  // namespace

void DesktopNativePrivacyPopup::ShowTosAndPrivacyPolicyPopup(const std::string&, const std::string&,
                                                            const std::string&, const std::string&,
                                                            const std::string&, const std::string&,
                                                            const std::string&) {
  // Acknowledged, as a native callback arrives: later, on the main thread.
  if (auto* runtime = ::Engine::Runtime::Current())
    runtime->MainThread().Post([] { NativePrivacyPopup::ReportClosed(); });
  else
    NativePrivacyPopup::ReportClosed();
}

std::shared_ptr<INativePrivacyPopup> NativePrivacyPopup::Current() {
  std::lock_guard guard(PopupLock());
  // Made under the lock, so two first callers can't end up with different popups.
  if (!PopupSlot()) PopupSlot() = std::make_shared<DesktopNativePrivacyPopup>();
  return PopupSlot();
}

// A null popup empties the slot; the next Current then makes a fresh desktop one.
void NativePrivacyPopup::SetCurrent(std::shared_ptr<INativePrivacyPopup> popup) {
  std::lock_guard guard(PopupLock());
  PopupSlot() = std::move(popup);
}

void NativePrivacyPopup::ReportClosed() {
  if (auto* controller = Native::NativeProxyUtility::GetNativeProxy<PrivacyPolicyViewController>(CallbackObjectName))
    controller->NativePopupClosed("");
}

}  // namespace Orvandel::Privacy
