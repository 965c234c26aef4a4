#include "game/content/CurrencyFlyInContent.h"

#include "engine/core/GameObject.h"
#include "game/content/UIParts.h"
#include "screens/hub/CurrencyAnimationManager.h"

namespace Quenthal {

CurrencyAnimationManager* BuildCurrencyAnimationManager(Engine::Transform& parent) {
  return UIChild("CurrencyAnimations", &parent, {0, 0, 0})->AddComponent<CurrencyAnimationManager>();
}

}  // namespace Quenthal
