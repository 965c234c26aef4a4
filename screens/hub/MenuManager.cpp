#include "screens/hub/MenuManager.h"

namespace Quenthal {

MenuManager::MenuManager() = default;

MenuManager::~MenuManager() = default;

void MenuManager::ToggleTopHUD(EnumTopHudState state, ::Engine::Delegate<void()> callback, bool /*setTempPosZ*/,
                               float /*zPosTemp*/, bool /*returnHudToOriginalPos*/, bool /*forceSocials*/) {
  // The bar's slide, its temporary depth and the social buttons come with the
  // top HUD's own animation; until then the bar is at once where it was asked.
  topHudState_ = state;
  callback.InvokeIfSet();
}

}  // namespace Quenthal
