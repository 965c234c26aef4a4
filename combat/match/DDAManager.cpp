#include "combat/match/DDAManager.h"

#include <algorithm>
#include <cstdlib>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CentralState.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/StoryManager.h"
#include "config/CurrentSource.h"
#include "config/tuning/FightsTunables.h"
#include "engine/math/Mathf.h"

namespace Quenthal {

namespace Tuning = PMBindings::Tuning;

int32_t DDAManager::MinDDA() { return Tuning::Read(Tuning::Fights::DDA_MIN_VALUE); }
int32_t DDAManager::MaxDDA() { return Tuning::Read(Tuning::Fights::DDA_MAX_VALUE); }

bool DDAManager::IsDDAAvailable() {
  if (CurrentFight::CurrentGameType != GameType::ArenaBattle || CurrentFight::CurrentGameMode != GameMode::SinglePlayer)
    return false;
  // Without the game state no level is being fought.
  const ICentralState* state = CurrentSource<ICentralState>::Get();
  if (!state || static_cast<int64_t>(StoryManager::LastPassedLevelMain()) + 1 != state->CurrentArenaLevel())
    return false;
  return Tuning::Read(Tuning::Fights::DDA_ENABLED);
}

float DDAManager::GetCurrentModificator() {
  if (!isCurrentModificatorLoaded) {
    currentModificator = VARNSaveLoadManager::Instance().GetIntFromCore(StoredKey, 0);
    isCurrentModificatorLoaded = true;
  }
  currentModificator = Engine::Mathf::Clamp(currentModificator, MinDDA(), MaxDDA());
  return static_cast<float>(currentModificator) / 100.0f;
}

void DDAManager::NotifyGameResult(bool isWon) {
  // Switched off, no fight was adjusted, so the player's value stays as it is.
  if (!Tuning::Read(Tuning::Fights::DDA_ENABLED)) return;
  // A result before any read moves the stored value, never 0 over it.
  if (!isCurrentModificatorLoaded) GetCurrentModificator();
  int32_t v = currentModificator;
  if (isWon) {
    // C++ division truncates toward zero, as the step wants.
    const int32_t step = v < 0 ? std::abs(v / 2) : 0;
    v += std::max(step, Tuning::Read(Tuning::Fights::DDA_INCREASE_VALUE));
    v = std::min(v, MaxDDA());
  } else {
    v -= std::max(v / 2, Tuning::Read(Tuning::Fights::DDA_DECREASE_VALUE));
    v = std::max(v, MinDDA());
  }
  currentModificator = v;
  VARNSaveLoadManager::Instance().SetIntFromCore(StoredKey, v);
}

}  // namespace Quenthal
