#include "screens/hub/MainMenuTweens.h"

namespace Quenthal {

void MainMenuTweens::CheckForStoryModeBasicCharacterUnlock() {}

void MainMenuTweens::CheckForStoryModeNonBasicCharacterUnlock() {}

}  // namespace Quenthal
