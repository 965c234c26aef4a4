/*
 * Registers the popup templates of the mode, story reset and event screens in one call. A popup
 * registered directly here pairs its name with a frame spec and a finishing step that adds the
 * screen's own parts to the popup's root; the other screens bring their own registration
 * functions.
 */
#include "game/content/ModesEventsPopupPrefabs.h"

#include <string>

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/ColosseumContent.h"
#include "game/content/EventShopsContent.h"
#include "game/content/EventScreensContent.h"
#include "game/content/LeaderboardContent.h"
#include "game/content/ModeScreenParts.h"
#include "game/content/PartyFormationContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/SpecialEventsPopupContent.h"
#include "game/content/StoryResetContent.h"
#include "game/content/SurvivalTowerContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "game/content/WorldBossContent.h"
#include "screens/events/EventMenuScreens.h"
#include "screens/modes/WorldBossCharacterSelectPopupController.h"

namespace Quenthal {

namespace {

// The world boss picker: the boss's bonus line above the hero row and the
// fight button under it.
PopupFinish WorldBossPickerParts() {
  // The order matters: the pair step runs first, and the controller looked up after it is
  // dereferenced at once, so it has to be on the root by then.
  return [](Engine::GameObject& root) {
    PartyPickerPair<WorldBossCharacterSelectPopupController, WorldBossCharacterSelectPopupTweens>()(root);
    auto* picker = root.GetComponent<WorldBossCharacterSelectPopupController>();
    BuildPickerBonusAndFight(*picker, root.GetTransform());
  };
}

}  // namespace

// Has to run before any of these popups is asked for by name.
void RegisterModesEventsPopupTemplates() {
  // The boards' pinned rows are instantiated from this template, so it belongs with the screens
  // that build on it.
  RegisterModeRankingEntryTemplate();
  RegisterWorldBossTemplates();
  RegisterPopupTemplate("VARNPopupWorldBossCharacterSelect", TitledPanel("ID_CHOOSE_YOUR_HEROES", 900, 560, false),
                        WorldBossPickerParts());
  RegisterSurvivalTowerPopupTemplates();
  RegisterPopupTemplate("VARNPopupSurvivalRanking", LeaderboardPopupFrame(), LeaderboardScreenParts());
  RegisterColosseumTemplates();
  RegisterStoryResetPopupTemplates();
  RegisterSpecialEventRewardTemplate();
  RegisterPopupTemplate("VARNPopupSpecialEvents", SpecialEventsPopupFrame(), SpecialEventsScreenParts());
  RegisterEventScreenTemplates();
  RegisterEventShopTemplates();
}

}  // namespace Quenthal
