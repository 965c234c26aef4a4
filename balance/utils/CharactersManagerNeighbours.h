#pragma once
// What the hero roster asks of the managers above it: analytics, the avatar
// collection and the hub's hero views. Each owner fills its own entry while
// it lives; an empty one is skipped. The slots' rules are
// config/NeighbourSlot.h's. Main thread.

#include <cstdint>
#include <string>

#include "balance/types/EnumClass.h"
#include "config/NeighbourSlot.h"
#include "engine/json/JsonValue.h"

namespace Quenthal {

struct CharactersManagerNeighbours {
  // Analytics: a hero unlocked, with the number of heroes available before
  // it, whether it was bought, and where it came from.
  static inline NeighbourSlot<void(EnumClass heroClass, int32_t unlockedBefore, bool paid, const std::string& source)>
      ReportUnlockedCharacter;
  // The avatar collection: the class's avatar unlocked when still locked,
  // and the collection saved.
  static inline NeighbourSlot<void(EnumClass heroClass)> UnlockAvatarFromCharacter;
  // The hub's hero view of party slot 0 to 2 shows the hero of that
  // data-set id, its ground shadow on; views 1 and 2 are activated when
  // inactive. Debt: filled once the hub's views are fighters that load a
  // hero.
  static inline NeighbourSlot<void(int32_t view, int32_t characterId)> PreviewCharacter;
  // The first hub view shows a hero record as a menu figure (save id -1,
  // skills loaded). Debt: as above.
  static inline NeighbourSlot<void(const Engine::JsonValue& record)> PreviewFirstCharacterRecord;
};

}  // namespace Quenthal
