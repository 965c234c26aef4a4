#pragma once
// The hero picker of the survival tower: the line naming the class group
// the current floor's opponents are weak against and by how much, the shared
// hero row in its survival mode (it picks the last hero used in the tower,
// or the first unlocked, and says whether a fight may start), and the fight
// button, yellow while a fight may start and grey and inert otherwise,
// which starts the run with the picked hero (the saved one without a pick).
// Main thread.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"
#include "screens/fight_entry/UIPartyFormationHost.h"

namespace Engine {
class SlicedSprite;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine
namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class PopupController;
class SurvivalCharacterSelectPopupController;

// In: the panel rises from below into place and grows from 0.9 while the
// background darkens; the end gives back the levels its request held.
// Out: the panel sinks and shrinks, the background clears; the end hides
// the panel and the popup. On unscaled time.
class SurvivalCharacterSelectPopupTweens final : public ScreenTweens {
 public:
  static constexpr float HiddenScale = 0.9f;
  static constexpr float BackgroundAlpha = 0.85f;

  // ---- Set by the template ----
  ::Engine::Handle<SurvivalCharacterSelectPopupController> survivalCharacterSelectPopupController;
  ::Engine::Handle<::Engine::Sprite> spriteBackground;
  ::Engine::Handle<::Engine::Transform> containerCharacterSelect;
  float sPosCharacterSelect = 520;
  float ePosCharacterSelect = 0;

  // The panel hidden below, small.
  void PrepareScreen();
  void TweenScreen(EnumTweenDirection direction);

 protected:
  void OnDestroy() override { run_.Kill(); }

 private:
  ::Engine::Sequence run_;
};

// The newest picker is the instance while it lives.
class SurvivalCharacterSelectPopupController final : public ScreenController<SurvivalCharacterSelectPopupTweens>,
                                                     public UIPartyFormationHost,
                                                     public ::Engine::SceneSingleton<SurvivalCharacterSelectPopupController> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr float HideSeconds = 0.35f;

  static SurvivalCharacterSelectPopupController* instance() { return Instance(); }

  // ---- Set by the template ----
  ::Engine::Handle<PopupController> popupController;
  // The frame's close button: it closes as the back key does.
  ::Engine::Handle<::Engine::UIItem> buttonClose;
  ::Engine::Handle<Label> labelHeroesBasedDamageBonus;
  ::Engine::Handle<::Engine::UIItem> buttonFight;
  ::Engine::Handle<Label> labelButtonFight;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonFightBg;

  // The back action hooked, the bonus line written and the hero row set up
  // for the tower.
  void Setup();
  void SetupBack();
  // Called by the row while it sets up; the fight button follows.
  void SetFightAvailability(bool isAvailable);
  void FightSurvival();
  void InitiateHidePopup();
  void HidePopup();

  // The bonus line of the current floor: the group's text, " - +", the
  // modifier in percent, "% " and the bonus text; empty without a group.
  static std::string BonusLine();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetFightButton();
  void WriteBonusLine();
  void BindButtons(bool bind);

  ::Engine::LockToken closeLock_;
};

}  // namespace Quenthal
