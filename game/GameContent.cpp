#include "game/GameContent.h"

#include "engine/scene/SceneManager.h"
#include "game/content/GameScenes.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"

namespace Quenthal {

void RegisterGameContent() {
  RegisterUIAtlases();
  RegisterPopupTemplates();
  // The start-up scene: the managers that live for the whole run; the rest
  // of its content arrives with the app flow.
  Engine::SceneRegistry::Register(kFirstScene, [](Engine::Scene&) { BuildVARNManagers(); });
  RegisterGameScenes();
}

}  // namespace Quenthal
