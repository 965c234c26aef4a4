#pragma once
// The events' shared currency, kept in the cloud save under
// "event_sharedCurrency" and read and written there at each access. The
// rest of the events' state comes with the events screens. Main thread.

#include <cstdint>

#include "engine/core/RunWide.h"

namespace Quenthal {

struct EventCharacterSettings {
  int32_t reducingDifficultyOfLevels = 0;
};
struct EventMapData {
  EventCharacterSettings characterSettings;
  int32_t weekID = 0;
  int64_t currency = 0;
  // Debt: the heroic challenge keeps its event data in the save; until
  // then nothing is read or written.
  void LoadData() {}
  void SaveData(bool force) { (void)force; }
};
// The event fight under way; its damage target is that of a world boss
// fight in a big event, 0 outside them.
struct EventFightInfo {
  float dmg = 0;
};
struct EventMapSettings {
  int32_t reducingDifficultyOfLevels = 0;
};

class Event_Manager {
 public:
  static constexpr const char* SharedCurrencyKey = "event_sharedCurrency";

  static int64_t sharedCurrency();
  static void SetsharedCurrency(int64_t value);

  // The difficulty relief of the event-map fights: the hero's current relief
  // in levels and the step the event's settings take off it. Debt: the
  // event data and its settings come with the events screens.
  static inline EventMapData eventData;
  static inline EventMapSettings settings;
  static inline EventFightInfo fightInfo;
  static inline ::Engine::RunWide runWide_{eventData, settings, fightInfo};
};

}  // namespace Quenthal
