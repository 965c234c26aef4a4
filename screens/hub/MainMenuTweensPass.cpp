#include "screens/hub/MainMenuTweens.h"

#include "core/logging/Log.h"

namespace Quenthal {

void MainMenuTweens::SetTutorialElements() { ::Orvandel::Log::Info("Hub pass: nothing to show"); }

}  // namespace Quenthal
