/*
 * Builds one random fighter of the asked class: the drawn power and bot level go to the shared
 * manager's character generator, whose JSON is returned as it comes.
 */
#include "screens/modes/ModeOpponentRecord.h"

#include "state/SharedManager.h"

namespace Quenthal {

::Engine::JsonValue ModeOpponentRecord(EnumClass heroType) {
  const float power = static_cast<float>(SharedManager::RandomInt(50, 2000));
  const int32_t botLevel = SharedManager::RandomInt(1, 5);
  constexpr EnumItemRarity rolled = EnumItemRarity::Count;
  return SharedManager::CreateRandomCharacterJson(power, botLevel, 10000, false, 0, 2000, 10, false, 0, 0, heroType,
                                                  false, rolled, rolled, rolled, rolled, true);
}

}  // namespace Quenthal
