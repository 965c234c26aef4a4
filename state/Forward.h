#pragma once
// Declarations of the game state's types for headers that only name them;
// the defining header is named beside each.

namespace Quenthal {

class SharedManager;          // state/SharedManager.h
class CharactersManager;      // balance/utils/CharactersManager.h
class ItemResourcesManager;   // state/ItemResourcesManager.h
class WorldBossData;          // state/WorldBossData.h

}  // namespace Quenthal
