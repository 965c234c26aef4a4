// SharedManager: equipping (see the header's section list).

#include <algorithm>

#include "combat/records/JsonEntity_Item.h"
#include "state/SharedManager.h"

namespace Quenthal {

// Debt: the hub heroes wear nothing yet.
void SharedManager::EquipItemBase(std::shared_ptr<JsonEntity_Item>) {}

void SharedManager::MarkItemEquiped(const JsonEntity_Item&) {}

void SharedManager::AddItemToEquipList(std::shared_ptr<JsonEntity_Item> item) {
  if (item && std::find(listToEquip.begin(), listToEquip.end(), item) == listToEquip.end())
    listToEquip.push_back(std::move(item));
}

void SharedManager::TryExecuteCharacterSave() { saveCharacterIsDirty = false; }

}  // namespace Quenthal
