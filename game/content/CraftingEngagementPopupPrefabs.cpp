/*
 * Registers the crafting and daily-engagement popups under the names they are opened by, pairing a
 * frame with the parts that fill it. The frames and parts come from the screens' own content
 * files, so this code holds only the names, the title keys and the pairing.
 */
#include "game/content/CraftingEngagementPopupPrefabs.h"

#include "game/content/EnchantmentsContent.h"
#include "game/content/MiniCharacterSelectorContent.h"
#include "game/content/MissionsContent.h"
#include "game/content/MythicForgeContent.h"
#include "game/content/PotionsContent.h"
#include "game/content/WheelOfFortuneContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/TalismanScreensContent.h"
#include "game/content/VipContent.h"
#include "screens/crafting/MythicForgePopupController.h"
#include "screens/crafting/TalismanDetailsPopupController.h"
#include "screens/crafting/TalismansSelectionPopupController.h"

namespace Quenthal {

void RegisterCraftingEngagementPopupTemplates() {
  // ---- Crafting ----
  RegisterPopupTemplate("VARNPopupPotionsCreation", PotionsCreationPopupFrame(), PotionsCreationScreenParts());
  RegisterPopupTemplate("VARNPopupPotionsCollected", PotionsCollectedPopupFrame(), PotionsCollectedScreenParts());
  // The selector registers its own templates, as RegisterVipTemplates does below, so their names
  // are not listed here.
  RegisterMiniCharacterSelectorTemplates();
  // TitledPanel takes a text key as its title; the potion, mission and wheel popups use frames of
  // their own instead.
  RegisterPopupTemplate("VARNPopupEnchantments", TitledPanel("ID_ENCHANTMENTS", 1000, 600), EnchantmentsScreenParts());
  RegisterPopupTemplate("VARNPopupMythicForge", TitledPanel("ID_MYTHIC_FORGE", 1000, 600), MythicForgeScreenParts());
  RegisterPopupTemplate("VARNPopupTalismanSelection", TitledPanel("ID_TALISMANS", 1000, 600),
                        TalismansSelectionScreenParts());
  // Selection and details are separate popups, each with its own name and title.
  RegisterPopupTemplate("VARNPopupTalismanDetails", TitledPanel("ID_TALISMAN_DETAILS", 1000, 600),
                        TalismanDetailsScreenParts());

  // ---- Daily engagement ----
  RegisterPopupTemplate("VARNPopupMissions", MissionsPopupFrame(), MissionsScreenParts());
  RegisterVipTemplates();
  RegisterPopupTemplate("VARNPopupVipBenefits", TitledPanel("ID_VIP_BENEFITS", 1000, 600), VipBenefitsScreenParts());
  RegisterPopupTemplate("VARNPopupWheelOfFortune", WheelOfFortunePopupFrame(), WheelOfFortuneScreenParts());
}

}  // namespace Quenthal
