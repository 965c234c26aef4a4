/*
 * Leads from the fight button to the hero selection and refreshes the map's badge as the screen
 * goes away.
 */
#include "screens/modes/WorldBossPopupController.h"

#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/VARNPopupManager.h"
#include "engine/ui/UIItem.h"
#include "screens/modes/ModesBadgeRefresh.h"

namespace Quenthal {

void WorldBossPopupTweens::TweenScreen(EnumTweenDirection direction) {
  Play(direction, {}, [this] { ReleaseEntranceLocks(); });
}

void WorldBossPopupController::FightButton() {
  OpenHoldingBackKey("World boss: to the hero selection",
                     [](VARNPopupManager& popups) { popups.ShowWorldBossCharacterSelect(); });
}

void WorldBossPopupController::OnEnable() {
  if (::Engine::UIItem* fight = buttonFight.Get())
    fight->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &WorldBossPopupController::FightButton));
}

void WorldBossPopupController::OnDisable() {
  RefreshModesMapBadge(ModesMapBadge::WorldBoss);
  // Bind makes a delegate equal to the one added in OnEnable, which is how Remove finds it; the
  // pair keeps a reopened screen from answering one tap twice.
  if (::Engine::UIItem* fight = buttonFight.Get())
    fight->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &WorldBossPopupController::FightButton));
}

}  // namespace Quenthal
