/*
 * Carries out the choice of a save slot: the slot id is checked, the popup hides, and the callback
 * of that hide switches the slot.
 */
#include "screens/hub/LoadGamePopupController.h"

#include <optional>
#include <utility>

#include "app/popups/PopupController.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "screens/hub/LoadGameItemUIController.h"
#include "state/SharedManager.h"

namespace Quenthal {

void LoadGamePopupController::Setup(std::vector<MenuHeroView> characters) {
  preloadedCharacters = std::move(characters);
}

void LoadGamePopupController::LoadSave(const std::string& slotId) {
  // This check and the next come before anything changes, so a failure leaves the popup open and
  // the slot as it was.
  const std::optional<int32_t> slot = LoadGameItemUIController::SlotOf(slotId, "LoadGamePopupController");
  if (!slot) return;
  auto* popup = GetGameObject()->GetComponent<PopupController>();
  if (!popup) {
    ::Orvandel::Log::Error("LoadGamePopupController: no popup controller beside it to hide");
    return;
  }
  // The callback runs later, so it takes a copy of the number and no pointer to this controller.
  const int32_t id = *slot;
  popup->Hide(
      [id] {
        // The new id is in place before SortCharacters is called.
        SharedManager::CurrentPlayerSaveID = id;
        VARNSaveLoadManager::Instance().SetIntFromCore(std::string(VARNConstants::Quenthal_Save_LastPlayerSaveID), id);
        if (SharedManager* shared = SharedManager::Instance()) shared->SortCharacters();
      },
      true, ::Engine::Ease::InBack, HideSeconds, false);
}

}  // namespace Quenthal
