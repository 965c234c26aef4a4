/*
 * Keeps one label in step with the player's progress. Refresh rebuilds the whole text from stored
 * values, so it can run at any time; the subscription lasts from Awake to OnDestroy, not just
 * while the button is enabled.
 */
#include "screens/hub/UIButtonArena.h"

#include <string>

#include "app/popups/VARNPopupManager.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/records/StoryManager.h"
#include "config/tuning/ProgressionTunables.h"
#include "engine/core/Delegate.h"
#include "engine/text/StringFormat.h"

namespace Quenthal {
namespace {

using Step = EnumTutorialFightAndInventoryStep;
using Handler = ::Engine::Delegate<void()>;

}  // namespace

UIButtonArena::UIButtonArena() = default;

UIButtonArena::~UIButtonArena() = default;

void UIButtonArena::Awake() { StoryManager::lastPassedLevelMainAction.Add(Handler::Bind(this, &UIButtonArena::Refresh)); }

void UIButtonArena::OnEnable() { Refresh(); }

void UIButtonArena::OnDestroy() {
  // Binds the same object and method as Awake, so the static event keeps no pointer to a destroyed
  // button.
  StoryManager::lastPassedLevelMainAction.Remove(Handler::Bind(this, &UIButtonArena::Refresh));
}

void UIButtonArena::Refresh() {
  if (!labelInfo) return;
  const Step step = TutorialProgress::FightAndInventoryStep();
  // Relies on the enum's order; a step of value 2 shows 3.
  if (step <= Step::SeventhFight) {
    labelInfo->SetText("ID_TUTORIAL_LEVEL", std::to_string(static_cast<int32_t>(step) + 1));
    return;
  }
  const int32_t passed = StoryManager::LastPassedLevelMain();
  const std::string next = std::to_string(passed + 1);
  // The raw remote level: the named remote value answers one below it.
  if (passed >= PMBindings::Tuning::Read(PMBindings::Tuning::Progression::HARDCORE_MODE_FROM_LEVEL)) {
    // With a remote level of 30, passed 29 shows a plain 30 and passed 30 a coloured 31.
    labelInfo->SetTextDirectly(
        ::Engine::Format("<color=#FF624FFF>{0}</color>", VARNPopupManager::LocalizedFormat("ID_LEVEL_LONG_X", next)));
  } else {
    labelInfo->SetText("ID_LEVEL_LONG_X", next);
  }
}

}  // namespace Quenthal
