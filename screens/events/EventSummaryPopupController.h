#pragma once
// The summary of a heroic challenge node, shown when its play button is
// tapped: what waits there (a fight's kind, the enemies' strength and the
// event currency a win pays, or a reward's amount) and one button, Fight or
// Claim. The button closes the screen and, once the exit is over and before
// the popup hides, runs the node's action.
//
// Rules it keeps:
//   - the node's action runs at most once, and only after Fight or Claim; the
//     back key or a day change closes without it;
//   - the enemies' damage, health and victory condition are eased by the
//     hero's relief, the reward never.
// The template comes from the content bundle "event_shared". The newest
// summary is the instance while it lives. Main thread.

#include <cstdint>
#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "screens/events/EventScreenController.h"
#include "state/events/Event_Mode.h"

namespace Engine {
class GameObject;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Quenthal {

struct EventMode;

class EventSummaryPopupTweens final : public EventScreenTweens {};

class EventSummaryPopupController final : public EventScreenController<EventSummaryPopupTweens>,
                                          public ::Engine::SceneSingleton<EventSummaryPopupController> {
 public:
  using Action = ::Engine::Delegate<void()>;
  using Label = ::Orvandel::Localization::TextMeshOutline;

  // What a node of a mode shows: its title and description keys, its icon
  // and the frame behind it, and whether it is a fight.
  struct ModeLook {
    const char* title;
    const char* description;
    const char* icon;
    const char* wings;
    bool fight;
  };

  static EventSummaryPopupController* instance() { return Instance(); }

  // ---- set by the template ----
  ::Engine::Handle<::Engine::UIItem> buttonFight, buttonClaim;
  // The frame's title.
  ::Engine::Handle<::Orvandel::Localization::LocalizedTextMesh> titleLabel;
  ::Engine::Handle<Label> levelLabel, descriptionLabel, rewardValueLabel;
  ::Engine::Handle<::Engine::Sprite> modeIcon, wingsSprite;
  ::Engine::Handle<::Engine::GameObject> fightContainer, rewardContainer;
  ::Engine::Handle<::Engine::Transform> currencyContainer;

  Event_Mode eventMode = Event_Mode::MediumFight;
  int32_t step = 0;
  Action _action;
  bool actionButton = false;

  void Setup(Event_Mode mode, int32_t nodeStep, Action action);
  void ActionButton();
  void HidePopup() override;

  static ModeLook LookOf(Event_Mode mode);
  // The node's numbers with the hero's relief r: enemy damage D, health H,
  // victory condition V (each × (1 − r)), opponents O and the reward R.
  struct Numbers {
    float damage = 0, health = 0, victoryCondition = 0;
    int32_t opponents = 0;
    int64_t reward = 0;
  };
  static Numbers NumbersOf(const EventMode& mode, int32_t nodeStep, float relief);
  // The description's parameters, in the order the mode's text takes them.
  static std::vector<std::string> DescriptionParameters(Event_Mode mode, const Numbers& numbers);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fill();
  void Bind(bool bind);
};

}  // namespace Quenthal
