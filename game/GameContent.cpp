#include "game/GameContent.h"

#include "engine/scene/SceneManager.h"

namespace Quenthal {

void RegisterGameContent() {
  // The start-up scene; its content arrives with the app flow.
  Engine::SceneRegistry::Register(kFirstScene, [](Engine::Scene&) {});
}

}  // namespace Quenthal
