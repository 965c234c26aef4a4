#include "screens/fight_entry/UIPartyFormationHost.h"

#include "screens/fight_entry/UIPartyFormationController.h"
#include "screens/fight_entry/UIPartyFormationMember.h"

namespace Quenthal {

int32_t UIPartyFormationHost::SelectedClassId() const {
  const UIPartyFormationController* row = partyController.Get();
  const UIPartyFormationMember* picked = row ? row->currentlySelectedPartyMember.Get() : nullptr;
  return picked ? picked->currentClassId : -1;
}

void UIPartyFormationHost::SetupPartyRow(EnumPartySelectionMode selectionMode, GameType type) {
  if (UIPartyFormationController* row = partyController.Get()) row->Setup(selectionMode, type, EnumClass::Count);
}

}  // namespace Quenthal
