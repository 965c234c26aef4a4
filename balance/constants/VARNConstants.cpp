#include "balance/constants/VARNConstants.h"

#include <array>

namespace Quenthal {

bool VARNConstants::IsCutscene(std::string_view sceneName) {
  static constexpr std::array<std::string_view, 8> kCutscenes = {
      CutSceneIntro, "Cutscene_2", "Cutscene_3", "Cutscene_4", "Cutscene_5", "Cutscene_6", "Cutscene_7", "Cutscene_8",
  };
  for (std::string_view cutscene : kCutscenes)
    if (sceneName == cutscene) return true;
  return false;
}

}  // namespace Quenthal
