#include "screens/modes/PerksPopupController.h"

#include <cstddef>

#include "state/SharedManager.h"

namespace Quenthal {

PerksPopupController::PerksPopupController() = default;

PerksPopupController::~PerksPopupController() {
  if (sceneLoaded_) ::Engine::SceneManager::SceneLoaded() -= sceneLoaded_;
}

void PerksPopupController::Awake() {
  sceneLoaded_ = ::Engine::Delegate<void(::Engine::Scene*, ::Engine::LoadSceneMode)>::Bind(
      this, &PerksPopupController::OnSceneLoaded);
  ::Engine::SceneManager::SceneLoaded() += sceneLoaded_;
}

void PerksPopupController::OnDestroy() {
  if (sceneLoaded_) ::Engine::SceneManager::SceneLoaded() -= sceneLoaded_;
  sceneLoaded_ = {};
  ReleaseInstance();
}

void PerksPopupController::OnSceneLoaded(::Engine::Scene*, ::Engine::LoadSceneMode mode) {
  if (mode == ::Engine::LoadSceneMode::Single) ::Engine::Object::Destroy(GetGameObject());
}

void PerksPopupController::PrepareScreen() {
  buttonsLocked = true;
  drawnPerks.clear();
  // Three slots never show the same perk twice.
  std::vector<int32_t> pool;
  for (int32_t perk = 0; perk < perkCount; ++perk) pool.push_back(perk);
  while (drawnPerks.size() < 3 && !pool.empty()) {
    const auto pick = static_cast<size_t>(SharedManager::RandomInt(0, static_cast<int32_t>(pool.size())));
    drawnPerks.push_back(pool[pick]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

}  // namespace Quenthal
