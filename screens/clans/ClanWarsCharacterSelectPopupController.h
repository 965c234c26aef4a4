#pragma once
// The clan-wars hero picker, opened by a line's select or change button on
// a preparation day: the shared hero row in its clan-wars mode (each class
// once over the player's lines; it preselects the line's hero or the first
// free one and says whether any may be chosen), the count of heroes placed
// and the select button, yellow while a choice is possible and grey (and
// deaf) otherwise, which hands the pick, or no pick to clear the line, to
// the line and closes. It also closes when the game comes back from the
// background. The newest picker is the instance while it lives. Main thread.

#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"
#include "screens/clans/ClanWarsPopupClosing.h"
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

class ClanWarsEntryController;
class ClanWarsCharacterSelectPopupController;

class ClanWarsCharacterSelectPopupTweens final : public ScreenTweens {
 public:
  ::Engine::Handle<ClanWarsCharacterSelectPopupController> clanWarsCharacterSelectPopupController;
  ::Engine::Handle<::Engine::Sprite> spriteBackground;
  ::Engine::Handle<::Engine::Transform> containerCharacterSelect;
  float sPosCharacterSelect = 520, ePosCharacterSelect = 0;

  // In ends by giving back the levels its request held; Out by hiding the popup.
  void TweenScreen(EnumTweenDirection direction);

 protected:
  void Awake() override;

 private:
  ::Engine::Sequence sequence_;
};

class ClanWarsCharacterSelectPopupController final
    : public ScreenController<ClanWarsCharacterSelectPopupTweens>,
      public UIPartyFormationHost,
      public ::Engine::SceneSingleton<ClanWarsCharacterSelectPopupController> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static ClanWarsCharacterSelectPopupController* instance() { return Instance(); }

  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<::Engine::UIItem> buttonSelect;
  ::Engine::Handle<Label> labelButtonSelect, labelCharacterCounter;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonSelectBg;
  // The line being filled.
  ::Engine::Handle<ClanWarsEntryController> clanWarsEntryController;
  bool isSelectAvailable = false;

  void Setup(::Engine::Handle<ClanWarsEntryController> entry);
  // Called by the row while it sets up.
  void SetFightAvailability(bool isAvailable);
  void SetFightButton();
  void SelectHero();
  void SetupBack();
  void InitiateHidePopup();
  void HidePopup();
  // Back from the background, the picker closes.
  void OnApplicationPause(bool paused) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BindButtons(bool bind);
  ClanWarsPopupClosing closing_;
};

}  // namespace Quenthal
