#include "screens/inventory/InventoryPopupTweens.h"

namespace Quenthal {

void InventoryPopupTweens::OutButtonEvolveAll() { ++evolveAllButtonOuts_; }

}  // namespace Quenthal
