/*
 * Hands each live button the manager's current record for its talisman type, or the button's own
 * copy when there is no manager or record, so Setup redraws it.
 */
#include "screens/crafting/UITalismanGroup.h"

#include "screens/crafting/UITalismanButton.h"
#include "state/TalismansManager.h"

namespace Quenthal {

void UITalismanGroup::RefreshButtons() {
  TalismansManager* talismans = TalismansManager::Current();
  for (const auto& handle : buttons) {
    UITalismanButton* button = handle.Get();
    if (!button) continue;
    const Talisman* record = talismans ? talismans->RecordOf(button->talisman.type) : nullptr;
    button->Setup(record ? *record : button->talisman);
  }
}

}  // namespace Quenthal
