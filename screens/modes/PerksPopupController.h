#pragma once
// The colosseum perks screen. It is kept: the perks opener reuses
// ReferencedPopup while the instance lives. PrepareScreen locks the perk
// buttons and draws three different perks; FinishSetup unlocks the buttons
// once the popup has shown. The colosseum's perk list and heal option come
// with the colosseum; for now perks are numbers below perkCount. The popup
// lives as long as the scene it was made in: the next scene load takes it
// away, though the popups' parent survives loads. Main thread; Instance is
// set when created and cleared when destroyed.

#include <cstdint>
#include <vector>

#include "app/popups/PopupController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class PerksPopupController final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<PerksPopupController> {
 public:
  PerksPopupController();
  ~PerksPopupController() override;

  // Set in the screen's content: the perks popup itself.
  ::Engine::Handle<PopupController> ReferencedPopup;
  int32_t perkCount = 6;

  void PrepareScreen();
  void FinishSetup() { buttonsLocked = false; }

  bool buttonsLocked = false;
  // The three perks of the slots, left to right.
  std::vector<int32_t> drawnPerks;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(::Engine::Scene* scene, ::Engine::LoadSceneMode mode);
  ::Engine::Delegate<void(::Engine::Scene*, ::Engine::LoadSceneMode)> sceneLoaded_;

};

}  // namespace Quenthal
