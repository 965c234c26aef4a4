/*
 * Chooses the one line shown on the modes button. SetInfoLabel tests the cases in order of
 * priority: the area still locked, a mode just unlocked, the next mode to unlock, and last the
 * world boss countdown. It reads everything afresh, so enabling, a boss update and a return from
 * pause can all call it.
 */
#include "screens/hub/UIButtonModesMap.h"

#include <string>

#include "combat/records/StoryManager.h"
#include "config/tuning/ProgressionTunables.h"
#include "engine/core/Delegate.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

namespace Progression = PMBindings::Tuning::Progression;
using PMBindings::Tuning::Read;
using Handler = ::Engine::Delegate<void()>;

int32_t UnlockLevel() { return StoryManager::LastPassedLevelMain_ForRewards(); }

bool ModeJustUnlocked() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial && (tutorial->justUnlockedColosseum || tutorial->justPathOfGods || tutorial->justWorldBoss ||
                      tutorial->justTowerOfLegends);
}

// Null without the shared manager; each caller asks again and checks instead of keeping the
// pointer.
WorldBossData* Boss() {
  SharedManager* shared = SharedManager::Instance();
  return shared ? &shared->worldBossData : nullptr;
}

}  // namespace

UIButtonModesMap::UIButtonModesMap() = default;

UIButtonModesMap::~UIButtonModesMap() = default;

void UIButtonModesMap::OnEnable() {
  const int32_t heroValley = Read(Progression::HEROVALLEY_UNLOCK_AT_LEVEL);
  if (UnlockLevel() < heroValley) {
    if (const auto* elements = UITutorialElementsManager::Instance(); elements && elements->buttonHeroValley)
      elements->buttonHeroValley->Activate(true);
    if (labelInfo) labelInfo->SetText("ID_UNLOCK_AT_X_LEVEL", std::to_string(heroValley + 1));
  } else {
    SetInfoLabel();
  }
  // Subscribed even while the area is locked, which is why SetInfoLabel repeats the lock check.
  // OnDisable removes the same binding.
  if (WorldBossData* boss = Boss()) boss->onInfoUpdate.Add(Handler::Bind(this, &UIButtonModesMap::SetInfoLabel));
}

void UIButtonModesMap::OnDisable() {
  StopTimer();
  if (WorldBossData* boss = Boss()) boss->onInfoUpdate.Remove(Handler::Bind(this, &UIButtonModesMap::SetInfoLabel));
}

void UIButtonModesMap::OnApplicationPause(bool paused) {
  // A disabled button counts nothing; its OnEnable builds the line afresh.
  if (!paused && IsActiveAndEnabled()) SetInfoLabel();
}

void UIButtonModesMap::SetInfoLabel() {
  if (!labelInfo) return;
  const int32_t level = UnlockLevel();
  const int32_t heroValley = Read(Progression::HEROVALLEY_UNLOCK_AT_LEVEL);
  // With an unlock value of 14, a last passed level of 13 shows 15, while 14 moves on to the cases
  // below.
  if (level < heroValley) {
    labelInfo->SetText("ID_UNLOCK_AT_X_LEVEL", std::to_string(heroValley + 1));
    return;
  }
  if (ModeJustUnlocked()) {
    labelInfo->SetText("ID_NEW_MODE");
    return;
  }
  // The first mode in list order that is still locked wins, not the one with the smallest value,
  // so the order of the list matters. At level 20 with values 15, 25, 40 and 60, the line shows
  // 26.
  for (const auto* mode :
       {&Progression::HERO_VALLEY_UNLOCK_LEVEL_POTIONS, &Progression::HERO_VALLEY_UNLOCK_LEVEL_PATH_OF_GODS,
        &Progression::HERO_VALLEY_UNLOCK_LEVEL_WORLD_BOSS, &Progression::HERO_VALLEY_UNLOCK_LEVEL_SURVIVAL_TOWER}) {
    const int32_t unlock = Read(*mode);
    if (level < unlock) {
      labelInfo->SetText("ID_NEXT_MODE_AT", std::to_string(unlock + 1));
      return;
    }
  }
  labelInfo->SetParameter(0, "00:00");
  StartTimer();
}

void UIButtonModesMap::StartTimer() {
  const WorldBossData* boss = Boss();
  // A boss id other than 0 counts down to the end of the fight; id 0 or no boss data picks the
  // next-fight text, and without data the countdown gets 0 seconds.
  RunCountdown(boss && boss->GetBossID() != 0 ? "ID_WORLDBOSS_END_IN" : "ID_NEXT_BOSS_FIGHT_IN_X",
               boss ? boss->GetRemainingTimeInSeconds() : 0);
}

void UIButtonModesMap::StopTimer() { CancelInvoke(TimerName); }

}  // namespace Quenthal
