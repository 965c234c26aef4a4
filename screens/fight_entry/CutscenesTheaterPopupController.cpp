#include "screens/fight_entry/CutscenesTheaterPopupController.h"

namespace Quenthal {

using Type = CutscenesTheaterPopupController::CutsceneType;

// The intro and the second cutscene play the tutorial's story and ship with
// the game; the later ones come with the story's content bundles.
const std::array<CutscenesTheaterPopupController::Cutscene, CutscenesTheaterPopupController::CutsceneCount>
    CutscenesTheaterPopupController::Cutscenes = {{
        {Type::Intro, "Cutscene_Intro", nullptr, false, -1, false},
        {Type::Cutscene_2, "Cutscene_2", "CS_2", true, -1, false},
        {Type::Cutscene_3, "Cutscene_3", "CS_3", false, 9, true},
        {Type::Cutscene_4, "Cutscene_4", "CS_4", false, 19, true},
        {Type::Cutscene_5, "Cutscene_5", "CS_5", false, 29, true},
        {Type::Cutscene_6, "Cutscene_6", "CS_6", false, 39, true},
        {Type::Cutscene_7, "Cutscene_7", "CS_7", false, 49, true},
        {Type::Cutscene_8, "Cutscene_8", "CS_8", false, 59, true},
    }};

const CutscenesTheaterPopupController::Cutscene* CutscenesTheaterPopupController::Find(CutsceneType type) {
  for (const Cutscene& cutscene : Cutscenes)
    if (cutscene.type == type) return &cutscene;
  return nullptr;
}

}  // namespace Quenthal
