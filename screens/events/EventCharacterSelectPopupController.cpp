/*
 * The button's look and the tap's effect both hang on isSelectAvailable, which the hero row
 * reports through SetFightAvailability. A tap turns the row's class id into a hero, hands it to
 * the event manager and starts the exit; a tap that yields no hero leaves the screen open. The
 * click and day-end handlers are bound only between OnEnable and OnDisable.
 */
#include "screens/events/EventCharacterSelectPopupController.h"

#include <fmt/format.h>

#include "balance/types/EnumClass.h"
#include "config/EnumNames.h"
#include "core/logging/Log.h"
#include "engine/ui/UIItem.h"
#include "screens/fight_entry/UIPartyFormationController.h"
#include "state/SharedManager.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {

void EventCharacterSelectPopupController::Setup() {
  HookEventBack();
  eventManager = Event_Manager::Instance();
  SetFightButton();
  // The row reports availability during this call, which redraws the button, so the look drawn
  // above holds only until then.
  SetupPartyRow(EnumPartySelectionMode::Event, GameType::Count);
}

void EventCharacterSelectPopupController::SetFightAvailability(bool available) {
  UIPartyFormationHost::SetFightAvailability(available);
  isSelectAvailable = available;
  SetFightButton();
}

void EventCharacterSelectPopupController::SetFightButton() {
  ShowFightButtonLook(spriteButtonSelectBg.Get(), labelButtonSelect.Get(), isSelectAvailable);
}

void EventCharacterSelectPopupController::SelectHero() {
  if (!isSelectAvailable) return;
  // The row's own pick counts until the player taps another hero.
  int32_t classId = SelectedClassId();
  if (classId < 0)
    if (const UIPartyFormationController* row = partyController.Get()) classId = row->preselectedClassId;
  if (classId < 0) return;
  const EnumClass hero = SharedManager::GetClassEnumFromClassId(classId);
  // Count is the look-up's answer for no hero; it must not reach SetCharacter.
  if (hero == EnumClass::Count) return;
  Event_Manager* manager = eventManager.Get();
  // The handle taken in Setup may be empty by now, so the current instance is tried before giving
  // up.
  if (!manager) manager = Event_Manager::Instance();
  if (!manager) return;
  manager->SetCharacter(hero);
  ::Orvandel::Log::Info(fmt::format("Event hero: {} chosen", EnumName(hero)));
  InitiateHidePopup();
}

void EventCharacterSelectPopupController::OnEnable() { Bind(true); }
void EventCharacterSelectPopupController::OnDisable() { Bind(false); }

void EventCharacterSelectPopupController::Bind(bool bind) {
  if (::Engine::UIItem* item = buttonSelect.Get()) {
    const auto handler = ::Engine::Delegate<void()>::Bind(this, &EventCharacterSelectPopupController::SelectHero);
    if (bind) item->OnClick += handler;
    else item->OnClick -= handler;
  }
  ListenToDayEnded(bind);
}

}  // namespace Quenthal
