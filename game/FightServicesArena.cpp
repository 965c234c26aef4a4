#include "game/FightServices.h"

#include "combat/fight/FightNeighbours.h"
#include "engine/core/GameObject.h"
#include "screens/events/SpecialEventsManager.h"
#include "screens/events/SpecialGameEventUI_SurvivalChallenge.h"

namespace Quenthal {

namespace {

void RefundSpecialEventTicket() {
  if (SpecialEventsManager* events = SpecialEventsManager::Instance()) events->RefundEntry();
}

void SurvivalPanelInit(Engine::GameObject* panel) {
  if (auto* survival = panel ? panel->GetComponent<SpecialGameEventUI_SurvivalChallenge>() : nullptr) survival->Init();
}

}  // namespace

// The events' managers the arena's set-up reaches: the tickets and the
// survival event's wins panel.
void RegisterFightArenaServices() {
  static NeighbourEntry<void()> refund{FightNeighbours::RefundSpecialEventTicket, &RefundSpecialEventTicket};
  static NeighbourEntry<void(Engine::GameObject*)> survival{FightNeighbours::SurvivalPanelInit, &SurvivalPanelInit};
}

}  // namespace Quenthal
