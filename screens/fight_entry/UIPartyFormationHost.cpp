/*
 * Gives hero picker screens their shared link to an embedded formation row and the common look and
 * texts around it. A screen first sets the row up through SetupPartyRow, then reads the tapped
 * hero with SelectedClassId, while the static helpers only format what they are given.
 */
#include "screens/fight_entry/UIPartyFormationHost.h"

#include "app/popups/VARNPopupManager.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/text/GeneralFormat.h"
#include "engine/text/TextCase.h"
#include "engine/ui/SlicedSprite.h"
#include "screens/fight_entry/UIPartyFormationController.h"
#include "screens/fight_entry/UIPartyFormationMember.h"

namespace Quenthal {

int32_t UIPartyFormationHost::SelectedClassId() const {
  const UIPartyFormationController* row = partyController.Get();
  // Stays -1 until a hero is selected in the row, even if Setup preselected one; that id is in the
  // row's preselectedClassId.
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

const char* UIPartyFormationHost::BonusHeroesKey(EnumClassAttribute attribute) {
  // Any attribute other than Strength or Dexterity gets the magic key.
  return attribute == EnumClassAttribute::Strength    ? "ID_BONUSHEROES_STRENGTH"
         : attribute == EnumClassAttribute::Dexterity ? "ID_BONUSHEROES_DEXTERITY"
                                                      : "ID_BONUSHEROES_MAGIC";
}

std::string UIPartyFormationHost::DamageBonusLine(const char* heroesKey, float percent) {
  // The percent is printed as passed, so 25 gives "+25%" while 0.25 would give "+0.25%".
  return ::Engine::ToUpper(VARNPopupManager::Localized(heroesKey)) + " - +" + ::Engine::FloatToText(percent) + "% " +
         ::Engine::ToUpper(VARNPopupManager::Localized("ID_DMG_BONUS"));
}

void UIPartyFormationHost::SetupPartyRow(EnumPartySelectionMode selectionMode, GameType type) {
  // Count means no talisman class; only the talisman mode reads this argument.
  if (UIPartyFormationController* row = partyController.Get()) row->Setup(selectionMode, type, EnumClass::Count);
}

}  // namespace Quenthal
