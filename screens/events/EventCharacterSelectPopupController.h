#pragma once
// The heroic challenge's hero selection: the shared hero row in its event
// mode (the player's heroes, the first unlocked one picked) and the select
// button, yellow while a hero may be chosen and grey otherwise. Selecting
// makes the picked class this week's event hero and closes the screen.
// The newest selection is the instance while it lives. Main thread.

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "screens/events/EventScreenController.h"
#include "screens/fight_entry/UIPartyFormationHost.h"

namespace Engine {
class SlicedSprite;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class Event_Manager;

class EventCharacterSelectPopupTweens final : public EventScreenTweens {};

class EventCharacterSelectPopupController final : public EventScreenController<EventCharacterSelectPopupTweens>,
                                                  public UIPartyFormationHost,
                                                  public ::Engine::SceneSingleton<EventCharacterSelectPopupController> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  static EventCharacterSelectPopupController* instance() { return Instance(); }

  // ---- set by the template ----
  ::Engine::Handle<::Engine::UIItem> buttonSelect;
  ::Engine::Handle<Label> labelButtonSelect;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonSelectBg;

  ::Engine::Handle<Event_Manager> eventManager;
  bool isSelectAvailable = false;

  void Setup();
  // Called by the hero row while it sets up.
  void SetFightAvailability(bool available);
  void SetFightButton();
  void SelectHero();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind(bool bind);
};

}  // namespace Quenthal
