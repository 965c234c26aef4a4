/*
 * Relays between the game and a window fetched through a hook on each call. Initialize subscribes
 * to the window's two events and keeps that window for unsubscribing later, while ShowMoreGames
 * asks the hook again. The touchesTaken_ flag joins the two halves: opening sets it, and whichever
 * of closing, failing or destruction comes first clears it.
 */
#include "sdk/providers/VMMoreGamesProvider.h"

#include "engine/core/Delegate.h"
#include "sdk/crosspromo/IMoreGamesWindow.h"
#include "sdk/manager/PlatformPluginManager.h"

namespace PM {
namespace {
using Handler = ::Engine::Delegate<void()>;

IMoreGamesWindow* Window() {
  return PlatformPluginManager::MoreGamesWindow ? PlatformPluginManager::MoreGamesWindow() : nullptr;
}
}  // namespace

void VMMoreGamesProvider::Initialize(::Engine::Transform* parent, const std::vector<std::string>&) {
  IMoreGamesWindow* window = Window();
  if (!window) return;
  // A second start on the same window would otherwise subscribe twice and pass each closing on
  // twice.
  StopListening();
  window_ = window;
  windowObject_ = dynamic_cast<::Engine::Object*>(window);
  window->Initialize(parent);
  window->MoreGamesClosed() += Handler::Bind(this, &VMMoreGamesProvider::OnMoreGamesClosed);
  window->MoreGamesFailed() += Handler::Bind(this, &VMMoreGamesProvider::OnMoreGamesFailed);
}

bool VMMoreGamesProvider::ShowMoreGames(const std::string&) {
  IMoreGamesWindow* window = Window();
  if (!window || window->IsShown()) return false;
  // Set before the window opens, so a failure raised from inside ShowMoreGames still gives the
  // touches back.
  touchesTaken_ = true;
  touchesDisable_.Raise();
  window->ShowMoreGames();
  return true;
}

void VMMoreGamesProvider::OnMoreGamesClosed() {
  GiveTouchesBack();
  moreGamesClosed_.Raise();
}

void VMMoreGamesProvider::OnMoreGamesFailed() {
  GiveTouchesBack();
  moreGamesFailed_.Raise();
}

void VMMoreGamesProvider::GiveTouchesBack() {
  if (!touchesTaken_) return;
  // Cleared before the event, so a listener that leads back here finds nothing left to give.
  touchesTaken_ = false;
  touchesEnable_.Raise();
}

// Touches taken for a window still shown are not left disabled.
void VMMoreGamesProvider::OnDestroy() {
  StopListening();
  GiveTouchesBack();
}

void VMMoreGamesProvider::StopListening() {
  if (window_ && windowObject_.Get()) {
    window_->MoreGamesClosed() -= Handler::Bind(this, &VMMoreGamesProvider::OnMoreGamesClosed);
    window_->MoreGamesFailed() -= Handler::Bind(this, &VMMoreGamesProvider::OnMoreGamesFailed);
  }
  window_ = nullptr;
  windowObject_ = nullptr;
}

}  // namespace PM
