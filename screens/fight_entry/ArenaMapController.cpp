/*
 * Lays out one story map's level buttons on the map screen. SpawnAndPrepareButtons makes a button
 * for each position, picks its state by comparing its level with one reference level, and reads
 * from the first button whether the whole map is locked. SetButtonPositions, ShowButtons and
 * ChangeButtonsZOrder work on the list it leaves, so they need that call first. The badges,
 * overlays, clouds and party indicator belong to the screen, so a map changes them there rather
 * than on itself.
 */
#include "screens/fight_entry/ArenaMapController.h"

#include <string>

#include "balance/utils/TutorialProgress.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "screens/fight_entry/ArenaMapLevelButton.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Step = EnumTutorialFightAndInventoryStep;
using State = ArenaMapLevelButton::EnumButtonState;

constexpr const char* kBadgeNormal = "ribbonStar";
constexpr const char* kBadgeHard = "ribbonStarRed";

void SetActive(const ::Engine::Handle<::Engine::GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

void SetBadge(const ::Engine::Handle<::Engine::Sprite>& badge, const char* name) {
  auto* sprite = badge.Get();
  if (!sprite) return;
  const auto* current = sprite->CurrentSprite();
  if (current && current->name == name) return;
  sprite->SetSprite(sprite->Collection(), name);
}

// The reference level for the buttons' states: the frontier after the fight
// tutorial; during it the scripted fight's level, on the training grounds only.
int32_t ReferenceLevel(int32_t arenaTier) {
  const Step step = TutorialProgress::FightAndInventoryStep();
  if (step == Step::Finished) return StoryManager::LastPassedLevelMain();
  // Up to the seventh fight the step's own number serves as the level; later tutorial steps fall
  // back to level 0.
  const int32_t fight = step <= Step::SeventhFight ? static_cast<int32_t>(step) : 0;
  // The -1 lies below level 0, so a tier 0 map starting there has all its buttons locked until the
  // tutorial is finished.
  return arenaTier != 0 ? fight : -1;
}

}  // namespace

// A negative tier starts at level 0 whatever the ascend level; without a screen the ascend level
// counts as 0.
int32_t ArenaMapController::FirstLevel() const {
  const ArenaMapPopupController* screen = ArenaMapPopupController::Instance();
  const int32_t ascend = screen ? screen->AscendLevel() : 0;
  return arenaTier >= 0 ? arenaTier * ArenaMapPopupController::LevelsPerMap +
                              ascend * ArenaMapPopupController::LevelsPerTier
                        : 0;
}

void ArenaMapController::SpawnAndPrepareButtons() {
  ArenaMapPopupController* screen = ArenaMapPopupController::Instance();
  if (!screen) {
    ::Engine::Debug::LogError("ArenaMapController.SpawnAndPrepareButtons: there is no story map screen.");
    return;
  }
  const int32_t first = FirstLevel();
  // The limit itself is still normal: with a limit of 60, a map starting at level 60 is normal and
  // one starting at 61 is hard.
  screen->isActiveHardMode = PMBindings::PM_RemoteParameters::HARDCORE_MODE_FROM_LEVEL() < first;
  const char* badge = screen->isActiveHardMode ? kBadgeHard : kBadgeNormal;
  SetBadge(screen->spriteChestBadgeUnavailable, badge);
  SetBadge(screen->spriteChestBadgeOpened, badge);
  SetActive(screen->spriteHardcoreModeOverlay, screen->isActiveHardMode);
  screen->SetupStoryResetProgress();
  screen->RefreshSelector();

  arenaButtons.clear();
  arenaButtons.reserve(buttonPositions.size());
  const int32_t reference = ReferenceLevel(arenaTier);
  const bool firstFight = TutorialProgress::FightAndInventoryStep() == Step::FirstFight;
  SharedManager* shared = SharedManager::Instance();
  ::Engine::Transform* container = screen->containerLevelButtons.Get();
  if (!container) container = screen->GetTransform();
  for (size_t i = 0; i < buttonPositions.size(); ++i) {
    const bool boss = i + 1 == buttonPositions.size();
    // The last position gets the boss template, except during the first fight on a map with a
    // single position, where the only button is also the last.
    const std::string& path = boss && !(firstFight && i == 0) ? buttonTemplateBoss : buttonTemplateNormal;
    ::Engine::Vector3 at = buttonPositions[i] ? buttonPositions[i]->Position() : ::Engine::Vector3{};
    if (firstFight && i == 0) at.z -= 150;
    ::Engine::GameObject* made = ::Engine::Templates::Instantiate(path);
    ArenaMapLevelButton* button = made ? made->GetComponent<ArenaMapLevelButton>() : nullptr;
    if (!button) {
      ::Engine::Debug::LogError("ArenaMapController: the level button template '" + path +
                                "' makes no level button.");
      if (made) ::Engine::Object::Destroy(made);
      // The empty handle keeps later buttons at the index of their position; the loops over the
      // list skip it.
      arenaButtons.emplace_back();
      continue;
    }
    // Made hidden: the screen shows it once it has its start pose.
    made->SetActive(false);
    made->SetName("Level " + std::to_string(i + 1));
    made->GetTransform()->SetParent(container, true);
    made->GetTransform()->SetPosition(at);
    arenaButtons.emplace_back(button);

    // With first at 20 and reference at 22, buttons 0 and 1 are unlocked, button 2 is the current
    // one and the rest are locked.
    const int32_t level = first + static_cast<int32_t>(i);
    if (level < reference) {
      button->Setup(level, State::Unlocked, false);
    } else if (level == reference) {
      const bool justWon = shared && shared->justWinBestArena();
      button->Setup(reference, justWon ? State::AnimToUnlock : State::Unlocked, true);
      const ::Engine::Vector3 marker = made->GetTransform()->Position();
      screen->SetPartyIndicatorPosition(marker.x, marker.y, marker.z);
      // Cleared once used, so the next build shows the level as plainly unlocked. A map that does
      // not hold the reference level leaves the flag set.
      if (shared) shared->SetjustWinBestArena(false);
    } else {
      button->Setup(level, State::Locked, false);
    }
  }

  const ArenaMapLevelButton* firstButton = arenaButtons.empty() ? nullptr : arenaButtons.front().Get();
  // Levels rise from the first button, so when it is locked the others are too. A first button
  // that could not be made also locks the map.
  isMapLocked = !firstButton || firstButton->currentButtonState == State::Locked;
  SetActive(screen->spriteMapLockedOverlay, isMapLocked);
  SetActive(screen->labelLandIsLocked, isMapLocked);
  for (const auto& cloud : screen->spritesClouds) {
    if (auto* sprite = cloud.Get()) sprite->GetGameObject()->SetActive(!isMapLocked);
  }
}

// Moves nothing itself: each button that was made gets its PrepareButton call, and before
// SpawnAndPrepareButtons has run the list gives it nothing to do.
void ArenaMapController::SetButtonPositions() {
  for (const auto& button : arenaButtons) {
    if (auto* b = button.Get()) b->PrepareButton();
  }
}

void ArenaMapController::ShowButtons() {
  const ArenaMapPopupController* screen = ArenaMapPopupController::Instance();
  if (isMapLocked) return;
  const bool drop = screen && screen->buttonsDropAnimationEnabled;
  int k = 0;
  for (const auto& handle : arenaButtons) {
    ArenaMapLevelButton* button = handle.Get();
    if (!button) continue;
    // Dropping buttons start 0.1 s apart, counting only those that exist, so a missing one leaves
    // no gap. The callback holds a handle instead of a bare pointer, so it does nothing if the map
    // is gone by then.
    if (drop) {
      ::Engine::Handle<ArenaMapController> self(this);
      button->ShowButton(0.1f * static_cast<float>(k), [self] {
        if (auto* map = self.Get()) map->ShakeCamera();
      }, false);
    } else {
      button->ShowButton(0, {}, true);
    }
    ++k;
  }
}

void ArenaMapController::ChangeButtonsZOrder() {
  for (const auto& handle : arenaButtons) {
    ArenaMapLevelButton* button = handle.Get();
    if (!button) continue;
    button->mapIsChanging = true;
    ::Engine::Transform* t = button->GetTransform();
    ::Engine::Vector3 p = t->LocalPosition();
    // Only the depth relative to the parent is flattened; x and y stay.
    p.z = 0;
    t->SetLocalPosition(p);
  }
}

void ArenaMapController::ShakeCamera() {
  if (auto* screen = ArenaMapPopupController::Instance()) screen->ShakeCamera();
}

void ArenaMapController::SetCloudsColor() {
  const ArenaMapPopupController* screen = ArenaMapPopupController::Instance();
  if (!screen) return;
  for (const auto& cloud : screen->spritesClouds) {
    if (auto* sprite = cloud.Get()) sprite->SetColor(colorClouds);
  }
}

// Set again at each enabling, because the clouds are the screen's and may still carry another
// map's colour.
void ArenaMapController::OnEnable() { SetCloudsColor(); }

}  // namespace Quenthal
