/*
 * Forwards two GameUtils calls to the central game state; without an instance the boss id is
 * dropped and only an error is logged.
 */
#include "balance/utils/GameUtils.h"
#include "engine/core/Debug.h"
#include "state/SharedManager.h"

namespace Quenthal {

void GameUtils::KeepCurrentWorldBossId(int32_t bossId) {
  if (SharedManager* state = SharedManager::Instance())
    state->currentWorldBossId = bossId;
  else
    Engine::Debug::LogError("GameUtils: no central game state to keep the world boss id.");
}

int32_t GameUtils::TakeNextItemIndex() { return SharedManager::GetNextItemIndex(true); }

}  // namespace Quenthal
