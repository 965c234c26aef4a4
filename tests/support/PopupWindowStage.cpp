/*
 * Builds the stage in steps that each rest on the one before, stopping at the first that fails
 * with a message naming it; the accessors dereference what these steps fill in, so they are usable
 * only after Open succeeds.
 */
#include "tests/support/PopupWindowStage.h"

#include "app/popups/VARNPopupManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "tests/support/VirtualDisplay.h"

namespace Quenthal::Testing {

::testing::AssertionResult PopupWindowStage::Open(const char* title, const char* scene) {
  auto& display = VirtualDisplay::Shared();
  // Checked before the core exists, so a failure here leaves the destructor nothing to undo.
  if (!display.Available()) return ::testing::AssertionFailure() << display.Error();
  core_.emplace(Engine::TestHostOptions{.frameTime = 0.05f});
  if (!core_->Started()) return ::testing::AssertionFailure() << "the shipped core did not start";
  window_ = Engine::DesktopWindow::Open(Host().GetRuntime(),
                                        {.width = 1280, .height = 720, .title = title, .vsync = false, .sound = false});
  if (!window_) return ::testing::AssertionFailure() << "no window";
  RegisterUIAtlases();
  RegisterPopupTemplates();
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene(scene));
  Engine::GameObject* managers = Engine::GameObject::Create(kVARNManagers);
  BuildPopupManagers(*managers);
  popups_ = managers->GetComponent<VARNPopupManager>();
  if (!popups_) return ::testing::AssertionFailure() << "no popup manager";
  return ::testing::AssertionSuccess();
}

PopupWindowStage::~PopupWindowStage() {
  // Empty when Open never ran or found no display; a later failure leaves it set, so shutdown
  // still runs.
  if (!core_) return;
  // The members outlive this body, so the window and core still exist during shutdown.
  core_->Host().GetRuntime().Shutdown();
  Engine::RunWideState::Reset();
}

}  // namespace Quenthal::Testing
