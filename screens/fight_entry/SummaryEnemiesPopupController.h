#pragma once
// The pre-fight summary of an arena level: its controller and its entry
// animation. For now the set-up records where the summary is shown from, the
// level and the reload flag; the enemies, rewards and party formation come
// with the summary itself. Main thread.

#include <cstdint>

#include "engine/core/OwnedLock.h"
#include "engine/core/RunWide.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

// Where the summary is shown from; the popup manager declares it opaquely.
enum class EnumSummaryEnemiesLocation : int32_t { SagaMap = 0, GameResult = 1 };

class SummaryEnemiesPopupTweens final : public ScreenTweens {
 public:
  // In holds the back key for its run and at its end gives back its own
  // lock and the presenting step's, then runs the callback.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});

 private:
  ::Engine::LockToken entryLock_;
};

class SummaryEnemiesPopupController final : public ScreenController<SummaryEnemiesPopupTweens> {
 public:
  using PopupLocation = ::Quenthal::EnumSummaryEnemiesLocation;

  void Setup(PopupLocation location, int32_t arenaLevel, bool reload);

  // The mentor has reminded the player this session that the boost pool is
  // used up on this level; a refill of the pool lets him remind again.
  static inline bool isMaxOnLevelMentorReminderShown = false;
  static inline ::Engine::RunWide runWide_{isMaxOnLevelMentorReminderShown};

  PopupLocation popupLocation = PopupLocation::SagaMap;
  int32_t currentArenaLevel = 0;
  bool reload = false;
};

}  // namespace Quenthal
