#pragma once
// The modes map, the hero valley: a full-screen map of the hub with seven
// buildings, each opening its feature's screen over the map once the
// player's reward level reaches the feature's unlock level; below it the
// mentor names the level. A mode just unlocked is introduced by the mentor
// and a pointing hand while the map scrolls to it. The map lives hidden in
// the hub scene; Show slides it in (callers lock the back key first and
// hand the level over, which the entrance gives back), the close button
// and the back key slide it out. Narrower screens than the map scroll it.
//
// Rules it keeps:
//   - A building's screen is queued holding a back-key level of its own,
//     given back by that screen's entrance (or by a dropped request).
//   - The colosseum has no level test here; the world boss also needs its
//     content bundle; the potion house also needs the map's own level.
//   - The potion house's and the world boss's taps, and both close
//     handlers, do nothing while the back key is locked.
// Main thread; Instance is set when created and cleared when destroyed.

#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"

namespace Engine {
class UIItem;
class UIScrollArea;
}  // namespace Engine

namespace Quenthal {

class ModesMapPopupTweens;
class UIButtonModesColosseum;
class UIButtonModesPathOfGods;
class UIButtonModesPotions;
class UIButtonModesTower;
class UIButtonModesWorldBoss;

class ModesMapPopupController final : public ::Engine::Behaviour,
                                      public ::Engine::SceneSingleton<ModesMapPopupController> {
 public:
  static ModesMapPopupController* instance() { return Instance(); }

  // The map's art is this wide; a narrower screen scrolls it.
  static constexpr float MapWidth = 1150;
  static constexpr float ContentShiftShare = 0.45f;
  static constexpr float IntroScrollSeconds = 0.5f;

  ::Engine::Handle<ModesMapPopupTweens> tweensController;
  ::Engine::Handle<UIButtonModesPotions> modePotionsCreation;
  ::Engine::Handle<UIButtonModesWorldBoss> modeWorldBoss;
  ::Engine::Handle<UIButtonModesTower> modeTower;
  ::Engine::Handle<UIButtonModesPathOfGods> modePathOfGods;
  ::Engine::Handle<UIButtonModesColosseum> modeColosseum;
  ::Engine::Handle<::Engine::UIItem> buttonClose;
  ::Engine::Handle<::Engine::UIItem> buttonModePotionsCreation;
  ::Engine::Handle<::Engine::UIItem> buttonModeWorldBoss;
  ::Engine::Handle<::Engine::UIItem> buttonModeTower;
  ::Engine::Handle<::Engine::UIItem> buttonPathOfGods;
  ::Engine::Handle<::Engine::UIItem> buttonEnchantments;
  ::Engine::Handle<::Engine::UIItem> buttonMythicForge;
  ::Engine::Handle<::Engine::UIItem> buttonColosseum;
  ::Engine::Handle<::Engine::UIScrollArea> mapScroll;
  ::Engine::Handle<::Engine::GameObject> mapContainerWithoutScroll;
  ::Engine::Handle<::Engine::GameObject> mapOverlay;

  // The creation's fit, once the content has set the fields: hides the map
  // and fits it to the screen's width in world units.
  void FinishCreation();
  void FitToScreen(float screenWidth);

  // Plays the entrance; the back key stays held by `entranceLock` (the
  // opener's) until the entrance ends.
  void Show();
  void Show(::Engine::LockToken entranceLock);

  // Whether the game server's pending rewards hold one named exactly `tag`;
  // false while the list is missing or empty.
  static bool IsRewardAvailable(std::string_view tag);

  void ShowPotionsCreation();
  void ShowWorldBoss();
  void ShowTower();
  void ShowPathOfGods();
  void ShowEnchantments();
  void ShowMythicForge();
  void ShowColosseum();
  // The close button's: ignored while the back key is locked.
  void InitiateHidePopup();
  // The back key's, whose stack has already let the action go.
  void InitiateHidePopupFromBack();

  // While its entrance or its exit runs, the map holds a back-key level
  // (the opener's, then its own closing one); shown, it holds none.
  bool EntranceOrExitRunning() const;

  // Introduces the first mode whose intro is pending, if any.
  void SetTutorial();
  // The end of the entrance: the opener's level goes back, the intro runs.
  void EntranceEnded();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Subscribe(bool on);
  void StartHiding();
  // The map content follows the scroll from where the fit placed it.
  void FollowScroll(::Engine::UIScrollArea* scroll);

  ::Engine::LockToken entranceLock_;
  ::Engine::LockToken closingLock_;
  float contentShift_ = 0;
  float scrollLength_ = 0;
};

}  // namespace Quenthal
