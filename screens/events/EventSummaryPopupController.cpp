#include "screens/events/EventSummaryPopupController.h"

#include <utility>

#include <string>

namespace Quenthal {

const char* EventSummaryPopupController::TitleKey(Event_Mode mode) {
  switch (mode) {
    case Event_Mode::MediumFight: return "ID_EVENT_MEDIUM_FIGHT";
    case Event_Mode::BossFight: return "ID_EVENT_BOSS_FIGHT";
    case Event_Mode::MultiFight: return "ID_EVENT_MULTI_FIGHT";
    case Event_Mode::SurvivalTower: return "ID_EVENT_SURVIVAL_TOWER";
    case Event_Mode::DragonFight: return "ID_EVENT_DRAGON_FIGHT";
    case Event_Mode::EasyFight: return "ID_EVENT_EASY_FIGHT";
    case Event_Mode::RewardCrystals: return "ID_EVENT_REWARD_CRYSTALS";
    case Event_Mode::RewardEventCurrency: return "ID_EVENT_REWARD_EVENT_CURRENCY";
  }
  return "ID_EVENT_MEDIUM_FIGHT";
}

void EventSummaryPopupController::Setup(Event_Mode givenMode, int32_t givenStep, Action action) {
  mode = givenMode;
  step = givenStep;
  nodeAction = std::move(action);
  HookBackButton();
  auto* popup = GetComponent<PopupController>();
  if (!popup) return;
  if (auto* title = popup->Title.Get()) title->SetText(TitleKey(mode));
  if (auto* level = popup->Body.Get()) {
    level->SetText("ID_LEVEL_LONG_X");
    level->SetParameter(0, std::to_string(step + 1));
  }
}

}  // namespace Quenthal
