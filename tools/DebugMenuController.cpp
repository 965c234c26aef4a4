#include "tools/DebugMenuController.h"

#include <string>

#include "core/logging/Log.h"
#include "engine/core/Application.h"
#include "screens/tutorial/TutorialManager.h"

namespace Quenthal {
namespace {

// The tutorial to act on, or null (with the reason logged).
TutorialManager* Tutorial(const char* action) {
  if (!::Engine::Application::IsDeveloperBuild()) {
    ::Orvandel::Log::Error(std::string("Debug menu: ") + action + " is refused outside developer builds");
    return nullptr;
  }
  TutorialManager* tutorial = TutorialManager::Instance();
  if (!tutorial) ::Orvandel::Log::Error(std::string("Debug menu: ") + action + " without a tutorial manager");
  return tutorial;
}

}  // namespace

void DebugMenuController::ResetTutorial() {
  if (TutorialManager* tutorial = Tutorial("ResetTutorial")) tutorial->ResetTutorial();
}

void DebugMenuController::FinishAllTutorials() {
  if (TutorialManager* tutorial = Tutorial("FinishAllTutorials")) tutorial->FinishAllTutorials(false);
}

}  // namespace Quenthal
