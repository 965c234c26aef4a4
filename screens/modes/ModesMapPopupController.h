#pragma once
// The modes map screen of the hub. Show brings it in and slides the hub
// out; Hide takes it away and slides the hub back in. The map's modes,
// entries and badges come with the modes hub; the game server's pending
// rewards are read here for the hub's badge. Until the map of modes is
// built it shows four entries while shown: the enchanting screen, the
// cauldron, the mythic forge and the trophy road.
// Main thread; Instance is set when created and cleared when destroyed.

#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "engine/tween/Tween.h"

namespace Quenthal {

class UIButtonModesColosseum;
class UIButtonModesPathOfGods;
class UIButtonModesTower;
class UIButtonModesWorldBoss;

class ModesMapPopupController final : public ::Engine::Behaviour,
                                      public ::Engine::SceneSingleton<ModesMapPopupController> {
 public:
  ModesMapPopupController() = default;

  static ModesMapPopupController* instance() { return Instance(); }

  // Shows the map and plays its entrance; the hub slides out meanwhile.
  void Show();
  // The same, holding the opener's back-key level until the entrance ends
  // (or the map goes first).
  void Show(::Engine::LockToken entranceLock);
  // Plays the exit, the hub sliding back in, and hides the map. While shown
  // the map is the back key's: the key (once screens opened over it have
  // gone) hides it.
  void Hide();

  // Whether the game server's pending rewards hold one named `tag`; false
  // while the list is missing or empty. A record that is not an object
  // with a text "name" names nothing.
  static bool IsRewardAvailable(std::string_view tag);

  // The entries shown with the map; set by the hub's builder, which wires
  // the enchanting entry's button to ShowEnchantmentsPopup.
  ::Engine::Handle<::Engine::GameObject> containerEntries;
  // The enchanting entry: the enchanting screen opens over the map.
  void ShowEnchantmentsPopup();
  // Opens the trophy road over the map; ignored while the back key is held.
  void ShowTrophyRoad();
  // The cauldron entry: below the remote unlock level (reward level,
  // "_GAME_HERO_VALLEY_UNLOCK_LEVEL_POTIONS") the mentor says when it opens;
  // otherwise, unless the back key is locked, the key is locked for the
  // cauldron's entrance to give back and the cauldron opens over the map.
  void ShowPotionsCreation();

  // The world boss entry: below the remote unlock level (reward level,
  // "_GAME_HERO_VALLEY_UNLOCK_LEVEL_WORLD_BOSS") the mentor says when it
  // opens; otherwise the world boss hero selection opens over the map.
  // Debt: the world boss screen, with its rewards and board, comes between
  // them with its own issue.
  void ShowWorldBoss();

  // The mythic forge entry: below the remote unlock level (reward level,
  // "_GAME_HERO_VALLEY_UNLOCK_LEVEL_MYTHIC_FORGE") the mentor says when it
  // opens; otherwise the forge opens, the back key held until its entrance
  // takes the level over (TakeForgeOpeningLock).
  void ShowMythicForge();
  // The level ShowMythicForge took, for the forge to give back as its
  // entrance ends; empty when none waits.
  ::Engine::LockToken TakeForgeOpeningLock() { return std::move(forgeOpeningLock_); }

  // The four buildings with a reward badge; set by the hub's builder (none
  // until the map's buildings are built).
  ::Engine::Handle<UIButtonModesPathOfGods> modePathOfGods;
  ::Engine::Handle<UIButtonModesWorldBoss> modeWorldBoss;
  ::Engine::Handle<UIButtonModesTower> modeTower;
  ::Engine::Handle<UIButtonModesColosseum> modeColosseum;

  // From Show until Hide.
  bool isShown = false;
  // While the entrance or the exit runs.
  bool isTweening = false;

 protected:
  void OnDestroy() override;

 private:
  void HideFromBack();
  ::Engine::Tween run_;
  ::Engine::LockToken entranceLock_;
  ::Engine::LockToken forgeOpeningLock_;
};

}  // namespace Quenthal
