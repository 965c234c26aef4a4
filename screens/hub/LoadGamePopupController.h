#pragma once
// The load-game popup: lists save slots (LoadGameItems) with their heroes
// and switches the current save slot. Nothing opens it yet; its new-game and
// delete actions do nothing. The popup's PopupController sits on the same
// object. Main thread.

#include <string>
#include <vector>

#include "combat/records/MenuHero.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class IntroSceneManager;
class LoadGameItemUIController;

class LoadGamePopupController : public ::Engine::Behaviour {
 public:
  static constexpr float HideSeconds = 0.35f;

  // Content, set by the popup's builder.
  std::vector<MenuHeroView> preloadedCharacters;
  std::vector<::Engine::Handle<LoadGameItemUIController>> LoadGameItems;
  ::Engine::Handle<IntroSceneManager> introScene;

  // Stores the figures.
  void Setup(std::vector<MenuHeroView> characters);
  // Hides the popup; once hidden, the slot (a whole number as text; a text
  // that is none is logged and switches nothing) becomes the current save
  // slot, stored as "Quenthal_Save_LastPlayerSaveID", and the hub figures
  // take their stands again.
  void LoadSave(const std::string& slotId);
  void setup() {}
  void NewGame() {}
  void DeleteSave(const std::string& /*slotId*/) {}
};

}  // namespace Quenthal
