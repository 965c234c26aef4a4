/*
 * Redraws the listed buttons in order, passing over handles that no longer lead to a button.
 */
#include "screens/crafting/talismans/UITalismanGroup.h"

#include "screens/crafting/talismans/UITalismanButton.h"

namespace Quenthal {

void UITalismanGroup::RefreshButtons() {
  for (const auto& handle : tabTalismanButtons)
    if (UITalismanButton* button = handle.Get()) button->Refresh();
}

}  // namespace Quenthal
