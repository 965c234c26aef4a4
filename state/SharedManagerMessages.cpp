// Messages and overlays: the toast, the waiting overlays and the UI input lock.
#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/UIManager.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

namespace {
void SetUiInput(bool enabled) {
  if (auto* runtime = ::Engine::Runtime::Current()) ::Engine::UIManager::Install(*runtime).SetInputEnabled(enabled);
}
}  // namespace

void SharedManager::ShowNoInternetPopup() {
  SharedManagerNeighbours::ShowNoInternetPopup.IfPresent();
}

void SharedManager::ToggleLoadingIndicator(bool shown, bool) {
  if (shown == loadingIndicatorShown_) return;
  loadingIndicatorShown_ = shown;
  SharedManagerNeighbours::ShowLoadingIndicator.IfPresent(shown);
  SharedManagerNeighbours::LockBackKey.IfPresent(shown);
}

void SharedManager::DisableUiInput() { SetUiInput(false); }
void SharedManager::EnableUiInput() { SetUiInput(true); }

::Engine::LockToken SharedManager::HoldUiInputOff(std::string holder) {
  auto* runtime = ::Engine::Runtime::Current();
  if (!runtime) return {};
  return ::Engine::UIManager::Install(*runtime).DisableInput(std::move(holder));
}

void SharedManager::ShowMessage(const std::string& message, float time) {
  lastMessage = message;
  lastMessageTime = time;
}

// Debt: the clan loading indicator comes with the messages and overlays.
void SharedManager::UpdateClanLoading() {}

}  // namespace Quenthal
