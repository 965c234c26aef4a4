#include "screens/hub/MainMenuTweens.h"

namespace Quenthal {

void MainMenuTweens::DelayedSetTutorialElements() {}

void MainMenuTweens::SetLockedCharacters() {}

::Engine::Routine MainMenuTweens::ExecuteDayChange() { co_return; }

::Engine::Routine MainMenuTweens::DelayedMentorSponsor() { co_return; }

::Engine::Routine MainMenuTweens::DelayedEquip() { co_return; }

}  // namespace Quenthal
