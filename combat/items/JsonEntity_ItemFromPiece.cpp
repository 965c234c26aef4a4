#include "combat/items/ItemBase.h"
#include "combat/records/JsonEntity_Item.h"

// Stand-in until the pieces land.
namespace Quenthal {

JsonEntity_Item JsonEntity_Item::CreateFromItemBase(const ItemBase&) { return JsonEntity_Item{}; }

}  // namespace Quenthal
