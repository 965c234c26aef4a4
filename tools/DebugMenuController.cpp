#include "tools/DebugMenuController.h"

#include <string>

#include "core/logging/Log.h"
#include "engine/core/Application.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SkinsManager.h"

namespace Quenthal {
namespace {

// Whether the action may run here (the refusal logged).
bool Allowed(const char* action) {
  if (::Engine::Application::IsDeveloperBuild()) return true;
  ::Orvandel::Log::Error(std::string("Debug menu: ") + action + " is refused outside developer builds");
  return false;
}

// The tutorial to act on, or null (with the reason logged).
TutorialManager* Tutorial(const char* action) {
  if (!Allowed(action)) return nullptr;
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

void DebugMenuController::AddAllSkins() {
  if (!Allowed("AddAllSkins")) return;
  SkinsManager* skins = SkinsManager::Instance();
  if (!skins) {
    ::Orvandel::Log::Error("Debug menu: AddAllSkins without a skins collection");
    return;
  }
  // Every body id below Count: the values jump to the dragons, so the walk
  // goes over the members.
  for (const auto& entry : EnumNames<EnumSkeleton>::entries)
    if (entry.value != EnumSkeleton::Count) skins->AddCollectedSkin(entry.value, AllSkinsParts);
}

}  // namespace Quenthal
