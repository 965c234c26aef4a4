#include "screens/fight_entry/UIPartyFormationHost.h"

#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/ui/SlicedSprite.h"
#include "screens/fight_entry/UIPartyFormationController.h"
#include "screens/fight_entry/UIPartyFormationMember.h"

namespace Quenthal {

int32_t UIPartyFormationHost::SelectedClassId() const {
  const UIPartyFormationController* row = partyController.Get();
  const UIPartyFormationMember* picked = row ? row->currentlySelectedPartyMember.Get() : nullptr;
  return picked ? picked->currentClassId : -1;
}

void UIPartyFormationHost::ShowFightButtonLook(::Engine::SlicedSprite* background,
                                               ::Orvandel::Localization::TextMeshOutline* label, bool open) {
  if (background) background->SetSprite(open ? "buttonSlicedBigYellow" : "buttonSlicedBigBW");
  if (!label) return;
  label->SetColor(open ? UIConstants::colorUIButtonYellowLabel : UIConstants::colorUILabelDisabled);
  label->SetOutlineColor(open ? UIConstants::colorUIButtonYellowLabelOutline : UIConstants::colorUILabelOutlineDisabled);
}

void UIPartyFormationHost::SetupPartyRow(EnumPartySelectionMode selectionMode, GameType type) {
  if (UIPartyFormationController* row = partyController.Get()) row->Setup(selectionMode, type, EnumClass::Count);
}

}  // namespace Quenthal
