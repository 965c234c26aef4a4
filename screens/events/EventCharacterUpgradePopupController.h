#pragma once
// The event hero's upgrade screen: the perk controls (one per perk of the
// week, the rotating ones taken from the hero's queues in order) and the
// paid reset, which gives every perk's cost back as event currency for a
// price in diamonds.
//
// Rules it keeps:
//   - the reset is offered only when the settings allow it; it is masked
//     while nothing was spent or the diamonds do not reach its price;
//   - with too few diamonds a press shows the no-diamonds popup for the
//     missing amount, and nothing else happens;
//   - a confirmed reset with nothing spent takes nothing;
//   - the shared random generator is seeded from the event's week once, when
//     the screen object is made, so the controls draw the same perks on
//     every visit.
// The newest one is the instance while it lives. Main thread.

#include <cstdint>
#include <vector>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "screens/events/EventScreenController.h"

namespace Engine {
class GameObject;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class Event_PerkController;
class UIObjectPositionToTextMesh;

class EventCharacterUpgradePopupTweens final : public EventScreenTweens {};

class EventCharacterUpgradePopupController final
    : public EventScreenController<EventCharacterUpgradePopupTweens>,
      public ::Engine::SceneSingleton<EventCharacterUpgradePopupController> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  static EventCharacterUpgradePopupController* instance() { return Instance(); }

  // ---- set by the template ----
  ::Engine::Handle<::Engine::UIItem> buttonClose, buttonReset;
  ::Engine::Handle<::Engine::GameObject> buttonResetMask, buttonResetContainer;
  ::Engine::Handle<Label> buttonResetPrice;
  ::Engine::Handle<UIObjectPositionToTextMesh> priceUIObjectPositionToTextMesh;
  std::vector<::Engine::Handle<Event_PerkController>> perksControllers;

  int32_t randomPerkCounter = 0;
  int32_t randomPerkECounter = 0;

  // The template calls it once its perk controls are in place: the seed,
  // then every control's perk.
  void InitPerks();
  void Setup();
  void SetInfo();
  void ButtonReset();
  // The confirmed reset.
  void ResetPerks();

  // The event currency the hero's perks have cost.
  static int64_t SpentOnPerks();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind(bool bind);
};

}  // namespace Quenthal
